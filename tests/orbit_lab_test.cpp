// helixar-orbit as a lab: other apparatus and particles must obey the
// physics of the cyclotron, within what a step of dt can resolve.

#include "accelerator.h"
#include "apparatus.h"
#include "orbit_run.h"

#include <gtest/gtest.h>
#include <QXmlStreamReader>
#include <nlohmann/json.hpp>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace helixar {
namespace {

struct Step {
    Region region;
    ParticleState s;
};

Region RegionNamed(std::string_view name) {
    for (const Region r : {Region::Gap, Region::UpperDee, Region::LowerDee, Region::Outside})
        if (name == RegionName(r)) return r;
    ADD_FAILURE() << "region " << name;
    return Region::Outside;
}

std::vector<Step> ReadCsv(const std::string& csv) {
    std::vector<Step> steps;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "step,region,x,y,vx,vy");
    while (std::getline(in, line)) {
        std::vector<std::string_view> fields;
        for (std::size_t start = 0;;) {
            const std::size_t comma = line.find(',', start);
            fields.push_back(std::string_view(line).substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
        if (fields.size() != 6) {
            ADD_FAILURE() << line;
            break;
        }
        Step step{RegionNamed(fields[1]), {}};
        float* values[] = {&step.s.x, &step.s.y, &step.s.vx, &step.s.vy};
        for (int i = 0; i < 4; ++i)
            std::from_chars(fields[2 + i].data(), fields[2 + i].data() + fields[2 + i].size(),
                            *values[i]);
        steps.push_back(step);
    }
    return steps;
}

double Speed(const ParticleState& s) { return std::hypot(double(s.vx), double(s.vy)); }

struct LabCase {
    const char* name;
    std::string args;
    // the decimals given, or those the tool must fall back to
    const char* field;
    const char* voltage;
    const char* gap;
    const char* radius;
    const char* qm;
    friend std::ostream& operator<<(std::ostream& out, const LabCase& c) { return out << c.args; }
};

class OrbitPhysicsTest : public ::testing::TestWithParam<LabCase> {
protected:
    void SetUp() override {
        const LabCase& c = GetParam();
        const Output json = RunOrbit(c.args + " --json");
        ASSERT_EQ(json.status, 0) << json.err;
        const nlohmann::json j = nlohmann::json::parse(json.out);
        // Each value is the float nearest to the decimal, rounded once.
        const nlohmann::json& a = j["apparatus"];
        ASSERT_EQ(a["B"].get<float>(), std::strtof(c.field, nullptr));
        ASSERT_EQ(a["U"].get<float>(), std::strtof(c.voltage, nullptr));
        ASSERT_EQ(a["d"].get<float>(), std::strtof(c.gap, nullptr));
        ASSERT_EQ(a["R"].get<float>(), std::strtof(c.radius, nullptr));
        ASSERT_EQ(a["qm"].get<float>(), std::strtof(c.qm, nullptr));
        p = ParametersFor(a["B"].get<float>(), a["U"].get<float>(), a["d"].get<float>(),
                          a["R"].get<float>(), a["qm"].get<float>());
        ASSERT_EQ(j["r0"].get<float>(), p.r0);

        const Output csv = RunOrbit(c.args + " --csv");
        ASSERT_EQ(csv.status, 0) << csv.err;
        steps = ReadCsv(csv.out);
        ASSERT_EQ(int(steps.size()), j["steps"].get<int>());
        ASSERT_GT(steps.size(), 2u);
    }

    // Index of the last step of each passage through the gap.
    std::vector<std::size_t> PassageEnds() const {
        std::vector<std::size_t> ends;
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (steps[i].region == Region::Gap &&
                (i + 1 == steps.size() || steps[i + 1].region != Region::Gap))
                ends.push_back(i);
        return ends;
    }

    double EnergyPerCharge(std::size_t i) const {  // volts
        const double v = Speed(steps[i].s);
        return v * v / (2.0 * p.qm);
    }

    ParameterSet p;
    std::vector<Step> steps;
};

// Every gap crossing adds q·U: the gap step pushes over a whole step, so a
// crossing may take in up to one step's path beyond each edge, and the
// sample after it one more, each worth U/d per metre.
TEST_P(OrbitPhysicsTest, EveryCrossingAddsQTimesU) {
    const std::vector<std::size_t> ends = PassageEnds();
    ASSERT_GE(ends.size(), 2u);
    const double U = p.U;
    const double perMetre = U / p.d;
    const double first = EnergyPerCharge(ends[0]);
    EXPECT_NEAR(first, U / 2, perMetre * Speed(steps[ends[0]].s) * dt) << "the first, half, passage";
    for (std::size_t k = 1; k < ends.size(); ++k) {
        const double gain = EnergyPerCharge(ends[k]) - EnergyPerCharge(ends[k - 1]);
        EXPECT_NEAR(gain, U, 3 * perMetre * Speed(steps[ends[k]].s) * dt) << "passage " << k + 1;
    }
}

// Every half-turn takes π·m/(q·B), whatever the speed. An arc from the gap
// back to it spans π less twice the angle φ at which it enters the dee, and
// its ends are known to a step each.
TEST_P(OrbitPhysicsTest, EveryHalfTurnTakesTheSameTime) {
    const double omega = double(p.qm) * p.B;
    const double ideal = std::numbers::pi / omega;
    int halfTurns = 0;
    for (std::size_t i = 1; i < steps.size(); ++i) {
        if (steps[i].region == Region::Gap || steps[i].region == Region::Outside ||
            steps[i - 1].region != Region::Gap)
            continue;
        std::size_t end = i;
        while (end < steps.size() && steps[end].region == steps[i].region) ++end;
        if (end == steps.size() || steps[end].region != Region::Gap) continue;  // left the dee
        const ParticleState& entry = steps[i - 1].s;
        const double phi = std::atan2(std::fabs(double(entry.vx)), std::fabs(double(entry.vy)));
        const double time = double(end - i) * dt;
        EXPECT_NEAR(time, ideal, 2 * dt + 2 * phi / omega) << "half-turn from step " << i + 1;
        ++halfTurns;
    }
    EXPECT_GE(halfTurns, 1);
}

// It leaves on its last arc, of radius v/(q/m·B), near the dee's edge: the
// arcs' centres wander from the middle by up to about r0 and the gap.
TEST_P(OrbitPhysicsTest, LeavesAtTheSpeedOfAnArcAsWideAsTheDees) {
    const double radius = Speed(steps.back().s) / (double(p.qm) * p.B);
    EXPECT_NEAR(radius, p.R, double(p.r0) + p.d);
    EXPECT_EQ(steps.back().region, Region::Outside);
}

// The energy at the edge is ½·(q/m)·B²·R² per charge, in steps of U:
// about (q/m)·B²·R²/(2U) + ½ passages, the exit radius within r0 + d of R.
TEST_P(OrbitPhysicsTest, PassagesGrowAsBSquaredRSquaredQmOverU) {
    const double ideal = double(p.qm) * p.B * p.B * p.R * p.R / (2.0 * p.U);
    const double spread = (double(p.r0) + p.d) / p.R;
    const double passages = double(PassageEnds().size()) - 0.5;
    EXPECT_GE(passages, ideal * (1 - spread) * (1 - spread) - 1);
    EXPECT_LE(passages, ideal * (1 + spread) * (1 + spread) + 1);
}

// The run ends at the first step beyond R² + 0.06·(R/R₀)².
TEST_P(OrbitPhysicsTest, EndsAtTheScaledEscapeCircle) {
    const double scale = double(p.R) / kWindowRadius;
    const double circle = double(p.R) * p.R + 0.06 * scale * scale;
    const auto r2 = [](const ParticleState& s) { return double(s.x) * s.x + double(s.y) * s.y; };
    EXPECT_GT(r2(steps.back().s), circle);
    EXPECT_LE(r2(steps[steps.size() - 2].s), circle);
}

LabCase Case(const char* name, const char* particle, const char* qm, const char* field,
             const char* voltage) {
    return {
        name,   std::string("--particle ") + particle + " --field " + field + " --voltage " + voltage,
        field,  voltage,
        "0.04", "0.3",
        qm};
}

constexpr const char* kProton = "9.5788331560e7";
constexpr const char* kDeuteron = "4.7917945027e7";
constexpr const char* kAlpha = "4.8224507392e7";

INSTANTIATE_TEST_SUITE_P(
    Apparatus, OrbitPhysicsTest,
    ::testing::Values(Case("proton_0T1_5kV", "proton", kProton, "0.1", "5000"),
                      Case("proton_0T1_20kV", "proton", kProton, "0.1", "20000"),
                      Case("proton_0T3_5kV", "proton", kProton, "0.3", "5000"),
                      Case("proton_0T3_20kV", "proton", kProton, "0.3", "20000"),
                      Case("proton_0T9_5kV", "proton", kProton, "0.9", "5000"),
                      Case("proton_0T9_20kV", "proton", kProton, "0.9", "20000"),
                      Case("deuteron_0T1_5kV", "deuteron", kDeuteron, "0.1", "5000"),
                      Case("deuteron_0T1_20kV", "deuteron", kDeuteron, "0.1", "20000"),
                      Case("deuteron_0T3_5kV", "deuteron", kDeuteron, "0.3", "5000"),
                      Case("deuteron_0T3_20kV", "deuteron", kDeuteron, "0.3", "20000"),
                      Case("deuteron_0T9_5kV", "deuteron", kDeuteron, "0.9", "5000"),
                      Case("deuteron_0T9_20kV", "deuteron", kDeuteron, "0.9", "20000"),
                      Case("alpha_0T1_5kV", "alpha", kAlpha, "0.1", "5000"),
                      Case("alpha_0T1_20kV", "alpha", kAlpha, "0.1", "20000"),
                      Case("alpha_0T3_5kV", "alpha", kAlpha, "0.3", "5000"),
                      Case("alpha_0T3_20kV", "alpha", kAlpha, "0.3", "20000"),
                      Case("alpha_0T9_5kV", "alpha", kAlpha, "0.9", "5000"),
                      Case("alpha_0T9_20kV", "alpha", kAlpha, "0.9", "20000"),
                      LabCase{"largeDeesNarrowGap", "--radius 0.5 --gap 0.01 --field 0.4 --qm 9.5e7",
                              "0.4", "5000", "0.01", "0.5", "9.5e7"},
                      LabCase{"smallDeesWideGap", "--radius=0.1 --gap=0.03 --voltage=1e3 --slider 10",
                              "0.2", "1e3", "0.03", "0.1", "95659000"}),
    [](const auto& info) { return std::string(info.param.name); });

// The window's apparatus spelt out as options is the window's run to the
// bit: the same floats, the same stepper, the same escape circle.
TEST(OrbitLab, WindowApparatusAsOptionsFliesTheWindowsRun) {
    for (const auto& [args, file] :
         {std::pair{"--field 0.1", "orbit-slider0.json"},
          std::pair{"--slider 10 --voltage 5000 --gap 0.04 --radius 0.3 --qm 95659000",
                    "orbit-slider10.json"}}) {
        const Output o = RunOrbit(std::string(args) + " --json");
        ASSERT_EQ(o.status, 0) << o.err;
        const nlohmann::json lab = nlohmann::json::parse(o.out);
        std::ifstream golden(std::string(HELIXAR_TEST_DATA) + "/" + file);
        const nlohmann::json window = nlohmann::json::parse(golden);
        for (const char* key : {"B", "r0", "steps", "runs", "final"})
            EXPECT_EQ(lab[key], window[key]) << key;
    }
}

struct Refusal {
    const char* name;
    const char* args;
    const char* says;  // the part of the message that names the fault
    friend std::ostream& operator<<(std::ostream& out, const Refusal& c) { return out << c.args; }
};

class OrbitRefusalTest : public ::testing::TestWithParam<Refusal> {};

TEST_P(OrbitRefusalTest, OneLineAndStatus2) {
    const Refusal c = GetParam();
    ExpectRefused(RunOrbit(c.args), c.says);
}

INSTANTIATE_TEST_SUITE_P(
    Apparatus, OrbitRefusalTest,
    ::testing::Values(
        Refusal{"zeroField", "--field 0", "'0' must be greater than 0"},
        Refusal{"negativeField", "--field -0.1", "'-0.1' must be greater than 0"},
        Refusal{"minusZeroVoltage", "--voltage -0", "'-0' must be greater than 0"},
        Refusal{"negativeVoltage", "--voltage -5000", "must be greater than 0"},
        Refusal{"zeroRadius", "--radius 0.0", "must be greater than 0"},
        Refusal{"negativeGap", "--gap -0.04", "must be greater than 0"},
        Refusal{"zeroQm", "--qm 0e0", "must be greater than 0"},
        Refusal{"fieldRoundsToZero", "--field 1e-46", "rounds to 0 as a 32-bit float"},
        Refusal{"voltageBeyondFloat", "--voltage 1e39", "too large for a 32-bit float"},
        Refusal{"infiniteField", "--field inf", "not a finite number"},
        Refusal{"infinity", "--radius -Infinity", "not a finite number"},
        Refusal{"notANumberQm", "--qm NaN", "not a finite number"},
        Refusal{"gapAsWideAsDees", "--gap 0.3", "must be narrower than the dee radius"},
        Refusal{"gapWiderThanDees", "--radius 0.02", "must be narrower than the dee radius"},
        Refusal{"startsBeyondTheDees", "--field 0.01", "not inside the dees"},
        Refusal{"fasterThanLight", "--field 20 --radius 0.5", "speed of light"},
        Refusal{"hexNumber", "--field 0x1p-3", "not a decimal number"},
        Refusal{"commaDecimal", "--field 0,1", "not a decimal number"},
        Refusal{"unknownParticle", "--particle neutron", "'neutron' is not proton, deuteron or alpha"},
        Refusal{"fieldTwice", "--field 0.1 --slider 2", "both set the field"},
        Refusal{"particleTwice", "--qm 9e7 --particle alpha", "both set the particle"},
        Refusal{"voltageGivenTwice", "--voltage 1 --voltage 2", "more than once"},
        Refusal{"fieldMissing", "--field", "--field needs a value"},
        Refusal{"svgMissing", "--json --svg", "--svg needs a value"},
        // 0.001 V: some 10^11 steps; 0.1 V at 0.3 T: a few 10^8
        Refusal{"tinyVoltage", "--voltage 0.001", "more than the 100000000 steps a run may take"},
        Refusal{"justTooMany", "--voltage 0.1 --field 0.3", "more than the 100000000"},
        // 1.1·10^8 steps, where the ideal cyclotron takes 9.7·10^7: refused
        // before the first row is written
        Refusal{"beyondTheIdealsCountJson", "--field 1 --voltage 7.9 --json", "steps a run may take"},
        Refusal{"beyondTheIdealsCountCsv", "--field 1 --voltage 7.9 --csv", "steps a run may take"}),
    [](const auto& info) { return std::string(info.param.name); });

// 95% of the limit, a quarter more than the ideal cyclotron's count: it
// runs, to the end.
TEST(OrbitLab, RunJustWithinTheLimitRuns) {
    const Output o = RunOrbit("--field 1 --voltage 10 --json");
    ASSERT_EQ(o.status, 0) << o.err;
    const int steps = nlohmann::json::parse(o.out)["steps"];
    EXPECT_GT(steps, 90'000'000);
    EXPECT_LE(steps, 100'000'000);
}

std::string TempPath(const char* name) {
    return testing::TempDir() + "helixar-" + std::to_string(getpid()) + "-" + name;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct FigureCase {
    const char* name;
    const char* args;
    int passages;       // energy markers the figure must hold
    bool orbitAsImage;  // turns too close to part are drawn as a fine raster
    friend std::ostream& operator<<(std::ostream& out, const FigureCase& c) { return out << c.args; }
};

class OrbitFigureTest : public ::testing::TestWithParam<FigureCase> {};

// The figure is well-formed XML with its three panels, and a real SVG
// renderer draws it.
TEST_P(OrbitFigureTest, IsValidSvgThatRenders) {
    const FigureCase c = GetParam();
    const std::string svg = TempPath((std::string(c.name) + ".svg").c_str());
    const std::string png = TempPath((std::string(c.name) + ".png").c_str());
    const Output o = RunOrbit(std::string(c.args) + " --json --svg " + svg);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_NO_THROW(nlohmann::json::parse(o.out));  // the chosen output still comes

    const std::string text = ReadFile(svg);
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    QStringList texts;
    int circles = 0, images = 0, orbitPoints = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        if (xml.name() == u"text") texts << xml.readElementText();
        if (xml.name() == u"circle") ++circles;
        if (xml.name() == u"image") ++images;
        // The orbit is drawn first, so its line is the first long one.
        if (xml.name() == u"polyline" && orbitPoints == 0)
            orbitPoints = int(xml.attributes().value("points").split(u' ').size());
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    for (const char* title : {"Orbit in the apparatus", "Energy after each gap passage",
                              "Time of each half-turn", "x (cm)", "kinetic energy (keV)", "time (ns)"})
        EXPECT_TRUE(texts.contains(title)) << title;
    // one marker per passage and per half-turn, two in the legends, and the
    // escape circle
    if (c.passages <= 80) {
        EXPECT_EQ(circles, c.passages + (c.passages - 1) + 2 + 1);
    }
    if (c.orbitAsImage) {
        EXPECT_EQ(images, 1);
        EXPECT_LT(text.size(), 1u << 20) << "a raster keeps the file small";
    } else {
        EXPECT_EQ(images, 0);
        EXPECT_GT(orbitPoints, 50 * c.passages);  // the spiral, not a stub
    }

    const std::string command = "rsvg-convert -o '" + png + "' '" + svg + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::string image = ReadFile(png);
    ASSERT_GT(image.size(), 24u);
    EXPECT_EQ(image.substr(1, 3), "PNG");
    std::remove(svg.c_str());
    std::remove(png.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Figures, OrbitFigureTest,
    ::testing::Values(FigureCase{"window", "", 8, false},
                      FigureCase{"alpha", "--particle alpha --field 0.5 --voltage 10000", 50, false},
                      FigureCase{"manyTurns", "--field 0.9", 697, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A figure that cannot be written is a failed run, said in one line; a
// figure of some 100 kB meets the 16 KiB file-size limit.
TEST(OrbitLab, FigureWriteFailureFails) {
    struct Case {
        std::string path;
        Stdout where;
    };
    for (const Case& c : {Case{"/dev/full", Stdout::Captured},
                          Case{TempPath("no-such-folder") + "/figure.svg", Stdout::Captured},
                          Case{TempPath("limited.svg"), Stdout::PastFileSizeLimit}}) {
        const Output o = RunOrbit({"--svg", c.path}, c.where);
        EXPECT_EQ(o.status, 1) << c.path;
        EXPECT_EQ(o.err.rfind("helixar-orbit: cannot write the figure '" + c.path + "': ", 0), 0u)
            << o.err;
        EXPECT_TRUE(IsOneLine(o.err)) << o.err;
    }
    std::remove(TempPath("limited.svg").c_str());
}

// A file name is the user's, whatever Qt would make of it as an option: the
// figure is written under that name, and the run's output comes whole.
class OrbitFigureNameTest : public ::testing::TestWithParam<const char*> {};

TEST_P(OrbitFigureNameTest, IsNeverTakenForOneOfQtsOptions) {
    const std::string folder = TempPath("names");
    ASSERT_EQ(std::system(("mkdir -p '" + folder + "'").c_str()), 0);
    char* previous = getcwd(nullptr, 0);
    ASSERT_EQ(chdir(folder.c_str()), 0);
    const Output o = RunOrbit({"--svg", GetParam(), "--json"});
    const std::string text = ReadFile(GetParam());
    std::remove(GetParam());
    ASSERT_EQ(chdir(previous), 0);
    std::free(previous);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_NO_THROW(nlohmann::json::parse(o.out));
    EXPECT_NE(text.find("Energy after each gap passage"), std::string::npos) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Figures, OrbitFigureNameTest,
                         ::testing::Values("-platform", "-reverse", "-style", "-qwindowgeometry"),
                         [](const auto& info) { return std::string(info.param + 1); });

// File names are bytes: one that is not UTF-8 is used as given, in any
// locale, and never lands on another's file.
struct ByteName {
    const char* name;
    std::string folder;  // made beforehand, inside a fresh one
    std::string file;
    const char* locale;
    friend std::ostream& operator<<(std::ostream& out, const ByteName& c) { return out << c.name; }
};

class OrbitByteNameTest : public ::testing::TestWithParam<ByteName> {};

TEST_P(OrbitByteNameTest, FigureIsWrittenUnderTheBytesGiven) {
    const ByteName c = GetParam();
    const std::string top = TempPath(c.name);
    ASSERT_EQ(mkdir(top.c_str(), 0700), 0) << top;
    const std::string folder = c.folder.empty() ? top : top + "/" + c.folder;
    if (!c.folder.empty()) {
        ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    }
    const std::string path = folder + "/" + c.file;

    const char* before = std::getenv("LC_ALL");
    const std::string saved = before ? before : "";
    setenv("LC_ALL", c.locale, 1);
    const Output o = RunOrbit({"--json", "--svg", path});
    if (before)
        setenv("LC_ALL", saved.c_str(), 1);
    else
        unsetenv("LC_ALL");

    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(ReadFile(path).rfind("<?xml", 0), 0u) << "no figure under the name given";
    std::vector<std::string> entries;
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir))
            if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
                entries.push_back(entry->d_name);
        closedir(dir);
    }
    EXPECT_EQ(entries, std::vector<std::string>{c.file});
    std::remove(path.c_str());
    if (!c.folder.empty()) rmdir(folder.c_str());
    rmdir(top.c_str());
}

INSTANTIATE_TEST_SUITE_P(
    Names, OrbitByteNameTest,
    ::testing::Values(ByteName{"byteFF", "", "fig\xff.svg", "C.UTF-8"},
                      ByteName{"byteFFInTheCLocale", "", "fig\xff.svg", "C"},
                      ByteName{"halfASequence", "", "fig\xc3.svg", "C.UTF-8"},
                      ByteName{"intoAFolderOfBytes", "d\xff", "x.svg", "C.UTF-8"},
                      ByteName{"intoAFolderOfBytesInTheCLocale", "d\xfe", "x\xfe.svg", "C"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace helixar

// helixar-orbit with a generator: what it refuses, and that what it prints
// is the real cyclotron's flight.

#include "apparatus.h"
#include "cyclotron.h"
#include "orbit_run.h"
#include "particles.h"

#include <gtest/gtest.h>
#include <QXmlStreamReader>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace helixar {
namespace {

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string
// rather than a failure here; the figure test then fails at its XML error check, since an empty
// document does not parse.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The newlines are dropped, and one at the very end adds no empty line: "a\nb\n" gives two lines.
// The CSV row count below relies on this.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The name becomes part of the test's name, so it must be unique within the table and hold only
// letters, digits and underscores. The operator prints the arguments, so a failing case shows its
// command line.
struct Refused {
    const char* name;
    const char* args;
    const char* named;  // what the message must mention
    friend std::ostream& operator<<(std::ostream& out, const Refused& c) { return out << c.args; }
};

class OrbitGeneratorRefusalTest : public ::testing::TestWithParam<Refused> {};

TEST_P(OrbitGeneratorRefusalTest, OneLineAndStatus2) {
    ExpectRefused(RunOrbit(GetParam().args), GetParam().named);
}

// The numeric rows sit just outside a limit, such as 99999 Hz against 100000, or 9e-9 s against
// 1e-8. Zero and negative values expect "greater than 0" instead of the range. The flight that is
// too long has each setting in range and is refused for their combination. In the last two rows
// the charge-to-mass ratio times field times radius is 3e8 * 2 * 1 = 6e8 m/s, about twice the
// speed of light; without --relativistic the message must name that flag, and with it the
// isochronous field is still refused.
INSTANTIATE_TEST_SUITE_P(
    Generator, OrbitGeneratorRefusalTest,
    ::testing::Values(
        Refused{"phaseWithoutSine", "--phase 10", "--generator sine"},
        Refused{"frequencyOfDirect", "--generator dc --frequency 1e6", "--generator sine"},
        Refused{"synchroWithoutSine", "--frequency-programme synchro --relativistic", "--generator sine"},
        Refused{"twoCures", "--generator sine --frequency-programme synchro --field-profile isochronous",
                "choose one"},
        Refused{"timeLimitOfTheWindowsModel", "--time-limit 1e-5", "real cyclotron"},
        Refused{"unknownGenerator", "--generator square", "follow, sine or dc"},
        Refused{"unknownProfile", "--generator sine --field-profile radial", "uniform or isochronous"},
        Refused{"flagWithValue", "--relativistic=yes", "--relativistic takes no value"},
        Refused{"flagTwice", "--relativistic --relativistic", "once"},
        Refused{"zeroFrequency", "--generator sine --frequency 0", "greater than 0"},
        Refused{"negativeTimeLimit", "--generator dc --time-limit -1", "greater than 0"},
        Refused{"phaseNotFinite", "--generator sine --phase nan", "finite"},
        Refused{"frequencyAbsurd", "--generator sine --frequency 1e20", "give 100000 to 100000000 Hz"},
        Refused{"frequencyBelowTheRange", "--generator sine --frequency 99999", "give 100000 to 100000000 Hz"},
        Refused{"phaseBeyondTheRange", "--generator sine --phase 180.01", "give -180 to 180 degrees"},
        Refused{"timeLimitPastTheRange", "--generator dc --time-limit 0.0011", "give 1e-08 to 0.001 s"},
        Refused{"timeLimitBelowTheRange", "--generator dc --time-limit 9e-9", "give 1e-08 to 0.001 s"},
        Refused{"tooLongAFlight", "--generator sine --field 5 --time-limit 0.001", "100000000 steps"},
        Refused{"fasterThanLight", "--generator sine --field 2 --radius 1 --qm 3e8", "--relativistic"},
        Refused{"isochronousBeyondLight",
                "--generator sine --relativistic --field-profile isochronous --field 2 --radius 1 --qm 3e8",
                "reaches 1"}),
    [](const auto& info) { return std::string(info.param.name); });

// The expected values are floats because the test narrows the JSON numbers to float before
// comparing them exactly.
struct RangeEnd {
    const char* args;
    float frequency, phase, timeLimit;  // frequency 0: a generator without one
    friend std::ostream& operator<<(std::ostream& out, const RangeEnd& c) { return out << c.args; }
};

class OrbitGeneratorRangeTest : public ::testing::TestWithParam<RangeEnd> {};

// The ends of every range fly, as typed.
TEST_P(OrbitGeneratorRangeTest, EndsAreTaken) {
    const RangeEnd c = GetParam();
    const Output o = RunOrbit(std::string(c.args) + " --json");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(o.err.empty()) << o.err;
    const nlohmann::json g = nlohmann::json::parse(o.out)["generator"];
    EXPECT_EQ(g["time_limit"].get<float>(), c.timeLimit);
    // The dc row stops here: its zeros mark settings it does not have, not values to expect.
    if (c.frequency == 0) return;
    EXPECT_EQ(g["frequency"].get<float>(), c.frequency);
    EXPECT_EQ(g["phase"].get<float>(), c.phase);
}

// Between them the rows reach both ends of frequency, phase and time limit. The longest limit
// flies at a field of 0.5; the same limit at a field of 5, with a sine generator, is among the
// refusals for its number of steps.
INSTANTIATE_TEST_SUITE_P(
    Generator, OrbitGeneratorRangeTest,
    ::testing::Values(RangeEnd{"--generator sine --frequency 100000 --phase -180 --time-limit 1e-8", 1e5f, -180, 1e-8f},
                      RangeEnd{"--generator sine --frequency 1e8 --phase 180 --time-limit 1e-8", 1e8f, 180, 1e-8f},
                      RangeEnd{"--generator dc --gap 0.002 --field 0.5 --time-limit 0.001", 0, 0, 1e-3f}));

// The help names each range as the model holds it.
TEST(OrbitGenerator, HelpSaysTheRanges) {
    const Output help = RunOrbit("--help");
    ASSERT_EQ(help.status, 0);
    // The help wraps its lines: read it as one.
    std::string text;
    // Indentation is cut and the lines are joined by one space, so a range broken over two lines
    // is still found. Blank lines have no first character to start from and are skipped.
    for (const std::string& line : Lines(help.out))
        if (const std::size_t start = line.find_first_not_of(' '); start != std::string::npos)
            text += line.substr(start) + ' ';
    for (const SettingRange& r : {kFrequencyRange, kPhaseRange, kTimeLimitRange}) {
        // Nine significant digits print 1e8 in full as 100000000 and 1e-8 as 1e-08, the spelling
        // the refusal messages above also expect.
        char ends[64];
        std::snprintf(ends, sizeof ends, "%.9g to %.9g", r.least, r.most);
        EXPECT_NE(text.find(ends), std::string::npos) << ends;
    }
}

// Giving a default by itself changes nothing: the window's model flies, to
// the byte.
TEST(OrbitGenerator, DefaultsAloneKeepTheWindowsOutput) {
    const Output plain = RunOrbit("--slider 10 --json");
    // The baseline has to succeed before it is compared, or two failed runs with equal output
    // could pass as a match.
    ASSERT_EQ(plain.status, 0);
    const Output given =
        RunOrbit("--slider 10 --json --generator follow --field-profile uniform --frequency-programme fixed");
    EXPECT_EQ(given.status, 0);
    EXPECT_EQ(given.out, plain.out);
}

// Each row describes one flight twice, as arguments for the command and as numbers for the model,
// and the two must be changed together. What the arguments leave out, such as the radius of 0.3,
// must equal the command's default.
struct FlightCase {
    const char* name;
    const char* args;
    Particle particle;
    float B, U, d, R;
    GeneratorSettings g;  // frequency 0: the particle's own at rest
    friend std::ostream& operator<<(std::ostream& out, const FlightCase& c) { return out << c.args; }
};

// The phase and the other settings not passed in keep the defaults of GeneratorSettings. A
// frequency of 0 is a placeholder that the flight test replaces before it builds the model.
GeneratorSettings Sine(double frequency, double timeLimit, bool relativistic) {
    GeneratorSettings g;
    g.generator = Generator::Sinusoidal;
    g.frequency = frequency;
    g.timeLimit = timeLimit;
    g.relativistic = relativistic;
    return g;
}

class OrbitGeneratorFlightTest : public ::testing::TestWithParam<FlightCase> {};

// The JSON holds the model's flight of the apparatus and generator typed:
// its passages with the energy in eV for the particle's charge, the end and
// the generator's settings; the report and the CSV say the same end.
TEST_P(OrbitGeneratorFlightTest, IsTheModelsFlight) {
    const FlightCase c = GetParam();
    const ParticleData& particle = DataOf(c.particle);
    const ParameterSet p = ParametersFor(c.B, c.U, c.d, c.R, particle.qm);
    GeneratorSettings g = c.g;
    // The row is constant, so the frequency is filled in on a copy. This also checks that the
    // command, given a sine generator without --frequency, tunes it to the particle by itself.
    if (g.frequency == 0) g.frequency = CyclotronFrequency(p);
    CyclotronFlight flight(p, g);
    // The count must match the command's exactly, so a change in step size or in the stopping rule
    // on one side only shows up here.
    int steps = 0;
    while (!flight.End()) flight.Step(), ++steps;

    const Output o = RunOrbit(std::string(c.args) + " --json");
    ASSERT_EQ(o.status, 0) << o.err;
    const nlohmann::json j = nlohmann::json::parse(o.out);
    EXPECT_EQ(j["generator"]["relativistic"], g.relativistic);
    // Both sides are narrowed to float, so the text need not carry every digit of a double, yet
    // must still round to the same float.
    EXPECT_EQ(j["generator"]["time_limit"].get<float>(), float(g.timeLimit));
    if (g.generator == Generator::Sinusoidal) {
        EXPECT_EQ(j["generator"]["frequency"].get<float>(), float(g.frequency));
    }
    EXPECT_EQ(j["steps"], steps);
    const std::vector<GapPassage>& passages = flight.Passages();
    // A wrong count has to stop the test here, because the loop indexes the JSON by the model's
    // count and reading past the end of a constant array is undefined.
    ASSERT_EQ(j["passages"].size(), passages.size());
    for (std::size_t n = 0; n < passages.size(); ++n) {
        const nlohmann::json& one = j["passages"][n];
        EXPECT_EQ(one["time"].get<float>(), float(passages[n].time)) << n;
        // The model's energy is per unit of charge: for a charge of 2, 20000 V becomes 40000 eV.
        EXPECT_EQ(one["energy"].get<float>(), float(passages[n].energyV * particle.charge)) << n;
        // A passage without a phase must appear as an explicit null, not as 0, which would read as
        // a real phase.
        if (passages[n].phaseDeg) {
            EXPECT_EQ(one["phase"].get<float>(), float(*passages[n].phaseDeg)) << n;
        } else {
            EXPECT_TRUE(one["phase"].is_null()) << n;
        }
    }
    const bool left = flight.End() == FlightEnd::Left;
    EXPECT_EQ(j["end"], left ? "left" : "time limit");
    EXPECT_EQ(j["final"]["energy"].get<float>(), float(flight.EnergyV() * particle.charge));
    EXPECT_EQ(j["final"]["time"].get<float>(), float(flight.State().t));

    const Output report = RunOrbit(c.args);
    ASSERT_EQ(report.status, 0);
    // A flight stopped by the time limit before any passage has not yet crossed the gap; after at
    // least one it is reported inside the dees.
    const char* end = left                ? "  end               left the dees after"
                      : passages.empty() ? "  end               time limit: still in the gap after"
                                         : "  end               time limit: still inside the dees after";
    EXPECT_NE(report.out.find(end), std::string::npos) << report.out;
    const Output csv = RunOrbit(std::string(c.args) + " --csv");
    ASSERT_EQ(csv.status, 0);
    const std::vector<std::string> rows = Lines(csv.out);
    // The two extra lines are the header and the closing end line, so 500 steps make 502 lines.
    ASSERT_EQ(rows.size(), std::size_t(steps) + 2);
    EXPECT_EQ(rows.front(), "step,region,x,y,vx,vy,time,energy");
    EXPECT_EQ(rows.back(), left ? "# end: left" : "# end: time limit");
}

// The second row runs about 2% above the proton's own frequency, some 7.62 MHz at 0.5 T. In the
// third, a proton starting from rest covers at most about 0.6 mm of the 40 mm gap in 1e-8 s, even
// at the full 5000 V, so no passage is recorded.
INSTANTIATE_TEST_SUITE_P(
    Generator, OrbitGeneratorFlightTest,
    ::testing::Values(
        FlightCase{"alphaInTune", "--particle alpha --field 1 --gap 0.002 --voltage 20000 --generator sine",
                   Particle::Alpha, 1, 20000, 0.002f, 0.3f, Sine(0, 100e-6, false)},
        FlightCase{"outOfTune",
                   "--particle proton --field 0.5 --gap 0.002 --generator sine --frequency 7775000 "
                   "--time-limit 5e-6",
                   Particle::Proton, 0.5f, 5000, 0.002f, 0.3f, Sine(7775000, 5e-6, false)},
        FlightCase{"cutShortInTheGap",
                   "--particle proton --field 0.5 --gap 0.04 --generator sine --time-limit 1e-8",
                   Particle::Proton, 0.5f, 5000, 0.04f, 0.3f, Sine(0, 1e-8, false)},
        FlightCase{"relativisticFollowing", "--field 0.2 --generator follow --relativistic",
                   Particle::WindowProton, 0.2f, 5000, 0.04f, 0.3f,
                   [] {
                       // Only the relativistic flag is set, so this row relies on the default
                       // generator being the one that --generator follow selects, and on the
                       // default time limit matching the command's.
                       GeneratorSettings g;
                       g.relativistic = true;
                       return g;
                   }()}),
    [](const auto& info) { return std::string(info.param.name); });

// A generator's figure gains the phase panel beside the other three, two by
// two; a figure of the window's model keeps its three in a row.
TEST(OrbitGenerator, FigureGainsThePhasePanel) {
    for (const bool generator : {false, true}) {
        // The process id keeps test processes running side by side from writing the same file.
        // Both rounds of the loop use the same path.
        const std::string svg = testing::TempDir() + "helixar-" + std::to_string(getpid()) + "-phase.svg";
        const std::string args = generator ? " --particle proton --field 0.5 --gap 0.002 --generator sine" : "";
        const Output o = RunOrbit("--svg " + svg + args);
        ASSERT_EQ(o.status, 0) << o.err;
        QXmlStreamReader xml(QByteArray::fromStdString(ReadFile(svg)));
        QStringList texts;
        QString height;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            // The height is taken before the reader moves on, since the attributes belong to the
            // current start element.
            if (xml.name() == u"svg") height = xml.attributes().value("height").toString();
            if (xml.name() == u"text") texts << xml.readElementText();
        }
        // The loop also ends on a parse error, with the texts only partly gathered, so this comes
        // before they are judged. A text element with a child element counts as an error too.
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        // Comparing with the flag checks both directions: the panel is there with a generator and
        // absent without one.
        EXPECT_EQ(texts.contains("Generator phase at each passage"), generator);
        EXPECT_EQ(texts.contains("phase (degrees)"), generator);
        EXPECT_TRUE(texts.contains("Time of each half-turn"));
        // 204 mm tall, A4 landscape's height less its margins; the row of three 111 mm
        EXPECT_TRUE(height.startsWith(generator ? "203." : "111.")) << height.toStdString();
        std::remove(svg.c_str());
    }
}

}  // namespace
}  // namespace helixar

// Runs the built helixar-orbit as a user would and reads what it prints.

#include "accelerator.h"
#include "orbit_run.h"
#include "trajectory.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <nlohmann/json.hpp>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace helixar {
namespace {

// A line break at the very end adds no empty last line: "a\nb\n" gives two lines. The CSV test
// counts on this when it expects one line per state plus the header.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Reads in binary mode so that the comparison is byte for byte. A missing file is reported by name
// but does not stop the caller, which then goes on with an empty text.
std::string FileText(const std::string& name) {
    std::ifstream file(std::string(HELIXAR_TEST_DATA) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Gives the digest as 64 lower-case hex digits, the form in which the stored digest list must hold
// it for the search to succeed.
std::string Sha256(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), qsizetype(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// The window's apparatus, as the tool printed it before it learnt any other:
// these outputs were taken from that build and must not move by a bit.
struct DefaultOutput {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters, digits or underscores.
    const char* name;
    const char* args;
    const char* file;  // under tests/data; a CSV is held as its SHA-256
    // GoogleTest prints a failing parameter through this operator; without it the message would
    // show the raw bytes of the struct.
    friend std::ostream& operator<<(std::ostream& out, const DefaultOutput& c) { return out << c.args; }
};

class OrbitDefaultsTest : public ::testing::TestWithParam<DefaultOutput> {};

// The status is asserted first, so a refused run shows its error message and not a long difference
// between the outputs. A CSV is then checked by digest and the other formats against the whole
// stored text.
TEST_P(OrbitDefaultsTest, OutputIsTheSameToTheByte) {
    const DefaultOutput c = GetParam();
    const Output o = RunOrbit(c.args);
    ASSERT_EQ(o.status, 0) << o.err;
    const std::string file = c.file;
    if (file.ends_with(".csv")) {
        const std::string digests = FileText("orbit-csv.sha256");
        // An entry in the list is the digest, two spaces and the file name. Searching for the
        // three together keeps one file's digest from passing for another's.
        EXPECT_NE(digests.find(Sha256(o.out) + "  " + file), std::string::npos)
            << file << " now has SHA-256 " << Sha256(o.out);
    } else {
        EXPECT_EQ(o.out, FileText(file));
    }
}

// The runs without --slider share their expected files with --slider 0, which fixes 0 as the
// default for the report, the JSON and the CSV alike. The report is what comes out when no format
// is named.
INSTANTIATE_TEST_SUITE_P(
    Slider, OrbitDefaultsTest,
    ::testing::Values(DefaultOutput{"reportWithoutOptions", "", "orbit-slider0.txt"},
                      DefaultOutput{"report0", "--slider 0", "orbit-slider0.txt"},
                      DefaultOutput{"report10", "--slider 10", "orbit-slider10.txt"},
                      DefaultOutput{"jsonWithoutSlider", "--json", "orbit-slider0.json"},
                      DefaultOutput{"json0", "--slider 0 --json", "orbit-slider0.json"},
                      DefaultOutput{"json10", "--slider 10 --json", "orbit-slider10.json"},
                      DefaultOutput{"csvWithoutSlider", "--csv", "orbit-slider0.csv"},
                      DefaultOutput{"csv0", "--csv --slider 0", "orbit-slider0.csv"},
                      DefaultOutput{"csv10", "--csv --slider 10", "orbit-slider10.csv"}),
    [](const auto& info) { return std::string(info.param.name); });

// With no arguments the slider is at 0. The figures are searched for anywhere in the report, so
// its layout may move here without a failure; the byte-for-byte test above is the one that holds
// the layout.
TEST(OrbitTool, ReportShowsTheWholeCourseAtTheWeakestField) {
    const Output o = RunOrbit("");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_NE(o.out.find("14043"), std::string::npos);
    EXPECT_NE(o.out.find("V = 2.68E06 m / s"), std::string::npos);
    EXPECT_NE(o.out.find("gap 290 upper 1643 gap 212 lower 1642"), std::string::npos);
    EXPECT_NE(o.out.find("lower 1060 outside 366"), std::string::npos);
    // One table row per gap passage, numbered 1 to 8.
    std::vector<std::string> numbers;
    // isdigit is undefined for negative values, which a plain char can have for bytes from 0x80
    // up, hence the cast. The empty check keeps line[0] from being looked at where there is no
    // character.
    for (const std::string& line : Lines(o.out))
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
            numbers.push_back(line.substr(0, line.find(' ')));
    // Comparing the whole list catches a missing, repeated or misplaced row, and also any other
    // line of the report that starts with a digit.
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

class OrbitJsonTest : public ::testing::TestWithParam<int> {};

// Flies the same trajectory in this process and holds the tool's JSON against it. The floats are
// compared for equality, not closeness, so the test passes only if the tool prints enough digits
// for each to come back as the same float.
TEST_P(OrbitJsonTest, MatchesTheModelsTrajectory) {
    const int slider = GetParam();
    const Output o = RunOrbit("--slider " + std::to_string(slider) + " --json");
    ASSERT_EQ(o.status, 0) << o.err;
    const nlohmann::json j = nlohmann::json::parse(o.out);
    const ParameterSet p = ParametersAt(slider);
    const Trajectory t = Fly(p);

    EXPECT_EQ(j["slider"], slider);
    EXPECT_EQ(j["B"].get<float>(), p.B);
    EXPECT_EQ(j["r0"].get<float>(), p.r0);
    EXPECT_EQ(j["steps"], t.steps);
    // This has to stop the test on a mismatch: j is const, and indexing a const JSON array past
    // its end is undefined.
    ASSERT_EQ(j["runs"].size(), t.runs.size());
    for (std::size_t i = 0; i < t.runs.size(); ++i) {
        EXPECT_EQ(j["runs"][i]["region"], RegionName(t.runs[i].region)) << "run " << i;
        EXPECT_EQ(j["runs"][i]["steps"], t.runs[i].steps) << "run " << i;
    }
    EXPECT_EQ(j["final"]["x"].get<float>(), t.final.x);
    EXPECT_EQ(j["final"]["y"].get<float>(), t.final.y);
    EXPECT_EQ(j["final"]["vx"].get<float>(), t.final.vx);
    EXPECT_EQ(j["final"]["vy"].get<float>(), t.final.vy);
}

INSTANTIATE_TEST_SUITE_P(Slider, OrbitJsonTest, ::testing::Values(0, 10));

// Fixed figures catch what the comparison with the model cannot, a change that moves the model and
// the tool together. This is also a run that writes the slider's value after an equals sign.
TEST(OrbitTool, JsonPinsTheStrongestFieldFigures) {
    const nlohmann::json j = nlohmann::json::parse(RunOrbit("--json --slider=10").out);
    EXPECT_EQ(j["steps"], 28571);
    EXPECT_EQ(j["runs"].front()["steps"], 290);
    EXPECT_EQ(j["runs"].back()["region"], "outside");
    EXPECT_EQ(j["runs"].back()["steps"], 208);
    // The tolerance is half a unit in the fourth figure, so a speed from 5.4835e6 to 5.4845e6
    // passes.
    EXPECT_NEAR(j["final"]["speed"].get<double>(), 5.484e6, 0.0005e6);
}

// Collects the region and state that Fly hands to its callback at each step, then walks the CSV
// beside them. The two vectors grow together, so index i means the same step in both.
TEST(OrbitTool, CsvReadsBackToTheSameFloats) {
    const ParameterSet p = ParametersAt(10);
    std::vector<ParticleState> states;
    std::vector<Region> regions;
    Fly(p, [&](int, Region r, const ParticleState& s) {
        regions.push_back(r);
        states.push_back(s);
    });

    const Output o = RunOrbit("--csv --slider 10");
    ASSERT_EQ(o.status, 0) << o.err;
    const std::vector<std::string> lines = Lines(o.out);
    // One extra line for the header. The loop below reads lines[i + 1], so a short output must end
    // the test here.
    ASSERT_EQ(lines.size(), states.size() + 1);
    EXPECT_EQ(lines[0], "step,region,x,y,vx,vy");
    for (std::size_t i = 0; i < states.size(); ++i) {
        char region[16] = {};
        int step = 0;
        char rest[256] = {};
        // The region is read as lower-case letters and stops at the comma. The widths 15 and 255
        // leave one place in each buffer for the terminating zero.
        ASSERT_EQ(std::sscanf(lines[i + 1].c_str(), "%d,%15[a-z],%255s", &step, region, rest), 3);
        float x, y, vx, vy;
        ASSERT_EQ(std::sscanf(rest, "%g,%g,%g,%g", &x, &y, &vx, &vy), 4) << lines[i + 1];
        // Steps are numbered from 1, so states[0] belongs to the row with step 1. Assertions that
        // stop at the first difference keep one early error from being repeated for thousands of
        // later rows.
        ASSERT_EQ(step, static_cast<int>(i + 1));
        ASSERT_STREQ(region, RegionName(regions[i]));
        ASSERT_EQ(x, states[i].x) << "step " << step;
        ASSERT_EQ(y, states[i].y) << "step " << step;
        ASSERT_EQ(vx, states[i].vx) << "step " << step;
        ASSERT_EQ(vy, states[i].vy) << "step " << step;
    }
}

struct BadArguments {
    const char* name;
    const char* args;
    // Any part of the message will do, for instance the allowed range, the offending word in
    // quotes or the option's name.
    const char* named;  // what the message must mention
    friend std::ostream& operator<<(std::ostream& out, const BadArguments& c) { return out << c.args; }
};

class OrbitBadInputTest : public ::testing::TestWithParam<BadArguments> {};

// The arguments go through the overload that splits at white space, so an empty or spaced argument
// cannot be written in this table.
TEST_P(OrbitBadInputTest, RefusesWithOneLineAndStatus2) {
    const BadArguments c = GetParam();
    ExpectRefused(RunOrbit(c.args), c.named);
}

// Several rows settle how words are paired. In "--slider --json" the second word is taken as the
// slider's value and refused as such, and after "--" a word is no longer an option. In "--field=
// 0.2" the empty value is refused although a number follows. The row with too many digits would
// still mean 5, so it is the length that is refused there, not the value.
INSTANTIATE_TEST_SUITE_P(
    Arguments, OrbitBadInputTest,
    ::testing::Values(BadArguments{"tooLarge", "--slider 11", "0 to 10"},
                      BadArguments{"negative", "--slider -1", "0 to 10"},
                      BadArguments{"fraction", "--slider 2.5", "0 to 10"},
                      BadArguments{"notANumber", "--slider five", "0 to 10"},
                      BadArguments{"missingValue", "--slider", "0 to 10"},
                      BadArguments{"unknownOption", "--fast", "--fast"},
                      BadArguments{"bothFormats", "--json --csv", "--csv"},
                      BadArguments{"extraArgument", "--slider 3 4", "'4'"},
                      BadArguments{"hexNumber", "--slider 0x5", "'0x5'"},
                      BadArguments{"signOnly", "--slider +", "0 to 10"},
                      BadArguments{"tooManyDigits", "--slider 00000000000000000000000000000000000000005",
                                   "40 characters"},
                      BadArguments{"givenTwice", "--slider 3 --slider 3", "once"},
                      BadArguments{"formatTwice", "--json --json", "once"},
                      BadArguments{"valueForgotten", "--slider --json", "'--json'"},
                      BadArguments{"afterSeparator", "-- --json", "'--json'"},
                      // a flag takes no value, not even one that turns it off
                      BadArguments{"flagSetFalse", "--json=false", "--json takes no value"},
                      BadArguments{"flagSetZero", "--json=0", "'--json=0'"},
                      BadArguments{"flagSetOffBesideAnother", "--csv=off --json", "--csv takes no value"},
                      BadArguments{"flagSetEmpty", "--csv=", "--csv takes no value"},
                      // nothing after '=' is no value, whatever follows
                      BadArguments{"emptyValueThenNumber", "--field= 0.2", "--field needs a value after '='"},
                      BadArguments{"emptyValueLast", "--json --svg=", "--svg needs a value after '='"}),
    [](const auto& info) { return std::string(info.param.name); });

// One rule for every number: plain decimal, a sign allowed, leading zeros
// allowed, at most 40 characters; --help wins wherever it stands.
struct AcceptedArguments {
    const char* name;
    const char* args;
    int slider;  // -1: the help text
    friend std::ostream& operator<<(std::ostream& out, const AcceptedArguments& c) {
        return out << c.args;
    }
};

class OrbitArgumentRuleTest : public ::testing::TestWithParam<AcceptedArguments> {};

// A negative slider in the table stands for a run that must print the help. The other rows need
// --json among their arguments, because the slider's value is read back from the JSON.
TEST_P(OrbitArgumentRuleTest, ReadsTheCommandLineByOneRule) {
    const AcceptedArguments c = GetParam();
    const Output o = RunOrbit(c.args);
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    if (c.slider < 0) {
        // rfind from position 0 can match only at the very start, so the help must begin with
        // these words.
        EXPECT_EQ(o.out.rfind("usage: helixar-orbit", 0), 0u) << o.out;
    } else {
        EXPECT_EQ(nlohmann::json::parse(o.out)["slider"], c.slider);
    }
}

// 010 has to come out as 10, where an octal reading would give 8. The help rows show it winning
// over an unknown option on either side, over a value out of range, and even in the place where
// --slider expects its value.
INSTANTIATE_TEST_SUITE_P(
    Arguments, OrbitArgumentRuleTest,
    ::testing::Values(AcceptedArguments{"plusSign", "--json --slider +5", 5},
                      AcceptedArguments{"minusZero", "--json --slider -0", 0},
                      AcceptedArguments{"leadingZeroIsDecimal", "--json --slider 010", 10},
                      AcceptedArguments{"fortyCharacters",
                                        "--json --slider=0000000000000000000000000000000000000005", 5},
                      AcceptedArguments{"helpAlone", "--help", -1},
                      AcceptedArguments{"helpBeforeUnknown", "--help --bogus", -1},
                      AcceptedArguments{"helpAfterUnknown", "--bogus --help", -1},
                      AcceptedArguments{"helpAfterBadValue", "--slider 99 -h", -1},
                      AcceptedArguments{"helpWhereAValueIsDue", "--slider --help", -1}),
    [](const auto& info) { return std::string(info.param.name); });

// Arguments no terminal should see raw: each must come back as one inert line.
struct HostileArgument {
    const char* name;
    // A std::string and not a pointer, because the long case is built when the table is made, from
    // 200 letters and one more byte.
    std::string arg;
    const char* shown;  // how the message writes it
    // Prints the name, since printing the argument would put its raw control bytes into the test's
    // own log.
    friend std::ostream& operator<<(std::ostream& out, const HostileArgument& c) {
        return out << c.name;
    }
};

class OrbitQuotingTest : public ::testing::TestWithParam<HostileArgument> {};

// Each argument is tried alone and as the slider's value, two places where the message has to
// quote it. The vector overload of RunOrbit passes the bytes on without splitting them.
TEST_P(OrbitQuotingTest, MessageIsOneInertLine) {
    const HostileArgument c = GetParam();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{c.arg}, std::vector<std::string>{"--slider", c.arg}}) {
        const Output o = RunOrbit(args);
        EXPECT_EQ(o.status, 2);
        // An empty text must stop the test here, because size() - 1 below would wrap round.
        ASSERT_TRUE(IsOneLine(o.err)) << o.err;
        for (const char ch : o.err.substr(0, o.err.size() - 1)) {
            const auto byte = static_cast<unsigned char>(ch);
            // Only printable ASCII passes, 0x20 to 0x7e. The final line break was cut off above
            // because it would fail this. The unsigned byte matters where char is signed, as 0x9b
            // would otherwise be negative and print as such.
            EXPECT_TRUE(byte >= 0x20 && byte < 0x7f) << "byte " << int(byte) << " in " << o.err;
        }
        EXPECT_NE(o.err.find(c.shown), std::string::npos) << o.err;
    }
}

// Some literals are split because a hex escape takes in every hex digit that follows: "\x9b31m" in
// one piece would read 9b31 as a single number. The doubled backslashes in the expected texts
// stand for one printed backslash each. In the long case the count is 200 letters plus the escape
// byte, 201.
INSTANTIATE_TEST_SUITE_P(
    Arguments, OrbitQuotingTest,
    ::testing::Values(HostileArgument{"newline", "a\nb", "'a\\nb'"},
                      HostileArgument{"terminalEscape", "\x1b[2J\x1b]0;owned\x07",
                                      "'\\x1b[2J\\x1b]0;owned\\x07'"},
                      HostileArgument{"eightBitControl",
                                      "\xc2\x9b"
                                      "31m",
                                      "'\\xc2\\x9b31m'"},
                      HostileArgument{"notUtf8", "\xff\xfe", "'\\xff\\xfe'"},
                      HostileArgument{"directionOverride",
                                      "\xe2\x80\xae"
                                      "5",
                                      "'\\xe2\\x80\\xae5'"},
                      HostileArgument{"quoteAndBackslash", "it's\\", "'it\\'s\\\\'"},
                      // shown in part, with the whole length said
                      HostileArgument{"long", std::string(200, 'x') + "\x1b", "(201 bytes, cut short)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the quoting test: the two bytes of the letter ü are outside ASCII, yet they
// must appear unchanged. Escaping whatever is not ASCII would pass the test above and fail here.
TEST(OrbitTool, PlainUnicodeIsShownAsTyped) {
    const Output o = RunOrbit(std::vector<std::string>{"--slider", "f\xc3\xbcnf"});
    EXPECT_NE(o.err.find("'f\xc3\xbcnf'"), std::string::npos) << o.err;
}

// A failed write to standard output is a failed run.
struct WriteFailure {
    const char* name;
    const char* args;
    Stdout where;
    // The errno value whose strerror text must end the message.
    int error;
    friend std::ostream& operator<<(std::ostream& out, const WriteFailure& c) { return out << c.name; }
};

class OrbitWriteErrorTest : public ::testing::TestWithParam<WriteFailure> {};

// Status 1 sets a failed write apart from refused arguments, which give 2. The whole error text is
// compared, so a message printed twice fails as well.
TEST_P(OrbitWriteErrorTest, SaysSoOnceAndFails) {
    const WriteFailure c = GetParam();
    const Output o = RunOrbit(c.args, c.where);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err,
              std::string("helixar-orbit: cannot write the output: ") + std::strerror(c.error) + "\n");
}

// The short outputs matter as much as the CSV: they can sit in a buffer until the tool finishes,
// and the failure then appears only when that buffer is flushed. For the file-size row RunOrbit
// sets the limit but does not ignore the signal. A tool killed by it would show a status above 128
// and not 1.
INSTANTIATE_TEST_SUITE_P(
    Outputs, OrbitWriteErrorTest,
    ::testing::Values(WriteFailure{"csvToFullDisk", "--csv", Stdout::DevFull, ENOSPC},
                      WriteFailure{"jsonToFullDisk", "--json", Stdout::DevFull, ENOSPC},
                      WriteFailure{"reportToFullDisk", "", Stdout::DevFull, ENOSPC},
                      WriteFailure{"helpToFullDisk", "--help", Stdout::DevFull, ENOSPC},
                      WriteFailure{"csvToClosedStdout", "--csv", Stdout::Closed, EBADF},
                      WriteFailure{"reportToClosedStdout", "--slider 10", Stdout::Closed, EBADF},
                      WriteFailure{"helpToClosedStdout", "--help", Stdout::Closed, EBADF},
                      // The CSV is far larger than a pipe holds, so the write meets the closed end.
                      WriteFailure{"csvToGoneReader", "--csv --slider 10", Stdout::ReaderGone, EPIPE},
                      // The system would end the tool with SIGXFSZ at the limit.
                      WriteFailure{"csvPastTheFileSizeLimit", "--csv", Stdout::PastFileSizeLimit, EFBIG}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace helixar

// Runs the built helixar-orbit as a user would and reads what it prints.

#include "accelerator.h"
#include "trajectory.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace helixar {
namespace {

struct Output {
    int status = -1;
    std::string out;
    std::string err;
};

Output RunOrbit(const std::string& args) {
    char errPath[] = "/tmp/helixar-orbit-err-XXXXXX";
    const int fd = mkstemp(errPath);
    EXPECT_GE(fd, 0);
    close(fd);
    const std::string command = std::string(HELIXAR_ORBIT) + " " + args + " 2>" + errPath;
    Output o;
    FILE* pipe = popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr);
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) o.out.append(buffer, n);
    const int raw = pclose(pipe);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream errFile(errPath);
    std::stringstream errText;
    errText << errFile.rdbuf();
    o.err = errText.str();
    std::remove(errPath);
    return o;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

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
    for (const std::string& line : Lines(o.out))
        if (!line.empty() && std::isdigit(static_cast<unsigned char>(line[0])))
            numbers.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
}

class OrbitJsonTest : public ::testing::TestWithParam<int> {};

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

TEST(OrbitTool, JsonPinsTheStrongestFieldFigures) {
    const nlohmann::json j = nlohmann::json::parse(RunOrbit("--json --slider=10").out);
    EXPECT_EQ(j["steps"], 28571);
    EXPECT_EQ(j["runs"].front()["steps"], 290);
    EXPECT_EQ(j["runs"].back()["region"], "outside");
    EXPECT_EQ(j["runs"].back()["steps"], 208);
    EXPECT_NEAR(j["final"]["speed"].get<double>(), 5.484e6, 0.0005e6);
}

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
    ASSERT_EQ(lines.size(), states.size() + 1);
    EXPECT_EQ(lines[0], "step,region,x,y,vx,vy");
    for (std::size_t i = 0; i < states.size(); ++i) {
        char region[16] = {};
        int step = 0;
        char rest[256] = {};
        ASSERT_EQ(std::sscanf(lines[i + 1].c_str(), "%d,%15[a-z],%255s", &step, region, rest), 3);
        float x, y, vx, vy;
        ASSERT_EQ(std::sscanf(rest, "%g,%g,%g,%g", &x, &y, &vx, &vy), 4) << lines[i + 1];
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
    const char* named;  // what the message must mention
    friend std::ostream& operator<<(std::ostream& out, const BadArguments& c) { return out << c.args; }
};

class OrbitBadInputTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(OrbitBadInputTest, RefusesWithOneLineAndStatus2) {
    const BadArguments c = GetParam();
    const Output o = RunOrbit(c.args);
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.out, "");
    const std::vector<std::string> lines = Lines(o.err);
    ASSERT_EQ(lines.size(), 1u) << o.err;
    EXPECT_NE(lines[0].find(c.named), std::string::npos) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Arguments, OrbitBadInputTest,
                         ::testing::Values(BadArguments{"tooLarge", "--slider 11", "0 to 10"},
                                           BadArguments{"negative", "--slider -1", "0 to 10"},
                                           BadArguments{"fraction", "--slider 2.5", "0 to 10"},
                                           BadArguments{"notANumber", "--slider five", "0 to 10"},
                                           BadArguments{"missingValue", "--slider", "0 to 10"},
                                           BadArguments{"unknownOption", "--fast", "--fast"},
                                           BadArguments{"bothFormats", "--json --csv", "--csv"},
                                           BadArguments{"extraArgument", "--slider 3 4", "'4'"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OrbitTool, HelpPrintsUsage) {
    const Output o = RunOrbit("--help");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out.rfind("usage: helixar-orbit", 0), 0u);
}

}  // namespace
}  // namespace helixar

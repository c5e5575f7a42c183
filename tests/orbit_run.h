#pragma once

// Runs the built helixar-orbit as a user would and reads what it prints.

#include <string>
#include <string_view>
#include <vector>

namespace helixar {

struct Output {
    int status = -1;
    std::string out;
    std::string err;
};

// Where the tool's standard output goes. PastFileSizeLimit: a file, with the
// process's file-size limit (RLIMIT_FSIZE) at 16 KiB for every file it writes.
enum class Stdout { Captured, DevFull, Closed, ReaderGone, PastFileSizeLimit };

// Runs the tool with these arguments exactly as given, no shell between.
Output RunOrbit(const std::vector<std::string>& args, Stdout where = Stdout::Captured);

// For arguments that hold no space.
Output RunOrbit(const std::string& args, Stdout where = Stdout::Captured);

// Text that ends in its only line break.
bool IsOneLine(const std::string& text);

// The run was refused: status 2, nothing on standard output and one line on
// standard error that says this.
void ExpectRefused(const Output& o, std::string_view says);

}  // namespace helixar

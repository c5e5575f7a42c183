#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace helixar::orbit {

enum class Format { Report, Json, Csv };

struct Options {
    int slider = 0;
    Format format = Format::Report;
};

// A refused command line; the message is one line, with what the user typed
// quoted by Quoted().
struct UsageError {
    std::string message;
};

extern const char* const kUsage;

// Returns the options, or nullopt when the help was asked for; throws
// UsageError when the command line is refused.
std::optional<Options> ParseArguments(int argc, const char* const* argv);

// What the user typed, between single quotes, with every byte that could end
// the line or drive a terminal written as an escape, and cut short when long.
std::string Quoted(std::string_view text);

inline constexpr std::size_t kMaxNumberLength = 40;

// A whole number from min to max in plain decimal: an optional sign, digits
// (leading zeros are fine), at most kMaxNumberLength characters in all.
std::optional<int> ParseWholeNumber(std::string_view text, int min, int max);

}  // namespace helixar::orbit

#pragma once

#include "cyclotron.h"
#include "particles.h"

#include <optional>
#include <string>
#include <string_view>

namespace helixar::orbit {

enum class Format { Report, Json, Csv };

using Particle = helixar::Particle;

// The command line as given; a number is held as the 32-bit float nearest
// to the decimal typed, rounded once.
struct Options {
    std::optional<int> slider;
    Format format = Format::Report;
    std::optional<float> field;    // T
    std::optional<float> voltage;  // V
    std::optional<float> radius;   // m
    std::optional<float> gap;      // m
    std::optional<float> qm;       // C/kg
    std::optional<Particle> particle;
    std::string svg;  // figure file, none when empty

    // The generator and what flies with it.
    std::optional<Generator> generator;
    std::optional<float> frequency;  // Hz
    std::optional<float> phase;      // degrees
    bool relativistic = false;
    std::optional<FieldProfile> fieldProfile;
    std::optional<FrequencyProgramme> programme;
    std::optional<float> timeLimit;  // s

    // Whether anything but the window's apparatus was asked for.
    bool OwnApparatus() const { return field || voltage || radius || gap || qm || particle; }
    // Whether a real cyclotron flies instead of the window's model: the
    // defaults (a generator that follows the particle, a uniform field, a
    // fixed frequency) change nothing by themselves.
    bool RealCyclotron() const {
        return (generator && *generator != Generator::FollowsParticle) || relativistic ||
               fieldProfile == FieldProfile::Isochronous || programme == FrequencyProgramme::Synchro;
    }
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

// Numbers are plain decimal: an optional sign, digits (leading zeros are
// fine), for a real number a fraction and an exponent, at most
// kMaxNumberLength characters in all.
std::optional<int> ParseWholeNumber(std::string_view text, int min, int max);

enum class RealError { None, NotANumber, TooLong, NotFinite, TooLarge };

// The 32-bit float nearest to the decimal text, rounded once.
RealError ParseReal(std::string_view text, float& value);

}  // namespace helixar::orbit

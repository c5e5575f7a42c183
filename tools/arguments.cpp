#include "arguments.h"

#include "accelerator.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <vector>

namespace helixar::orbit {

const char* const kUsage =
    "usage: helixar-orbit [--slider N] [--json | --csv]\n"
    "\n"
    "Flies the proton from rest until it leaves the escape circle and reports\n"
    "its trajectory, as the Helixar window's run computes it.\n"
    "\n"
    "  --slider N  field slider position, a whole number from 0 (B = 0.10 T)\n"
    "              to 10 (B = 0.20 T); default 0\n"
    "  --json      one JSON object: parameters, region runs and final state\n"
    "  --csv       one row per step: step,region,x,y,vx,vy\n"
    "  --help      show this text\n"
    "\n"
    "An option's value follows it as the next argument or after '='. Numbers\n"
    "are plain decimal, with an optional sign. --help anywhere shows this text.\n";

namespace {

constexpr std::size_t kQuotedLength = 64;  // bytes of an argument shown in a message

void AppendEscape(std::string& out, unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    out += text;
}

// Length of the UTF-8 sequence starting at text[i] and its code point, or
// 0 when the bytes there are not valid UTF-8.
std::size_t Utf8Sequence(std::string_view text, std::size_t i, char32_t& codePoint) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, codePoint = lead & 0x1f, min = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, codePoint = lead & 0x0f, min = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, codePoint = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3f);
    }
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    if (codePoint < min || codePoint > 0x10ffff || surrogate) return 0;
    return length;
}

// C1 controls act on some terminals like ESC; line separators and direction
// overrides would make the message read other than it is.
bool Inert(char32_t c) {
    if (c >= 0x80 && c <= 0x9f) return false;
    if (c == 0x200e || c == 0x200f || c == 0x2028 || c == 0x2029) return false;
    if (c >= 0x202a && c <= 0x202e) return false;
    if (c >= 0x2066 && c <= 0x2069) return false;
    return true;
}

// Every value is taken as text here and read by the rules below, so that
// one rule holds for all of them: CLI11's own conversions would read 010 as
// eight and 0x10 as sixteen.
CLI::Option* AddValueOption(CLI::App& app, const char* name) {
    return app.add_option(name)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

const std::string& OnlyValue(const CLI::Option& option) {
    if (option.results().size() > 1)
        throw UsageError{option.get_name() + " is given more than once; give it once"};
    const std::string& value = option.results().front();
    // A value never starts with "--": "--slider --json" is a forgotten value.
    if (value.starts_with("--"))
        throw UsageError{option.get_name() + " needs a value before " + Quoted(value)};
    return value;
}

std::string LengthNote(std::string_view text) {
    if (text.size() <= kMaxNumberLength) return "";
    return " written in at most " + std::to_string(kMaxNumberLength) + " characters";
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string out = "'";
    const std::size_t shown = std::min(text.size(), kQuotedLength);
    for (std::size_t i = 0; i < shown;) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\'' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7f) {
            AppendEscape(out, c);
        } else if (c >= 0x80) {
            char32_t codePoint = 0;
            const std::size_t length = Utf8Sequence(text, i, codePoint);
            if (length == 0 || i + length > shown || !Inert(codePoint)) {
                AppendEscape(out, c);
            } else {
                out.append(text.substr(i, length));
                i += length;
                continue;
            }
        } else {
            out += char(c);
        }
        ++i;
    }
    out += '\'';
    if (text.size() > shown) out += " (" + std::to_string(text.size()) + " bytes, cut short)";
    return out;
}

std::optional<int> ParseWholeNumber(std::string_view text, int min, int max) {
    if (text.empty() || text.size() > kMaxNumberLength) return std::nullopt;
    const bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    long long value = 0;  // 40 digits do not fit: out of range, as they should be
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{}) return std::nullopt;
    if (negative) value = -value;
    if (value < min || value > max) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<Options> ParseArguments(int argc, const char* const* argv) {
    // --help wins wherever it stands, up to a "--".
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return std::nullopt;
    }

    CLI::App app{"helixar-orbit"};
    app.set_help_flag();
    app.allow_extras(true);
    CLI::Option* slider = AddValueOption(app, "--slider");
    CLI::Option* json = app.add_flag("--json");
    CLI::Option* csv = app.add_flag("--csv");
    // What each option's value must be, for the message when it is missing.
    const std::vector<std::pair<CLI::Option*, const char*>> valued{
        {slider, "a whole number from 0 to 10"}};

    try {
        app.parse(argc, argv);
    } catch (const CLI::ArgumentMismatch&) {
        // Only a missing value gets here, at the last argument; the
        // library's message does not say which option it was in words of ours.
        for (int i = argc - 1; i > 0; --i) {
            const std::string_view arg = argv[i];
            for (const auto& [option, wants] : valued)
                if (arg == option->get_name() || arg == option->get_name() + "=")
                    throw UsageError{option->get_name() + " needs a value, " + wants};
        }
        throw UsageError{"an option needs a value"};
    } catch (const CLI::ParseError& e) {
        throw UsageError{"cannot read the command line (" + Quoted(e.what()) + ")"};
    }

    for (const std::string& extra : app.remaining()) {
        if (extra == "--") continue;
        if (extra.starts_with("-") && extra != "-")
            throw UsageError{"unknown option " + Quoted(extra) +
                             "; accepted: --slider N, --json, --csv, --help"};
        throw UsageError{"unexpected argument " + Quoted(extra) +
                         "; every value goes after its option"};
    }

    Options options;
    if (json->count() > 1 || csv->count() > 1)
        throw UsageError{(json->count() > 1 ? "--json" : "--csv") +
                         std::string(" is given more than once; give it once")};
    if (*json && *csv) throw UsageError{"--json and --csv cannot be used together; choose one"};
    if (*json) options.format = Format::Json;
    if (*csv) options.format = Format::Csv;
    if (*slider) {
        const std::string& text = OnlyValue(*slider);
        const std::optional<int> value = ParseWholeNumber(text, kSliderMin, kSliderMax);
        if (!value)
            throw UsageError{"slider value " + Quoted(text) + " is not a whole number from 0 to 10" +
                             LengthNote(text)};
        options.slider = *value;
    }
    return options;
}

}  // namespace helixar::orbit

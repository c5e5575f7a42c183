/*
 * Turns the tool's command line into an Options value, or throws a UsageError whose text names the
 * option at fault and what it wants. ParseArguments drives the work: it first scans the raw
 * arguments for help and for spellings the library would read differently, then lets CLI11 pair
 * options with their values. The values stay text until ParseWholeNumber, ParseReal or a table of
 * words reads them, so this code sets the number rules. Ranges, and options that depend on the
 * generator, are checked last because they need the stored values. Typed text goes through Quoted
 * on its way into a message.
 */
#include "arguments.h"

#include "accelerator.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <vector>

namespace helixar::orbit {

// The ranges and defaults here are plain text. Nothing ties them to kSliderMin, kSliderMax or the
// ranges the parser checks against, so a change there has to be repeated here.
const char* const kUsage =
    "usage: helixar-orbit [--slider N | --field T] [--voltage V] [--gap m] [--radius m]\n"
    "                     [--qm C/kg | --particle proton|deuteron|alpha]\n"
    "                     [--json | --csv] [--svg FILE]\n"
    "                     [--generator follow|sine|dc] [--frequency HZ] [--phase DEG]\n"
    "                     [--relativistic] [--field-profile uniform|isochronous]\n"
    "                     [--frequency-programme fixed|synchro] [--time-limit S]\n"
    "\n"
    "Flies the particle from rest until it leaves the escape circle and reports\n"
    "its trajectory. Without apparatus options it is the Helixar window's run.\n"
    "\n"
    "  --slider N     field slider position, a whole number from 0 (B = 0.10 T)\n"
    "                 to 10 (B = 0.20 T); default 0\n"
    "  --field T      magnetic flux density in the dees, in tesla\n"
    "  --voltage V    gap voltage in volts; default 5000\n"
    "  --gap m        gap width in metres; default 0.04\n"
    "  --radius m     dee radius in metres; default 0.3\n"
    "  --qm C/kg      the particle's charge-to-mass ratio; default 95659000, the\n"
    "                 window's proton\n"
    "  --particle P   proton, deuteron or alpha, with CODATA 2018 values\n"
    "  --json         one JSON object: parameters, region runs and final state\n"
    "  --csv          one row per step: step,region,x,y,vx,vy\n"
    "  --svg FILE     also write a figure: the orbit, the energy after each gap\n"
    "                 passage and the time of each half-turn\n"
    "\n"
    "A real cyclotron, with the magnetic field in the gap too, flies instead with\n"
    "any of these but their defaults:\n"
    "  --generator G  follow (the default: the field always speeds the particle\n"
    "                 up, the window's model), sine (U*cos(2*pi*f*t + phase), up\n"
    "                 when positive) or dc (a constant U, up)\n"
    "  --frequency HZ the sine generator's frequency, 100000 to 100000000;\n"
    "                 default q*B/(2*pi*m)\n"
    "  --phase DEG    the sine generator's phase at the release, -180 to 180;\n"
    "                 default 0\n"
    "  --relativistic the momentum gamma*m*v under the Lorentz force\n"
    "  --field-profile P\n"
    "                 uniform (the default) or isochronous, B(r) = B*gamma(r)\n"
    "  --frequency-programme P\n"
    "                 fixed (the default) or synchro, the sine generator retuned\n"
    "                 at every passage to q*B/(2*pi*gamma*m)\n"
    "  --time-limit S the flight ends after S seconds inside the dees, 1e-08 to\n"
    "                 0.001; default 0.0001\n"
    "  --help         show this text\n"
    "\n"
    "An option's value follows it as the next argument or after '='. Numbers\n"
    "are plain decimal, with an optional sign and exponent, and are held as the\n"
    "nearest 32-bit float. --help anywhere shows this text.\n";

namespace {

// Counts bytes taken from the argument, not characters written: an escaped byte becomes four
// characters, so up to 256 can stand between the quotes.
constexpr std::size_t kQuotedLength = 64;  // bytes of an argument shown in a message

// The parameter is unsigned so that it reaches %02x as 0 to 255 and gives exactly two digits: ESC
// becomes \x1b. That is four characters and the terminator, which fit in text; a negative char
// would print as eight digits.
void AppendEscape(std::string& out, unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    out += text;
}

// Length of the UTF-8 sequence starting at text[i] and its code point, or
// 0 when the bytes there are not valid UTF-8.
std::size_t Utf8Sequence(std::string_view text, std::size_t i, char32_t& codePoint) {
    // Plain char may be signed, and the comparisons with 0xc2 and above would then fail for every
    // byte from 0x80 up.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    char32_t min = 0;
    // The lead byte fixes the length, the bits it contributes and the smallest code point that
    // length may carry. 0x80 to 0xbf are continuation bytes, 0xc0 and 0xc1 could only begin
    // overlong forms, and leads above 0xf4 would pass 0x10ffff, so all of these fall through to
    // the 0 below.
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2, codePoint = lead & 0x1f, min = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3, codePoint = lead & 0x0f, min = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4, codePoint = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    // Has to come before the loop, which reads up to text[i + length - 1].
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xc0) != 0x80) return 0;
        // Each continuation byte adds six bits: for c3 a9 the lead leaves 3, and 3 << 6 | 0x29
        // gives 0xe9.
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3f);
    }
    const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
    // min rejects overlong forms that the lead byte alone does not reveal: e0 80 af decodes to
    // 0x2f, which is below 0x800.
    if (codePoint < min || codePoint > 0x10ffff || surrogate) return 0;
    return length;
}

// C1 controls act on some terminals like ESC; line separators and direction
// overrides would make the message read other than it is.
bool Inert(char32_t c) {
    // The tests that follow cover the C1 controls, the left-to-right and right-to-left marks with
    // the line and paragraph separators, the embeddings and overrides, and the isolates. The ASCII
    // controls are not tested here because Quoted deals with them before it decodes anything.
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
    // TakeAll keeps every value of a repeated option instead of letting the library refuse it, so
    // that OnlyValue can count them and word the message itself.
    return app.add_option(name)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

// Call this only for an option that was given, since front() needs at least one result. The string
// returned belongs to the option, so the reference must not outlive the CLI::App that owns it.
const std::string& OnlyValue(const CLI::Option& option) {
    if (option.results().size() > 1)
        throw UsageError{option.get_name() + " is given more than once; give it once"};
    const std::string& value = option.results().front();
    // A value never starts with "--": "--slider --json" is a forgotten value.
    if (value.starts_with("--"))
        throw UsageError{option.get_name() + " needs a value before " + Quoted(value)};
    return value;
}

// Empty when the length is not the problem, so callers can append it to a message without testing
// first.
std::string LengthNote(std::string_view text) {
    if (text.size() <= kMaxNumberLength) return "";
    return " written in at most " + std::to_string(kMaxNumberLength) + " characters";
}

}  // namespace

// Each turn of the loop either writes one byte, escaped where needed, or copies one whole UTF-8
// sequence. The quote and the backslash are escaped as well, so a typed quote cannot look like the
// closing one and a typed \n cannot look like a line break: it's comes out as 'it\'s'.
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
            // Utf8Sequence sees the whole text, so a sequence that runs past the cut still counts
            // as valid there: three bytes starting at byte 63 end at 66, beyond 64, and must not
            // be copied. Only the first byte is escaped in this turn; the continuation bytes come
            // round on their own, fail as lead bytes and are escaped too.
            if (length == 0 || i + length > shown || !Inert(codePoint)) {
                AppendEscape(out, c);
            } else {
                out.append(text.substr(i, length));
                i += length;
                // i already stands after the sequence, so the ++i at the end of the loop must be
                // skipped or the next byte would be lost.
                continue;
            }
        } else {
            out += char(c);
        }
        ++i;
    }
    out += '\'';
    // The count is that of the full argument: one of 70 bytes shows its first 64 and then "(70
    // bytes, cut short)".
    if (text.size() > shown) out += " (" + std::to_string(text.size()) + " bytes, cut short)";
    return out;
}

// Gives nothing for text that is empty, too long, not all digits after one optional sign, or
// outside min to max, both ends included. The sign is taken off by hand because from_chars does
// not accept '+'; a second sign then fails the digit test. Leading zeros are harmless: 010 is ten.
std::optional<int> ParseWholeNumber(std::string_view text, int min, int max) {
    if (text.empty() || text.size() > kMaxNumberLength) return std::nullopt;
    const bool negative = text.front() == '-';
    if (text.front() == '+' || text.front() == '-') text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    long long value = 0;  // 40 digits do not fit: out of range, as they should be
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{}) return std::nullopt;
    // The digits alone gave a value from 0 up, so negating it cannot overflow. Once it lies
    // between two ints, the narrowing below loses nothing.
    if (negative) value = -value;
    if (value < min || value > max) return std::nullopt;
    return static_cast<int>(value);
}

// Checks the whole text against the grammar before converting, because from_chars stops quietly at
// the first character it cannot use and would take 0.2T as 0.2. value is written only when the
// result is RealError::None; a zero or negative number is no error here and is left to the caller.
RealError ParseReal(std::string_view text, float& value) {
    if (text.size() > kMaxNumberLength) return RealError::TooLong;
    std::string_view body = text;
    const bool negative = !body.empty() && body.front() == '-';
    if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
    std::string lower;
    // Setting bit 0x20 lowers ASCII letters, so INF and NaN match as well. Only the first three
    // characters count, which lets "infinity" give the same answer as "inf".
    for (const char c : body.substr(0, 3)) lower += char(c | 0x20);
    if (lower == "inf" || lower == "nan") return RealError::NotFinite;

    // digits [. digits] [e [sign] digits], with a digit before or after the point
    std::size_t i = 0;
    // Moves the shared position i past a run of digits and returns how many there were. For 12.5e3
    // the three calls give 2, 1 and 1.
    const auto digits = [&] {
        const std::size_t start = i;
        while (i < body.size() && body[i] >= '0' && body[i] <= '9') ++i;
        return i - start;
    };
    std::size_t mantissaDigits = digits();
    if (i < body.size() && body[i] == '.') {
        ++i;
        mantissaDigits += digits();
    }
    // Counting both sides of the point together accepts "5." and ".5" but refuses "." alone, and
    // empty text too.
    if (mantissaDigits == 0) return RealError::NotANumber;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) ++i;
        // Without this, "1e" or "1e+" would pass as 1, since from_chars leaves an incomplete
        // exponent unread.
        if (digits() == 0) return RealError::NotANumber;
    }
    if (i != body.size()) return RealError::NotANumber;

    // from_chars rounds once, straight to float; it knows no '+'.
    const char* first = body.data();
    const char* last = body.data() + body.size();
    float magnitude = 0;
    const auto [end, ec] = std::from_chars(first, last, magnitude);
    // from_chars gives the same code for too large and too small and leaves magnitude alone.
    // Reading the text again as a double tells them apart by which side of 1 it falls: 1e39 is too
    // large, 1e-60 becomes 0. Numbers beyond a double's range also land on the right side, as
    // infinity or as nearly 0.
    if (ec == std::errc::result_out_of_range) {
        // Beyond the largest float, or below the smallest, where it rounds to 0.
        // strtod reads the C locale's point, which the tool keeps for numbers.
        if (std::fabs(std::strtod(std::string(body).c_str(), nullptr)) >= 1) return RealError::TooLarge;
        // Reported as a success with value 0. The real lambda below turns that into its own
        // "rounds to 0" message, while a phase may be 0.
        magnitude = 0;
    } else if (ec != std::errc{} || end != last) {
        return RealError::NotANumber;
    }
    value = negative ? -magnitude : magnitude;
    return RealError::None;
}

// Returns nothing when help is asked for and throws UsageError at the first problem it finds.
// Options come back only when the whole command line was accepted, so a caller never sees a
// half-read set.
std::optional<Options> ParseArguments(int argc, const char* const* argv) {
    // --help wins wherever it stands, up to a "--".
    for (int i = 1; i < argc; ++i) {
        // This scan runs before anything is checked, so "--slider 99 --help" shows the help rather
        // than an error about 99.
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return std::nullopt;
    }

    CLI::App app{"helixar-orbit"};
    // Called without a name, this removes the library's own help flag, as help was handled above.
    // With extras allowed, unknown arguments collect in remaining() instead of raising a library
    // error, and are worded below.
    app.set_help_flag();
    app.allow_extras(true);
    CLI::Option* slider = AddValueOption(app, "--slider");
    CLI::Option* field = AddValueOption(app, "--field");
    CLI::Option* voltage = AddValueOption(app, "--voltage");
    CLI::Option* gap = AddValueOption(app, "--gap");
    CLI::Option* radius = AddValueOption(app, "--radius");
    CLI::Option* qm = AddValueOption(app, "--qm");
    CLI::Option* particle = AddValueOption(app, "--particle");
    CLI::Option* svg = AddValueOption(app, "--svg");
    CLI::Option* generator = AddValueOption(app, "--generator");
    CLI::Option* frequency = AddValueOption(app, "--frequency");
    CLI::Option* phase = AddValueOption(app, "--phase");
    CLI::Option* profile = AddValueOption(app, "--field-profile");
    CLI::Option* programme = AddValueOption(app, "--frequency-programme");
    CLI::Option* timeLimit = AddValueOption(app, "--time-limit");
    CLI::Option* json = app.add_flag("--json");
    CLI::Option* csv = app.add_flag("--csv");
    CLI::Option* relativistic = app.add_flag("--relativistic");
    // What each option's value must be, for the message when it is missing.
    const std::vector<std::pair<CLI::Option*, const char*>> valued{
        {slider, "a whole number from 0 to 10"}, {field, "the flux density in tesla"},
        {voltage, "the gap voltage in volts"},   {gap, "the gap width in metres"},
        {radius, "the dee radius in metres"},    {qm, "the charge-to-mass ratio in C/kg"},
        {particle, "proton, deuteron or alpha"}, {svg, "the figure's file name"},
        {generator, "follow, sine or dc"},       {frequency, "the generator's frequency in hertz"},
        {phase, "the generator's phase in degrees"},
        {profile, "uniform or isochronous"},     {programme, "fixed or synchro"},
        {timeLimit, "the flight's time limit in seconds"}};

    // The library reads "--json=false" as the flag turned off and "--field= 0.2"
    // as "--field 0.2"; neither is what was typed.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") break;
        for (const CLI::Option* flag : {json, csv, relativistic})
            if (arg.starts_with(flag->get_name() + "="))
                throw UsageError{flag->get_name() + " takes no value (given as " + Quoted(arg) +
                                 "); write " + flag->get_name() + " alone"};
        // "--field= 0.2" arrives as two arguments, the first ending at the '='. An exact match
        // catches it, while --field=0.2 goes on to the library.
        for (const auto& [option, wants] : valued)
            if (arg == option->get_name() + "=")
                throw UsageError{option->get_name() + " needs a value after '=', " + wants};
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ArgumentMismatch&) {
        // Only a missing value gets here, at the last argument; the
        // library's message does not say which option it was in words of ours.
        for (int i = argc - 1; i > 0; --i) {
            // Going backwards finds the last option name on the line, the one left without its
            // value: for "--gap 0.04 --voltage" that is --voltage.
            const std::string_view arg = argv[i];
            for (const auto& [option, wants] : valued)
                if (arg == option->get_name())
                    throw UsageError{option->get_name() + " needs a value, " + wants};
        }
        throw UsageError{"an option needs a value"};
    } catch (const CLI::ParseError& e) {
        // ArgumentMismatch derives from ParseError, so this handler has to stay second or it would
        // take the missing values as well.
        throw UsageError{"cannot read the command line (" + Quoted(e.what()) + ")"};
    }

    // Leftovers are reported before values are read, so a misspelt option is named ahead of a bad
    // number elsewhere on the line. A single "-" counts as a stray argument, not as an option.
    for (const std::string& extra : app.remaining()) {
        if (extra == "--") continue;
        if (extra.starts_with("-") && extra != "-")
            throw UsageError{"unknown option " + Quoted(extra) + "; see --help"};
        throw UsageError{"unexpected argument " + Quoted(extra) + "; every value goes after its option"};
    }

    for (const CLI::Option* flag : {json, csv, relativistic})
        if (flag->count() > 1)
            throw UsageError{flag->get_name() + " is given more than once; give it once"};
    // An option converts to true when it was given, whatever its value. "--slider 0 --field 0.1"
    // is therefore refused although both ask for 0.10 T.
    const auto exclusive = [](const CLI::Option* a, const CLI::Option* b, const char* why) {
        if (*a && *b)
            throw UsageError{a->get_name() + " and " + b->get_name() + " cannot be used together; " +
                             why};
    };
    exclusive(json, csv, "choose one");
    exclusive(slider, field, "both set the field");
    exclusive(qm, particle, "both set the particle");

    Options options;
    if (*json) options.format = Format::Json;
    if (*csv) options.format = Format::Csv;
    if (*slider) {
        const std::string& text = OnlyValue(*slider);
        // The message below and the list of wanted values above spell out "0 to 10", so they have
        // to change together with kSliderMin and kSliderMax.
        const std::optional<int> value = ParseWholeNumber(text, kSliderMin, kSliderMax);
        if (!value)
            throw UsageError{"slider value " + Quoted(text) + " is not a whole number from 0 to 10" +
                             LengthNote(text)};
        options.slider = *value;
    }
    // For settings that must be greater than 0. An option that was not given leaves value empty,
    // and later checks rely on that to tell a typed setting from a default.
    const auto real = [](const CLI::Option* option, std::optional<float>& value) {
        if (!*option) return;
        const std::string& text = OnlyValue(*option);
        float number = 0;
        const std::string what = option->get_name() + " value " + Quoted(text);
        switch (ParseReal(text, number)) {
        case RealError::None: {
            if (number > 0) {
                value = number;
                return;
            }
            // Not zero as typed, yet zero as a float: too small to hold.
            const std::string_view mantissa = std::string_view(text).substr(0, text.find_first_of("eE"));
            // The exponent is cut off first so that its digits do not count: 1e-60 has the
            // mantissa 1 and was rounded away, while 0e5 is zero as typed. Negative input always
            // gets the plainer message.
            if (mantissa.find_first_of("123456789") != std::string::npos && !text.starts_with("-"))
                throw UsageError{what + " rounds to 0 as a 32-bit float; it must be greater than 0"};
            throw UsageError{what + " must be greater than 0"};
        }
        case RealError::NotANumber: throw UsageError{what + " is not a decimal number"};
        case RealError::TooLong: throw UsageError{what + " is not a decimal number" + LengthNote(text)};
        case RealError::NotFinite: throw UsageError{what + " is not a finite number"};
        case RealError::TooLarge: throw UsageError{what + " is too large for a 32-bit float"};
        }
    };
    real(field, options.field);
    real(voltage, options.voltage);
    real(gap, options.gap);
    real(radius, options.radius);
    real(qm, options.qm);
    if (*particle) {
        const std::string& name = OnlyValue(*particle);
        if (name == "proton")
            options.particle = Particle::Proton;
        else if (name == "deuteron")
            options.particle = Particle::Deuteron;
        else if (name == "alpha")
            options.particle = Particle::Alpha;
        else
            throw UsageError{"particle " + Quoted(name) + " is not proton, deuteron or alpha"};
    }
    if (*svg) {
        options.svg = OnlyValue(*svg);
        // The earlier check for '=' catches only "--svg="; an empty argument standing by itself
        // after --svg is refused here.
        if (options.svg.empty()) throw UsageError{"--svg needs a value, the figure's file name"};
    }

    // Each choice's words beside what they choose.
    const auto choice = [](const CLI::Option* option, const auto& words, auto& value, const char* wants) {
        // An option that was not given keeps the default from Options. Words must match exactly,
        // capitals included, and wants repeats the table in prose, so a new word has to be added
        // to both.
        if (!*option) return;
        const std::string& word = OnlyValue(*option);
        for (const auto& [text, meaning] : words)
            if (word == text) {
                value = meaning;
                return;
            }
        throw UsageError{option->get_name() + " value " + Quoted(word) + " is not " + wants};
    };
    // The list's type is written out because a bare braced list cannot be deduced for an auto
    // parameter. The table lasts only for the call, which is enough since choice copies the
    // meaning out.
    choice(generator,
           std::initializer_list<std::pair<const char*, Generator>>{
               {"follow", Generator::FollowsParticle}, {"sine", Generator::Sinusoidal}, {"dc", Generator::Direct}},
           options.generator, "follow, sine or dc");
    choice(profile,
           std::initializer_list<std::pair<const char*, FieldProfile>>{
               {"uniform", FieldProfile::Uniform}, {"isochronous", FieldProfile::Isochronous}},
           options.fieldProfile, "uniform or isochronous");
    choice(programme,
           std::initializer_list<std::pair<const char*, FrequencyProgramme>>{
               {"fixed", FrequencyProgramme::Fixed}, {"synchro", FrequencyProgramme::Synchro}},
           options.programme, "fixed or synchro");
    options.relativistic = relativistic->count() > 0;
    real(frequency, options.frequency);
    real(timeLimit, options.timeLimit);
    // Read apart from the real lambda because zero and negative phases are valid; ranged sets the
    // limits further down.
    if (*phase) {
        const std::string& text = OnlyValue(*phase);
        float number = 0;
        const std::string what = "--phase value " + Quoted(text);
        switch (ParseReal(text, number)) {
        case RealError::None: options.phase = number; break;
        case RealError::NotANumber: throw UsageError{what + " is not a decimal number"};
        case RealError::TooLong: throw UsageError{what + " is not a decimal number" + LengthNote(text)};
        case RealError::NotFinite: throw UsageError{what + " is not a finite number"};
        case RealError::TooLarge: throw UsageError{what + " is too large for a 32-bit float"};
        }
    }

    // Within what a class's cyclotron could be set to; the numbers are the
    // typed ones, so the range's ends are taken as floats too.
    const auto ranged = [](const CLI::Option* option, const std::optional<float>& value, SettingRange range,
                           const char* unit) {
        // A setting that was not given passes, and both ends are allowed. The cast matters at the
        // ends: the float nearest 0.001 is about 0.00100000005, so a typed 0.001 would fail
        // against 0.001 held as a double.
        if (!value || (*value >= float(range.least) && *value <= float(range.most))) return;
        char ends[64];
        // Nine significant digits print 100000000 in full, where plain %g would turn it into
        // 1e+08.
        std::snprintf(ends, sizeof ends, "%.9g to %.9g %s", range.least, range.most, unit);
        throw UsageError{option->get_name() + " value " + Quoted(OnlyValue(*option)) + " is out of range; give " +
                         ends};
    };
    ranged(frequency, options.frequency, kFrequencyRange, "Hz");
    ranged(phase, options.phase, kPhaseRange, "degrees");
    ranged(timeLimit, options.timeLimit, kTimeLimitRange, "s");

    const bool sine = options.generator == Generator::Sinusoidal;
    // Tests whether the option was typed, not what it was set to, so "--phase 0" without the sine
    // generator is refused even though 0 is the default.
    for (const CLI::Option* tuning : {frequency, phase})
        if (*tuning && !sine)
            throw UsageError{tuning->get_name() + " sets the sine generator; add --generator sine"};
    // Here the value decides instead: "--frequency-programme fixed" passes with every generator,
    // because it asks for nothing beyond the default.
    if (options.programme == FrequencyProgramme::Synchro && !sine)
        throw UsageError{"--frequency-programme synchro retunes the sine generator; add --generator sine"};
    if (options.programme == FrequencyProgramme::Synchro && options.fieldProfile == FieldProfile::Isochronous)
        throw UsageError{
            "--field-profile isochronous and --frequency-programme synchro are two cures for the same "
            "slip; choose one"};
    // Has to follow all the choices above, since RealCyclotron() is asked of the options they fill
    // in.
    if (options.timeLimit && !options.RealCyclotron())
        throw UsageError{
            "--time-limit bounds a real cyclotron's flight; add --generator sine or dc, "
            "--relativistic or a cure"};
    return options;
}

}  // namespace helixar::orbit

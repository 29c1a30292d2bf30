/*
 * Turns argv into LaunchOptions by looking each argument up in one table, kFlags, which also
 * supplies the help text. A row names the option field to write through a pointer to member, so
 * another on/off or text flag needs only its field and a row. Parsing stops at the first error.
 */
#include "engine/core/CommandLine.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace engine {

namespace {
enum class Kind { Flag, Text, Seconds };

struct FlagSpec {
    const char* name;
    Kind kind;
    const char* help;
    // parse writes through these pointers without a null test, so a Flag row must name a field
    // here and a Text row must name one in text. A Seconds row needs neither.
    bool LaunchOptions::*flag = nullptr;
    std::string LaunchOptions::*text = nullptr;
};

const std::array kFlags{
    FlagSpec{"--headless", Kind::Flag, "null renderer, dummy audio, no window", &LaunchOptions::headless},
    FlagSpec{"--virtual-time", Kind::Flag, "each frame advances 1/60 s of game time, as fast as possible",
             &LaunchOptions::virtualTime},
    FlagSpec{"--quit-after", Kind::Seconds, "SECONDS  exit 0 after that much game time"},
    FlagSpec{"--dump-scene", Kind::Text, "FILE  on exit, write the running scene as JSON", nullptr,
             &LaunchOptions::dumpScene},
    FlagSpec{"--screenshot", Kind::Text, "FILE  on exit, write the last frame as PNG", nullptr,
             &LaunchOptions::screenshot},
    FlagSpec{"--screenshot-only", Kind::Flag, "with --screenshot: frames are computed but only the last is drawn",
             &LaunchOptions::screenshotOnly},
    FlagSpec{"--data-dir", Kind::Text, "DIR  the writable folder", nullptr, &LaunchOptions::dataDir},
    FlagSpec{"--config", Kind::Text, "FILE  the settings file", nullptr, &LaunchOptions::config},
    FlagSpec{"--input", Kind::Text, "FILE  timed input, one JSON object a line", nullptr, &LaunchOptions::input},
    FlagSpec{"--art-dir", Kind::Text, "DIR  the stand-in art, searched after res", nullptr, &LaunchOptions::artDir},
    FlagSpec{"--show-missing", Kind::Flag, "outline missing images with their file name",
             &LaunchOptions::showMissing},
    FlagSpec{"--engine-demo", Kind::Flag, "show the engine's demo scene", &LaunchOptions::engineDemo},
};
} // namespace

CommandLine::Result CommandLine::parse(int argc, const char* const* argv)
{
    Result result;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const FlagSpec* spec = nullptr;
        for (const auto& f : kFlags)
            if (arg == f.name)
                spec = &f;
        if (!spec) {
            result.error = "unknown flag: " + arg;
            return result;
        }
        if (spec->kind == Kind::Flag) {
            result.options.*(spec->flag) = true;
            continue;
        }
        if (i + 1 >= argc) {
            result.error = arg + " needs a value";
            return result;
        }
        // The next argument is taken whatever it looks like: in "--config --headless" the second
        // word is the file name. A flag given twice keeps its last value.
        const std::string value = argv[++i];
        if (spec->kind == Kind::Text) {
            result.options.*(spec->text) = value;
            continue;
        }
        char* end = nullptr;
        const double seconds = std::strtod(value.c_str(), &end);
        // strtod stops at the first character it cannot use, so "1.5s" leaves end on the s and is
        // refused. It also accepts inf and nan, hence isfinite. An empty value needs its own test
        // because end then sits on the terminator.
        if (value.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0) {
            result.error = arg + " needs a number of seconds, not \"" + value + "\"";
            return result;
        }
        result.options.quitAfter = seconds;
    }
    return result;
}

std::string CommandLine::usage(const std::string& program)
{
    std::string text = "usage: " + program + " [flags]\n";
    for (const auto& f : kFlags) {
        text += "  ";
        text += f.name;
        // Help for a valued flag starts with its operand, so one space gives "--quit-after
        // SECONDS".
        text += f.kind == Kind::Flag ? "  " : " ";
        text += f.help;
        text += '\n';
    }
    return text;
}

} // namespace engine

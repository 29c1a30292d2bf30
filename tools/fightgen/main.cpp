// fightgen: writes a generated fight record as JSON.
//   fightgen --seed N --out FILE [--effects FILE] [--skills 1,2,3] [--team N] [--rounds N]
//   fightgen --robustness DIR --seed N      one file per hostile case
//   fightgen --showcase FILE --seed N --skills 1,2,3 [--empty 11,2040]
//                                           every id in turn, as a whole reply carrying the fight
#include "FightGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A path that cannot be opened leaves the stream failed, so the write does nothing and the result
// is false.
bool writeFile(const std::string& path, const fightgen::Json& document)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << document.dump(1) << '\n';
    return static_cast<bool>(out);
}

int usage()
{
    std::fprintf(stderr, "usage: fightgen --seed N --out FILE [--effects FILE] [--skills 1,2,3] [--team N] "
                         "[--rounds N]\n       fightgen --seed N --robustness DIR\n"
                         "       fightgen --seed N --showcase FILE --skills 1,2,3 [--empty 11,2040]\n");
    return 2;
}

// Accepts the text only if all of it is read as a decimal number: "12x" stops at the x and ""
// reads nothing, so both fail.
bool number(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end && *end == '\0' && end != text;
}

// Pieces that are not numbers are dropped without an error: "1,x,3" gives 1 and 3.
std::vector<int> numbers(const char* text)
{
    std::vector<int> out;
    std::stringstream list(text);
    long n = 0;
    for (std::string id; std::getline(list, id, ',');)
        if (number(id.c_str(), n))
            out.push_back(static_cast<int>(n));
    return out;
}

}  // namespace

// Returns 0 on success, 1 when a file cannot be written and 2 for a bad command line. If several
// modes are given, robustness wins over showcase, and showcase over out.
int main(int argc, char** argv)
{
    fightgen::FightOptions options;
    std::string out, effects, robustness, showcase;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Every flag takes a value, so a flag in last place is an error.
        if (i + 1 >= argc)
            return usage();
        const char* value = argv[++i];
        long n = 0;
        // A value that is not a number fails this condition and matches no later flag, so it falls
        // through to usage.
        if (flag == "--seed" && number(value, n))
            options.seed = static_cast<std::uint32_t>(n);
        else if (flag == "--team" && number(value, n))
            options.teamSize = static_cast<int>(n);
        else if (flag == "--rounds" && number(value, n))
            options.roundMax = static_cast<int>(n);
        else if (flag == "--out")
            out = value;
        else if (flag == "--effects")
            effects = value;
        else if (flag == "--robustness")
            robustness = value;
        else if (flag == "--showcase")
            showcase = value;
        else if (flag == "--skills")
            options.skills = numbers(value);
        else if (flag == "--empty")
            options.emptyTargets = numbers(value);
        else
            return usage();
    }
    // The generator takes the options by value, so all flags must be read before this point.
    fightgen::FightGenerator generator(options);
    if (!robustness.empty()) {
        std::filesystem::create_directories(robustness);
        // Each case's name becomes its file name; the first failed write ends the run and leaves
        // the earlier files in place.
        for (const auto& fight : generator.robustness())
            if (!writeFile((std::filesystem::path(robustness) / (fight.name + ".json")).string(), fight.fight))
                return 1;
        return 0;
    }
    if (!showcase.empty())
        return writeFile(showcase, {{"ok", 1}, {"data", fightgen::Json::object()}, {"fight", generator.showcase().fight}})
                   ? 0
                   : 1;
    if (out.empty())
        return usage();
    const auto fight = generator.realistic();
    // Both files come from the same generated fight, so the effect lists match its steps; they are
    // written only after the fight itself succeeded.
    if (!writeFile(out, fight.fight) || (!effects.empty() && !writeFile(effects, fight.effects)))
        return 1;
    return 0;
}

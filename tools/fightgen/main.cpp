// fightgen: writes a generated fight record as JSON.
//   fightgen --seed N --out FILE [--effects FILE] [--skills 1,2,3] [--team N] [--rounds N]
//   fightgen --robustness DIR --seed N      one file per hostile case
#include "FightGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool writeFile(const std::string& path, const fightgen::Json& document)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << document.dump(1) << '\n';
    return static_cast<bool>(out);
}

int usage()
{
    std::fprintf(stderr, "usage: fightgen --seed N --out FILE [--effects FILE] [--skills 1,2,3] [--team N] "
                         "[--rounds N]\n       fightgen --seed N --robustness DIR\n");
    return 2;
}

bool number(const char* text, long& value)
{
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end && *end == '\0' && end != text;
}

}  // namespace

int main(int argc, char** argv)
{
    fightgen::FightOptions options;
    std::string out, effects, robustness;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc)
            return usage();
        const char* value = argv[++i];
        long n = 0;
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
        else if (flag == "--skills") {
            options.skills.clear();
            std::stringstream list(value);
            for (std::string id; std::getline(list, id, ',');)
                if (number(id.c_str(), n))
                    options.skills.push_back(static_cast<int>(n));
        } else {
            return usage();
        }
    }
    fightgen::FightGenerator generator(options);
    if (!robustness.empty()) {
        std::filesystem::create_directories(robustness);
        for (const auto& fight : generator.robustness())
            if (!writeFile((std::filesystem::path(robustness) / (fight.name + ".json")).string(), fight.fight))
                return 1;
        return 0;
    }
    if (out.empty())
        return usage();
    const auto fight = generator.realistic();
    if (!writeFile(out, fight.fight) || (!effects.empty() && !writeFile(effects, fight.effects)))
        return 1;
    return 0;
}

// Entry point of the client: parses the flags and hands over to the engine loop.
#include <cstdio>

#include "engine/core/CommandLine.h"
#include "engine/core/EngineLoop.h"

int main(int argc, char** argv)
{
    const auto parsed = engine::CommandLine::parse(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), engine::CommandLine::usage(argv[0]).c_str());
        return 2;
    }
    engine::EngineLoop loop(parsed.options);
    return loop.run(nullptr);
}

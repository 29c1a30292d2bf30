// Entry point of the client: parses the flags, boots the application and hands
// over to the engine loop.
#include <cstdio>

#include "app/AppBoot.h"
#include "engine/core/CommandLine.h"
#include "engine/core/EngineLoop.h"
#include "engine/core/QuitSignal.h"

int main(int argc, char** argv)
{
    engine::QuitSignal::install();   // before audio or video start can claim SIGTERM and SIGINT
    const auto parsed = engine::CommandLine::parse(argc, argv);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), engine::CommandLine::usage(argv[0]).c_str());
        return 2;
    }
    AppBoot boot(parsed.options, CLIENT_RES_DIR);
    if (!boot.ok()) {
        std::fprintf(stderr, "%s\n", boot.error().c_str());
        return 1;
    }
    engine::EngineLoop loop(parsed.options);
    return loop.run([&boot](engine::Runtime& runtime) { boot.start(runtime); });
}

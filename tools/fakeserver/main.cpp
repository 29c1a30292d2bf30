// The scripted fake server: serves a case set until SIGTERM or SIGINT.
#include "CommandLine.h"
#include "FakeServer.h"

#include <csignal>
#include <cstdio>
#include <iostream>

int main(int argc, char** argv)
{
    using namespace fakeserver;

    FakeServerConfig defaults;
    defaults.casesDir = FAKESERVER_SOURCE_ROOT "/tools/fakeserver/cases/demo";
    defaults.settingsFile = FAKESERVER_SOURCE_ROOT "/res/config/client.json";

    FakeServerConfig config;
    try {
        config = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc), defaults);
    } catch (const std::invalid_argument& e) {
        std::cerr << "fakeserver: " << e.what() << '\n' << CommandLine::usage();
        return 2;
    }

    // Block the stop signals before any thread starts, so that only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    try {
        FakeServer server(config);
        server.start();
        std::printf("listening http=%d socket=%d\n", server.httpPort(), server.socketPort());
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
        server.stop();
    } catch (const std::exception& e) {
        std::cerr << "fakeserver: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

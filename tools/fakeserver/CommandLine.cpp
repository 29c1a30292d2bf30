/*
 * Reads the arguments as flag and value pairs over a config the caller has prefilled, and throws
 * on the first problem.
 */
#include "CommandLine.h"

#include <stdexcept>

namespace fakeserver {
namespace {

int portOf(const std::string& flag, const std::string& text)
{
    size_t used = 0;
    int port = -1;
    try {
        port = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // Comparing used with the length refuses trailing text: "80x" converts to 80 but uses 2 of 3
    // characters. An empty text has matching lengths, yet port is still -1 and fails the range
    // test.
    if (used != text.size() || port < 0 || port > 65535)
        throw std::invalid_argument(flag + " takes a port number from 0 to 65535");
    return port;
}

} // namespace

FakeServerConfig CommandLine::parse(const std::vector<std::string>& args, FakeServerConfig config)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // Each flag needs a value, so a lone last argument is refused before its name is looked
        // at.
        if (i + 1 >= args.size())
            throw std::invalid_argument("unknown flag or missing value: " + flag);
        // Steps past the value so the loop's own increment lands on the next flag. A repeated flag
        // overwrites the earlier value.
        const std::string& value = args[++i];
        if (flag == "--http-port")
            config.httpPort = portOf(flag, value);
        else if (flag == "--socket-port")
            config.socketPort = portOf(flag, value);
        else if (flag == "--cases")
            config.casesDir = value;
        else if (flag == "--settings")
            config.settingsFile = value;
        else if (flag == "--record")
            config.recordFile = value;
        else
            throw std::invalid_argument("unknown flag: " + flag);
    }
    return config;
}

std::string CommandLine::usage()
{
    return "usage: fakeserver [--http-port N] [--socket-port N] [--cases DIR] [--settings FILE] [--record FILE]\n"
           "  0 as a port picks a free one; once both listen, one line reports them:\n"
           "  listening http=PORT socket=PORT\n";
}

} // namespace fakeserver

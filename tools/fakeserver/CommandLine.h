#pragma once

#include "FakeServerConfig.h"

#include <string>
#include <vector>

namespace fakeserver {

// The executable's flags: --http-port N, --socket-port N, --cases DIR, --settings FILE, --record FILE.
class CommandLine {
public:
    // Throws std::invalid_argument with the usage problem. Defaults come from the caller.
    [[nodiscard]] static FakeServerConfig parse(const std::vector<std::string>& args, FakeServerConfig defaults);
    [[nodiscard]] static std::string usage();
};

} // namespace fakeserver

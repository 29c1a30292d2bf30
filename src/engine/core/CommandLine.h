#pragma once
#include <string>

#include "engine/core/LaunchOptions.h"

namespace engine {

// Parses the client's flags. Unknown flags, missing values and bad numbers are errors.
class CommandLine {
public:
    struct Result {
        LaunchOptions options;
        std::string error;                        // empty when the line was good
    };

    [[nodiscard]] static Result parse(int argc, const char* const* argv);
    [[nodiscard]] static std::string usage(const std::string& program);
};

} // namespace engine

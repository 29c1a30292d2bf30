#pragma once

#include <string_view>

namespace platform {

// The one test of what counts as a web address that we may fetch or open:
// an http or https scheme (any letter case), something after "://", and no
// blank or control character anywhere.
class WebAddress {
public:
    [[nodiscard]] static bool isAllowed(std::string_view address);
};

}  // namespace platform

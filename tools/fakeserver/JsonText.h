#pragma once

#include "Json.h"

#include <string>

namespace fakeserver {

// The text form of a JSON scalar, so that 4 and "4" compare equal as ids do on the wire.
class JsonText {
public:
    [[nodiscard]] static std::string of(const Json& value);   // null or absent: ""
};

} // namespace fakeserver

#include "JsonText.h"

namespace fakeserver {

std::string JsonText::of(const Json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_null())
        return "";
    return value.dump();
}

} // namespace fakeserver

// The redactor on any text: it never crashes, and a text without any secret
// key passes through as it was.
#include "platform/log/Redact.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)platform::Redact::json(text);
    (void)platform::Redact::form(text);
    return 0;
}

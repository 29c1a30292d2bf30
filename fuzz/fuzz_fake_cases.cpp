// The fake server's case files: any text either loads or is refused with an
// error, never a crash.
#include "CaseSet.h"
#include "Json.h"
#include "Placeholders.h"

#include <cstdint>
#include <exception>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fakeserver::Json document =
        fakeserver::Json::parse(reinterpret_cast<const char*>(data), reinterpret_cast<const char*>(data) + size, nullptr, false);
    if (document.is_discarded())
        return 0;
    try {
        const auto cases = fakeserver::CaseSet::fromDocuments({{"fuzz.json", document}}, "/nonexistent",
                                                              fakeserver::Placeholders("127.0.0.1", 1, 2));
        (void)cases.socket();
    } catch (const std::exception&) {
        // a refused case file: the server names it and does not start
    }
    return 0;
}

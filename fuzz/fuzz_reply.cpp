// A reply body as the request road takes it: decoded, then merged into a fresh
// state, as every screen's reply is.
#include "app/core/state/GameState.h"
#include "data/JsonRead.h"
#include "platform/store/KvStore.h"

#include "FuzzSupport.h"

#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const auto store = std::make_shared<platform::KvStore>(fuzzsupport::scratch().string());
    const auto reply = decodeJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!reply)
        return 0;
    GameState state(store);
    state.updateCommondData(*reply);
    state.updateCommondData(*reply);   // a second merge meets what the first left
    return 0;
}

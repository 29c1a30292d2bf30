// Push-frame bodies through the socket client's dispatch, as the receive tick
// hands them over: the first byte picks the frame type, the rest is the body.
#include "app/core/AppContext.h"
#include "app/core/socket/SocketMgr.h"
#include "engine/core/Runtime.h"
#include "engine/render/NullRenderer.h"

#include "FuzzSupport.h"

#include <SDL_log.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace {

constexpr std::array kTypes{SocketMgr::PK_ServerAcceptLogin, 6, 24, 52, 99, 105, 110, 130, 151, 1000};

struct World {
    World()
    {
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
        runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::NullRenderer>(), engine::Size{750, 1334});
        platform::Settings settings;
        AppContext::install(std::make_shared<AppContext>(fuzzsupport::scratch().string() + "/", std::move(settings)));
        AppContext::get().attach(*runtime);
    }
    std::unique_ptr<engine::Runtime> runtime;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static World world;
    if (size == 0)
        return 0;
    const int type = kTypes[data[0] % kTypes.size()];
    SocketMgr::getInstance()->exeConctroller(type, std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    return 0;
}

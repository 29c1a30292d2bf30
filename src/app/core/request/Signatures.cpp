#include "app/core/request/Signatures.h"

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "platform/device/Device.h"

std::string getScWithPuid(std::string_view puid)
{
    auto& context = AppContext::get();
    return context.signer().sc(context.device().getOpenUDID(), puid, context.clock().unixSeconds());
}

std::string getAKWithPuid(std::string_view path, std::string_view token)
{
    auto& context = AppContext::get();
    const std::string serverId = readString(readObject(USER_DATA(), "server"), "id");
    return context.signer().ak(token, path, context.clock().unixSeconds(), context.channel().pfid(), serverId);
}

/*
 * Forwards device questions to the context's platform device, looked up anew on each call, and web
 * addresses to its browser. Only the device info is cached; the screen size comes from the running
 * runtime instead.
 */
#include "app/core/channel/DeviceBridge.h"

#include "app/core/AppContext.h"
#include "engine/core/Runtime.h"
#include "platform/browser/Browser.h"
#include "platform/device/Device.h"

#include <algorithm>

namespace {

platform::Device& facts()
{
    return AppContext::get().device();
}

}  // namespace

namespace device {

std::string platform()
{
    return facts().platform();
}

std::string model()
{
    return facts().model();
}

std::string language()
{
    return facts().language();
}

int iss()
{
    return facts().iss();
}

std::string writablePath()
{
    return facts().writablePath();
}

std::string getOpenUDID()
{
    return facts().getOpenUDID();
}

std::string getSubOpenUDID(int first, int last)
{
    const std::string id = getOpenUDID();
    const int size = static_cast<int>(id.size());
    // The range is clamped to the id: for "abcdef", 0 to 3 gives "abc" and 5 to 99 gives "ef". A
    // reversed range or an empty id ends at the test below, before substr could get a bad position
    // or length.
    first = std::max(first, 1);
    last = std::min(last, size);
    if (first > last)
        return {};
    return id.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

bool openURL(const std::string& address)
{
    return AppContext::get().browser().openURL(address);
}

std::string screenSize()
{
    const auto* runtime = engine::Runtime::instance();
    if (!runtime)
        return {};
    const engine::Size frame = runtime->getFrameSize();
    return platform::Device::screenSize(frame.width, frame.height);
}

std::string deviceName()
{
    return facts().deviceName();
}

std::string deviceVersion()
{
    return facts().deviceVersion();
}

Json getDeviceInfo()
{
    // Going through text converts the platform's JSON value to this Json type.
    static const Json info = Json::parse(facts().getDeviceInfo().dump());   // read once and kept
    return info;
}

}  // namespace device

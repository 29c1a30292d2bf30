/*
 * Creates web view nodes through one maker shared by the whole program, after checking the
 * address.
 */
#include "platform/native/WebViews.h"

#include "platform/http/WebAddress.h"
#include "platform/log/Log.h"

namespace platform {

WebViews::Maker& WebViews::maker()
{
    // Built on first use, so it exists whenever setMaker() is called.
    static Maker installed;
    return installed;
}

void WebViews::setMaker(Maker maker)
{
    WebViews::maker() = std::move(maker);
}

std::shared_ptr<engine::Node> WebViews::CreateWebview(const std::string& address)
{
    if (address.empty())
        return nullptr;
    if (!WebAddress::isAllowed(address)) {
        cclog("web view: refused an address that is not http or https");
        return nullptr;
    }
    const Maker& make = maker();
    // Calling an empty std::function would throw, so a missing maker gives null.
    return make ? make(address) : nullptr;
}

}  // namespace platform

#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Node;
}

namespace platform {

// The native web view of a phone build: a node that shows a page at its own
// position and size, removed with it. A build that has one installs its maker;
// the desktop has none. Only http and https addresses ever reach a maker, so a
// page from the server can neither name a local file nor another scheme.
class WebViews {
public:
    using Maker = std::function<std::shared_ptr<engine::Node>(const std::string& address)>;

    static void setMaker(Maker maker);
    // The page's node, or null: no maker (the desktop), or an address that is not http or https.
    [[nodiscard]] static std::shared_ptr<engine::Node> CreateWebview(const std::string& address);

private:
    static Maker& maker();
};

}  // namespace platform

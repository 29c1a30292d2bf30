#pragma once

#include "engine/core/Node.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// `body(self, args...)` while `node` lives, nothing once it is gone: the binding of a
// callback that may outlive its node (a reply, a timer, an event, a dialog's answer),
// with `self` the node as the caller's class:
//     sendRequest(path, weakly(this, [](MyCtrl& self, const Json& reply) { ... }));
// A node not yet owned by a shared pointer is never called.
template <class Self, class Body>
[[nodiscard]] auto weakly(Self* node, Body body)
{
    static_assert(std::is_base_of_v<Node, Self>, "a weak binding is to a node");
    std::weak_ptr<Self> weak = std::static_pointer_cast<Self>(node->weak_from_this().lock());
    return [weak, body = std::move(body)](auto&&... args) {
        if (auto self = weak.lock())
            body(*self, std::forward<decltype(args)>(args)...);
    };
}

} // namespace engine

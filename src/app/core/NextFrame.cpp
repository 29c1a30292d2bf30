#include "app/core/NextFrame.h"

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"

void NextFrame::run(engine::Node& owner, std::function<void()> fn)
{
    auto* runtime = engine::Runtime::instance();
    if (!runtime || !fn)
        return;
    runtime->post([weak = owner.weak_from_this(), fn = std::move(fn)] {
        if (auto alive = weak.lock())
            fn();
    });
}

/*
 * Posts the function to the runtime, bound weakly to its owner; without a runtime or a function
 * nothing is queued.
 */
#include "app/core/NextFrame.h"

#include "engine/core/Node.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakBinding.h"

void NextFrame::run(engine::Node& owner, std::function<void()> fn)
{
    auto* runtime = engine::Runtime::instance();
    if (!runtime || !fn)
        return;
    runtime->post(engine::weakly(&owner, [fn = std::move(fn)](engine::Node&) { fn(); }));
}

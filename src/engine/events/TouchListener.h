#pragma once
#include <functional>
#include <memory>

#include "engine/events/Listener.h"
#include "engine/events/Touch.h"

namespace engine {

// A one-touch listener. `onTouchBegan` claims the touch by returning true; moved,
// ended and cancelled go to claimants only. The swallow flag is read again after
// every callback, so a callback may change who sees the rest of the touch.
class TouchListener : public Listener {
public:
    TouchListener() : Listener(ListenerType::TouchOneByOne) {}
    static std::shared_ptr<TouchListener> create()
    {
        return std::make_shared<TouchListener>();
    }

    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    [[nodiscard]] bool isSwallowTouches() const { return m_swallow; }

    std::function<bool(const Touch&)> onTouchBegan;
    std::function<void(const Touch&)> onTouchMoved;
    std::function<void(const Touch&)> onTouchEnded;
    std::function<void(const Touch&)> onTouchCancelled;

private:
    bool m_swallow = false;
};

} // namespace engine

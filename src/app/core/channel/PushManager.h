#pragma once

#include "data/Json.h"

#include <memory>

namespace engine {
class Runtime;
class NamedEventListener;
}

// The server's list of local notifications (PUSH_DATA): scheduled when the
// app goes to the background, cancelled when the main scene runs.
class PushManager {
public:
    // Registers the background and foreground listeners with the running
    // engine the first time it is asked for there.
    static PushManager& getInstance();

    void init() {}
    void dealloc();   // removes both listeners
    // Hands the notifications to the device, each marked open 1 or 0 by the
    // player's world-boss and exam switches.
    void setPush();
    void cancelPush();

    // PUSH_DATA with `open` set: type 1 (or "1") follows the world-boss switch,
    // type 2 the exam switch, every other entry is open.
    [[nodiscard]] static Json markedEntries(const Json& pushData, bool wordBossOn, bool examOn);

private:
    PushManager() = default;
    void listen();

    engine::Runtime* m_runtime = nullptr;
    std::shared_ptr<engine::NamedEventListener> m_foreground;
    std::shared_ptr<engine::NamedEventListener> m_background;
};

#pragma once

#include "engine/core/Layer.h"

#include <memory>

namespace engine {
class NamedEventListener;
}

// The broadcast ticker: one strip of the server's broadcast lines (`msglist`
// of the player record) scrolling right to left, pass after pass. A refresh
// event ("need_refresh_horn", heard while the view is in the scene) only marks
// the strip for a rebuild at the start of the next pass.
class HornView : public engine::Layer {
public:
    static constexpr float kTextSize = 20;
    static constexpr float kLineGap = 300;
    static constexpr float kNewStripInset = 100;   // a new strip starts this far inside the right edge
    static constexpr float kSecondsPerPixel = 0.01f;

    explicit HornView(engine::Size size);
    [[nodiscard]] const char* className() const override { return "HornView"; }
    void init() override;
    void onEnter() override;
    void onExit() override;

    [[nodiscard]] engine::Node* richTextNode() const { return m_richTextNode.get(); }
    [[nodiscard]] float stripWidth() const { return m_stripWidth; }
    [[nodiscard]] bool isUpdateHornText() const { return m_isUpdateHornText; }

private:
    void startCycle();
    void rebuildStrip();

    engine::Size m_contentSize;
    std::shared_ptr<engine::Node> m_clip;
    std::shared_ptr<engine::Node> m_richTextNode;
    float m_stripWidth = 0;
    bool m_isUpdateHornText = true;
    bool m_idle = false;                          // an empty strip waits for a rebuild instead of passing
    std::shared_ptr<engine::NamedEventListener> m_updateListener;
};

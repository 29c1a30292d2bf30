#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"
#include "quillkit/ui/UIButtonOptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class TouchListener;
class Touch;
}  // namespace engine

// The touch button behind nearly every tappable thing: press feedback (growth
// or a pressed-state node), drag cancel, a clip box for buttons inside
// scrolling lists, long press and the click sound. A click is judged at the
// release only: no drag beyond 15 units, the button and its parent visible and
// enabled; where the finger lifts is not tested again.
class UIButton : public engine::Node {
public:
    using Callback = std::function<void(UIButton& button)>;
    using StillPressedCallback = std::function<void(int state)>;   // 1 when held 0.5 s, 0 when that touch ends

    static constexpr float kDragDistance = 15;
    static constexpr float kPressDuration = 0.1f;
    static constexpr float kStillPressDelay = 0.5f;
    static constexpr int kScaleActionTag = 0x5542;

    // The rect's origin is the position, its size the content size.
    static std::shared_ptr<UIButton> create(const engine::Rect& rect, Callback callback, UIButtonOptions options = {},
                                            StillPressedCallback stillPressed = {});
    // A button exactly the size of the picture, the picture centred in it as
    // bgSprite, anchored at its centre. A missing picture takes `expectedSize`.
    static std::shared_ptr<UIButton> newButton(const std::string& file, Callback callback,
                                               UIButtonOptions options = {}, engine::Size expectedSize = {});
    // The same around a node, which becomes bgSprite.
    static std::shared_ptr<UIButton> newButtonWithNode(std::shared_ptr<engine::Node> node, Callback callback,
                                                       UIButtonOptions options = {});

    UIButton(Callback callback, UIButtonOptions options, StillPressedCallback stillPressed);
    ~UIButton() override;

    void init() override;
    [[nodiscard]] const char* className() const override { return "UIButton"; }
    void onExit() override;

    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    [[nodiscard]] bool isTouchEnabled() const { return m_touchEnabled; }
    void setButtonSouond(bool enabled) { m_buttonSound = enabled; }
    void setNextResponse(bool swallow);         // whether the listener swallows the touches it takes
    void setCallback(Callback callback) { m_callback = std::move(callback); }

    void clearStillPreddHandle();               // cancels the pending long-press timer
    void exeStllPresssHandleCallback(int state);

    [[nodiscard]] bool isRuningAni() const { return m_isRuningAni; }
    [[nodiscard]] bool isStillPressd() const { return m_isStillPressd; }
    [[nodiscard]] bool isDrag() const { return m_isDrag; }
    [[nodiscard]] int getScaleAble() const { return m_scaleAble; }
    [[nodiscard]] const std::shared_ptr<engine::Node>& getSelectdSprite() const { return m_selectdSprite; }
    [[nodiscard]] const std::shared_ptr<engine::TouchListener>& getTouchListener() const
    {
        return m_touchListener;
    }

    float scaleByValue = 1.1f;                  // large buttons (list rows, big cards) set 1.04 or 1.02
    bool isAni = false;                         // the owner animates selectdSprite itself
    std::shared_ptr<engine::Node> bgSprite;     // the picture or node of newButton / newButtonWithNode
    Json data;                                  // what the owner wants back on a tap
    int tagIndex = 0;

private:
    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    void touchCancelled();
    [[nodiscard]] bool hits(engine::Vec2 worldPoint) const;
    void scaleTo(float scaleX, float scaleY);
    void shrinkBack();
    void showSelected(bool shown);
    void endStillPress();

    Callback m_callback;
    StillPressedCallback m_stillPreddCallback;
    bool m_touchEnabled = true;
    int m_scaleAble = 1;
    bool m_swallowTouches = false;
    std::optional<engine::Vec2> m_defaultScale;
    std::shared_ptr<engine::Node> m_selectdSprite;
    std::weak_ptr<engine::Node> m_ableUseBox;
    bool m_buttonSound = true;
    bool m_isStillPressd = false;
    bool m_isRuningAni = false;
    std::optional<engine::Vec2> m_startPos;
    bool m_isDrag = false;
    std::shared_ptr<engine::TouchListener> m_touchListener;
};

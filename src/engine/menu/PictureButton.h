#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

class TouchListener;
class Touch;

// A button over a background node, its child named "bgSprite": the button takes the
// background's size and is anchored at its centre. A touch that begins inside it is
// claimed (and swallowed unless turned off); it is highlighted while the finger is
// inside, and a release inside runs the touch-up-inside handlers. A disabled or
// hidden button takes no touch.
class PictureButton : public Node {
public:
    using Handler = std::function<void(PictureButton&)>;
    static constexpr const char* kBackgroundName = "bgSprite";

    static std::shared_ptr<PictureButton> create(std::shared_ptr<Node> background);
    static std::shared_ptr<PictureButton> create(const std::string& pictureFile);   // a sprite of the picture

    PictureButton();
    void init() override;
    void onExit() override;
    [[nodiscard]] const char* className() const override { return "PictureButton"; }

    void setBackground(std::shared_ptr<Node> background);
    [[nodiscard]] Node* getBackground() const { return getChildByName(kBackgroundName); }

    void addTouchUpInsideHandler(Handler handler) { m_touchUpInside.push_back(std::move(handler)); }
    void clearTouchUpInsideHandlers() { m_touchUpInside.clear(); }

    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return m_enabled; }
    [[nodiscard]] bool isHighlighted() const { return m_highlighted; }
    void setSwallowTouches(bool swallow);
    [[nodiscard]] bool isSwallowTouches() const;

private:
    [[nodiscard]] bool isInside(Vec2 worldPoint) const;

    std::shared_ptr<TouchListener> m_listener;
    std::vector<Handler> m_touchUpInside;
    bool m_enabled = true;
    bool m_tracking = false;
    bool m_highlighted = false;
};

} // namespace engine

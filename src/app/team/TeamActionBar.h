#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"
#include "engine/math/Size.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Label;
class PictureButton;
class TouchListener;
}
class HeadView;

// What the equipment and the stone action bar share: the three layers (content,
// top bar, forge strips), the background, the control buttons flying in, the info
// box, the close on a touch that ends outside, the top bar with the player's
// currencies, and the slide-out. A bar is freed (its top bar's listener removed)
// on every way out.
class TeamActionBar : public engine::Node {
public:
    using ButtonHandler = std::function<void(int tag)>;
    using CloseHandler = std::function<void()>;
    // The card's `bid` and the equipment index the bar belongs to: its hint entry.
    struct HintInfo {
        std::string bid;
        int equipIndex = 0;
    };

    TeamActionBar(engine::Size size, ButtonHandler handler, Json record, CloseHandler close, HintInfo hint);
    void init() override;

    // Frees the top bar and stops taking touches; safe twice.
    void freeCustomData();
    // The slide-out of a second tap on the slot: gone from view in 0.5 s, then `done`.
    void slideOut(float panelWidth, std::function<void()> done);
    // The top bar, sliding down from above the screen's top.
    void addOwnTopBar();

    std::shared_ptr<engine::Node> contentNode;
    std::shared_ptr<engine::Node> ToptNode;
    std::shared_ptr<engine::Node> underNode;
    std::map<int, std::shared_ptr<engine::PictureButton>> buttons;
    std::shared_ptr<HeadView> topBar;
    CloseHandler closeback;
    int selectedIndex = 0;

protected:
    struct InfoBox {
        float centreX = 0;
        float height = 0;
        float bottom = 0;
        float baseBottom = 0;                     // the base text's bottom; 0: centred in the box
        bool quality = false;
    };
    virtual void addAllButton(engine::Size size, const HintInfo& hint) = 0;
    virtual void addCardinfo(engine::Size size, const Json& record) = 0;
    [[nodiscard]] virtual std::shared_ptr<engine::Node> makeUnderNode(engine::Size size, const Json& record) = 0;
    [[nodiscard]] virtual float slideSign() const = 0;     // 1 to the right, -1 to the left

    // A control button at `at`, flying in from x `fromX` in `seconds`.
    engine::PictureButton& addButton(int tag, const std::string& picture, engine::Vec2 at, float fromX, float seconds);
    void addInfoBox(const Json& record, const InfoBox& box);

    engine::Size m_size;
    ButtonHandler m_handler;
    Json m_record;
    HintInfo m_hint;

private:
    std::shared_ptr<engine::TouchListener> m_listener;
};

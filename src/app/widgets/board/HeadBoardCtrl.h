#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"

#include <functional>
#include <memory>

// The base of board-style modal dialogs: a dimmed screen, a titled board with
// a close button, and `contentNode`, centred on the screen, where the subclass
// builds its controls. The dialog takes every touch. Subclasses run init() of
// this class first and then fill `contentNode`.
class HeadBoardCtrl : public BaseCtrl {
public:
    using CloseHandler = std::function<void()>;

    static constexpr float kDimAlpha = 128;
    static constexpr float kTitleSize = 30;

    // Without `onClose` the close button is still shown and does nothing.
    HeadBoardCtrl(engine::Size size, Json title, CloseHandler onClose = {});

    static std::shared_ptr<HeadBoardCtrl> create(engine::Size size, const Json& title, CloseHandler onClose = {})
    {
        return BaseCtrl::create<HeadBoardCtrl>(size, title, std::move(onClose));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "HeadBoardCtrl"; }

    // World and guild, the guild channel also for a player without a guild.
    void setDanmuData() override;

    std::shared_ptr<engine::Node> contentNode;

private:
    engine::Size m_size;
    Json m_title;
    CloseHandler m_onClose;
};

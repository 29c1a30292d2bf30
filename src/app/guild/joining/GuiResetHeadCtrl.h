#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"

#include <functional>
#include <memory>

class EmblemHead;
class EmblemStrip;
class UIButton;

// The emblem picker of the guild sheet: the server's emblems with the current
// one (`newIco`) selected and in view. Confirm reports the selection and closes;
// what the choice does is the caller's.
class GuiResetHeadCtrl : public BaseCtrl {
public:
    static constexpr float kBoardHeight = 460;
    static constexpr float kStripWidth = 658;

    using ChosenCallback = std::function<void(const Json& ico)>;

    GuiResetHeadCtrl(Json list, ChosenCallback onChosen);
    static std::shared_ptr<GuiResetHeadCtrl> create(const Json& list, ChosenCallback onChosen)
    {
        return BaseCtrl::create<GuiResetHeadCtrl>(list, std::move(onChosen));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiResetHeadCtrl"; }
    void freeCustomData() override;

    std::shared_ptr<EmblemHead> createHead(const Json& record);
    void updateCheck(const Json& ico);
    void confirm();

    [[nodiscard]] EmblemStrip* strip() const { return m_strip.get(); }

private:
    Json m_list;
    ChosenCallback m_onChosen;
    std::shared_ptr<EmblemStrip> m_strip;
};

#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"

#include <functional>
#include <memory>

class EmblemHead;
class EmblemStrip;
class UIButton;
namespace engine {
class EditBox;
class Label;
}  // namespace engine

// Founding a guild: a name, an emblem of the server's form, the cost, and the
// creation request. The server judges name, money and emblem; a success with a
// message closes the dialog and hands over to the caller.
class GuiCreateCtrl : public BaseCtrl {
public:
    static constexpr float kBoardHeight = 710;
    static constexpr size_t kNameLength = 12;   // though the placeholder speaks of 8

    GuiCreateCtrl(Json form, std::function<void()> onCreated);
    static std::shared_ptr<GuiCreateCtrl> create(const Json& form, std::function<void()> onCreated)
    {
        return BaseCtrl::create<GuiCreateCtrl>(form, std::move(onCreated));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiCreateCtrl"; }
    void freeCustomData() override;

    std::shared_ptr<EmblemHead> createHead(const Json& record);
    void updateCheck(const Json& ico);
    // Sends {join 1, ico, name}; no `ico` with nothing selected.
    void sendCreate();

    [[nodiscard]] EmblemStrip* strip() const { return m_strip.get(); }
    [[nodiscard]] engine::EditBox* nameBox() const { return m_nameBox.get(); }
    [[nodiscard]] engine::Label* costLabel() const { return m_cost.get(); }
    [[nodiscard]] engine::Label* tipsLabel() const { return m_tips.get(); }
    [[nodiscard]] UIButton* confirmButton() const { return m_confirm.get(); }

private:
    void onCreate(const Json& reply);

    Json m_form;
    std::function<void()> m_onCreated;
    std::shared_ptr<EmblemStrip> m_strip;
    std::shared_ptr<engine::EditBox> m_nameBox;
    std::shared_ptr<engine::Label> m_cost;
    std::shared_ptr<engine::Label> m_tips;
    std::shared_ptr<UIButton> m_confirm;
};

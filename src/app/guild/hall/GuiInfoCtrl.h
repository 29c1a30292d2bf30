#pragma once

#include "app/widgets/board/HeadBoardCtrl.h"
#include "data/Json.h"

#include <functional>
#include <memory>
#include <string>

class UIButton;
namespace engine {
class Label;
}

// The guild's information sheet: emblem, level, leader, members, funds, notice
// and slogan, from the server's sheet record. A member with the right edits the
// emblem, the notice and the slogan; the edits are saved through the hall when
// the sheet closes, once. Leaving the guild (or dissolving it, for the owner)
// goes through the server's confirm popup and ends the sheet and the hall.
class GuiInfoCtrl : public HeadBoardCtrl {
public:
    static constexpr float kBoardHeight = 865;

    using LeftCallback = std::function<void()>;
    using SaveCallback = std::function<void(const Json& values)>;

    GuiInfoCtrl(std::string title, LeftCallback onLeft, SaveCallback onSave);
    static std::shared_ptr<GuiInfoCtrl> create(const std::string& title, LeftCallback onLeft, SaveCallback onSave)
    {
        return BaseCtrl::create<GuiInfoCtrl>(title, std::move(onLeft), std::move(onSave));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiInfoCtrl"; }
    void freeCustomData() override;
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    // The contents from the sheet record, from scratch.
    void addContentNode();
    void editNotice();
    void editSlogan();
    void tapEmblem();
    void showHelp();
    void leave();

    [[nodiscard]] bool changed() const { return m_changed; }
    [[nodiscard]] const Json& currentIco() const { return m_ico; }
    [[nodiscard]] engine::Label* noticeLabel() const { return m_notice.get(); }
    [[nodiscard]] engine::Label* sloganLabel() const { return m_slogan.get(); }
    [[nodiscard]] engine::Node* emblem() const { return m_emblem.get(); }
    [[nodiscard]] engine::Node* sheet() const { return m_sheet.get(); }

private:

    void onInfo(const Json& reply);
    void onEmblemList(const Json& reply);
    void chooseEmblem(const Json& ico);
    void editText(const char* title, const std::shared_ptr<engine::Label>& label,
                  const std::shared_ptr<engine::Label>& placeholder);
    void setBoxText(engine::Label& label, engine::Label& placeholder, const std::string& text);
    void drawEmblem();
    std::shared_ptr<engine::Label> addTextBox(float top, const char* caption, const char* placeholder,
                                              std::shared_ptr<engine::Label>& placeholderLabel, const char* name,
                                              std::function<void()> onEdit);

    Json m_record;
    Json m_ico;                                    // the emblem's `ico` as it now stands
    Json m_emblemRecord;                           // the emblem's face record as it now stands
    bool m_changed = false;
    bool m_left = false;
    bool m_saved = false;
    LeftCallback m_onLeft;
    SaveCallback m_onSave;
    std::shared_ptr<engine::Node> m_sheet;         // everything the reply built
    std::shared_ptr<engine::Node> m_emblem;
    std::shared_ptr<engine::Label> m_notice;
    std::shared_ptr<engine::Label> m_noticePlaceholder;
    std::shared_ptr<engine::Label> m_slogan;
    std::shared_ptr<engine::Label> m_sloganPlaceholder;
    std::shared_ptr<UIButton> m_help;
};

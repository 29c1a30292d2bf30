#pragma once

#include "app/core/BaseCtrl.h"

namespace engine {
class Label;
}
class UIButton;

// A support page of the team screen, built once from its SupportSlot: the
// title, the member places (a card with its remove button, or an empty place
// that opens the card picker), the slot's block of rows and the support note, in
// its box when it fits under the rows, else behind a link that shows it in a
// tooltip. It sends its removals itself; the reply's `team_support` rebuilds the
// team screen, and with it this page.
class TeamExtView : public BaseCtrl {
public:
    TeamExtView(engine::Size size, Json supportSlot);
    void init() override;
    [[nodiscard]] const char* className() const override { return "TeamExtView"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }   // a page, never the current screen
    void freeCustomData() override;

    // The member places in display order, and the remove button of each card (null for an empty place).
    std::vector<std::shared_ptr<UIButton>> memberButtons;
    std::vector<std::shared_ptr<UIButton>> removeButtons;
    std::shared_ptr<engine::Node> noteBox;        // the note in its box, when it fits
    std::shared_ptr<UIButton> noteLink;           // else the link to it

private:
    void addTitle();
    void addMembers();
    float addBlock();                             // the height above the page's bottom of 30 below its rows
    void addNote(float room);
    void onMember(const Json& member);
    void removeMember(const Json& member);
    void showNoteTip();

    engine::Size m_size;
    Json m_slot;
    float m_titleTop = 0;
};

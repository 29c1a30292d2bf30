#pragma once

#include "app/core/BaseCtrl.h"
#include "app/core/screens/ScreenRegistry.h"
#include "quillkit/ui/PageDragInfo.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Label;
class NamedEventListener;
}
class FaceCard;
class TeamEquipView;
class TeamListView;
class TeamSlotButton;
class UIButton;

// The root of tab 2 below the support level: the looping page row of the team
// slots with the panel of the slot in view, the three centre buttons acting on
// that card, and the grid of the eight slot faces between the formation and
// the one-click equip buttons. The server owns the team: every change is a
// request, and a reply's `team` ("NEED_UPDATE_TEAM") rebuilds the content on
// the page that was in view. The screen keeps the page to show after its next
// build; the static handlers reach the live screen.
class TeamCtrl : public BaseCtrl {
public:
    static constexpr int kHolderTag = 2;
    static constexpr float kCentreButtonWidth = 194;
    // In the content: the page area, the centre and bottom bands above it, and the slot's
    // panel (with its bars) above both.
    static constexpr int kPageZ = 1;
    static constexpr int kBandsZ = 2;
    static constexpr int kHolderZ = 3;

    TeamCtrl(engine::Size size, const Json& page);
    void init() override;
    [[nodiscard]] const char* className() const override { return "TeamCtrl"; }
    void freeCustomData() override;
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    // The page a screen opened with `page` shows first: none gives 0, below 0 or above 7 gives 1.
    [[nodiscard]] static int startPage(const Json& page);
    static void controllerButtonSelectedIndex(int index);
    static void controllerButtonClick(UIButton& button);
    [[nodiscard]] static std::shared_ptr<TeamCtrl> live();

    [[nodiscard]] std::shared_ptr<engine::Node> createLevelNode(const std::string& text);
    void updatesjButtonLevel(const std::string& text, const std::string& bid);
    void updateBottomCardState(const std::optional<std::string>& bid = {});
    void startRequestTeam();

    // The grid face of a slot and its marks, for the tutorial and tests.
    [[nodiscard]] UIButton* bottomFace(int slot) const;
    [[nodiscard]] FaceCard* bottomFaceCard(int slot) const;
    [[nodiscard]] engine::Node* bottomUpMark(int slot) const;
    [[nodiscard]] engine::Node* selectionFrame(int slot) const;
    [[nodiscard]] UIButton* formationButton() const { return m_formation.get(); }
    [[nodiscard]] UIButton* equipAllButton() const { return m_equipAll.get(); }
    [[nodiscard]] UIButton* centreButton(int tag) const;
    [[nodiscard]] engine::Node* centreHint(int tag) const;   // 1: level-up, 2: advance
    [[nodiscard]] engine::Node* pageArea() const { return m_pageArea.get(); }

    std::shared_ptr<TeamEquipView> teamEquipView;
    std::shared_ptr<TeamListView> pageView;
    std::shared_ptr<UIButton> sjbt;
    std::shared_ptr<UIButton> jjbt;
    std::map<int, std::shared_ptr<UIButton>> bottomFaces;
    std::shared_ptr<TeamEquipView> equipView;
    std::shared_ptr<engine::Label> btLevelLabel;

protected:
    struct GridFace {
        std::shared_ptr<FaceCard> face;
        std::shared_ptr<engine::Node> frame;
        std::shared_ptr<engine::Node> up;
    };

    virtual void buildContent();
    // A fresh content node with the page area in it, the panel and the grid freed; the old content.
    std::shared_ptr<engine::Node> startContent();
    void addHolder(std::shared_ptr<engine::Node> holder);
    // The page in view becomes the page to show, and everything is built again.
    void rebuildOnPageInView();
    // Support pages leave the formation and one-click equip buttons inert.
    [[nodiscard]] virtual bool onSupportPage() const { return false; }
    // The faces of the grid inside the bottom band, whose top is at `bandTop`.
    virtual void buildGrid(engine::Node& band, float bandTop);
    // A grid face for `number` drawn from `record`, entered in bottomFaces; the caller places it.
    UIButton& addFace(engine::Node& parent, int number, const Json& record);
    void buildCentreButtons(engine::Node& lower, float middle);
    void buildBottomBand(engine::Node& lower);
    void addGridFace(engine::Node& band, int slot, float bandTop);
    virtual void onGridTap(int slot);
    void setCentreHints(const std::string& bid);
    virtual void pageHandler(int page, int kind, const PageDragInfo* info);
    void openPageScreen(int page);
    void openCentreScreen(int index);
    static void openCardPicker(int slot);   // the slot picker for a card in `slot`
    void onEmptySlot(TeamSlotButton& slot);
    void onBarAction(int tag, const Json& record, TeamSlotButton& slot);
    void strengthen(const Json& record, TeamSlotButton& slot);
    void playStrengthenEffect(engine::Vec2 corner, const Json& reply);
    void onTeamReply(const Json& reply);
    void onTeamFailure(const Json& reply);
    void freePanel();
    [[nodiscard]] static ScreenRegistry::Request requestOf(std::optional<engine::Size> size, Json args);
    static void pushScreen(std::shared_ptr<engine::Node> screen, bool hideBars = false);
    // The page list starts again: its page map, its live row and the page view's module.
    static void forgetPageList();

    int m_pageToShow = 0;

    engine::Size m_size;
    float m_contentHeight = 0;
    bool m_short = false;
    bool m_built = false;
    std::shared_ptr<engine::Node> m_content;
    std::shared_ptr<engine::Node> m_pageArea;
    std::shared_ptr<engine::Node> m_holder;
    std::shared_ptr<engine::Node> m_levelNode;
    std::shared_ptr<UIButton> m_replace;
    std::shared_ptr<engine::Node> m_hints[2];
    std::shared_ptr<UIButton> m_formation;
    std::shared_ptr<UIButton> m_equipAll;
    std::map<int, GridFace> m_grid;
    std::shared_ptr<engine::NamedEventListener> m_teamListener;
};

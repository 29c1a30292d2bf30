#pragma once

#include "app/core/BaseCtrl.h"

#include <map>
#include <memory>
#include <string>

class UIButton;

// The formation editor, a modal view: the eight team slots as tiles, the back
// row (even slots) on the left and the front row on the right, on a deep copy of
// the team. Tapping a card selects it; a move button swaps the selected card's
// whole entry with its own, and the selection travels with the card. Save sends
// the new order as one string; the reply's `team` reaches the team screens, and
// the editor closes itself 0.2 s after success. Building it sends nothing and
// changes no shared state, so the tutorial may build one just to measure it.
class TeamPositionCtrl : public BaseCtrl {
public:
    static constexpr float kTileHeight = 188;
    static constexpr float kRowPitch = 202;
    static constexpr float kShortScale = 0.85f;
    static constexpr float kMaxContentHeight = 1075;

    TeamPositionCtrl();
    void init() override;
    [[nodiscard]] const char* className() const override { return "TeamPositionCtrl"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }   // never the current screen
    void freeCustomData() override;

    void updateTeams();
    std::shared_ptr<engine::Node> createTeamItem(const Json& entry, int slot, bool filled, engine::Size size);
    [[nodiscard]] static std::shared_ptr<engine::Node> createCardBaseInfoNode(engine::Size size, const Json& stats,
                                                                              const Json& entry);
    // The order to save: the `bid` of each filled entry or "0", slot 1 first, joined by "|".
    [[nodiscard]] static std::string saveString(const Json& teams);

    // The controls of the slots' tiles, for the tutorial and tests.
    [[nodiscard]] UIButton* faceButton(int slot) const;
    [[nodiscard]] UIButton* moveButton(int slot) const;   // null for an open or locked slot
    [[nodiscard]] engine::Node* selectionFrame(int slot) const;

    Json currentTeams;
    int currentIndex = 1;
    std::map<int, std::shared_ptr<engine::Node>> teamItemPosTable;
    std::map<int, std::shared_ptr<engine::Node>> itemsButton;
    float leftScale = 1;
    std::shared_ptr<UIButton> saveButton;
    std::shared_ptr<UIButton> cancelButton;
    std::shared_ptr<UIButton> closeButton;
    std::shared_ptr<engine::Node> leftItemNode;
    std::shared_ptr<engine::Node> contentView;

private:
    struct Tile {
        std::shared_ptr<UIButton> face;
        std::shared_ptr<engine::Node> frame;
        std::shared_ptr<UIButton> move;
    };

    void select(int slot);
    void move(int slot);
    void save();
    void onSaved(const Json& reply);
    void close();

    std::map<int, Tile> m_tiles;
};

#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Label;
class NamedEventListener;
}  // namespace engine
class FaceButton;
class HeadView;
class UIButton;

// The advance screen: a role card or an item of equipment in its present and its
// next form side by side, the cost of the step (a fixed material, duplicates the
// player picks in the material picker, money) and the advance button. The server
// decides everything; the screen shows its replies. The pick lives on the screen
// until an advance succeeds.
class CardAdvancedCtrl : public BaseCtrl {
public:
    static constexpr float kContentHeight = 420;
    static constexpr int kPickerMode = 10;

    // `record`: {type, bid}, or {type, cid} when there is no bid.
    CardAdvancedCtrl(engine::Size size, Json record);

    void init() override;
    [[nodiscard]] const char* className() const override { return "CardAdvancedCtrl"; }
    void freeCustomData() override;
    [[nodiscard]] static std::shared_ptr<CardAdvancedCtrl> live();
    [[nodiscard]] bool changed() const { return m_changed; }

    // One side: the big card at 0.8 over a panel of the record's `base` pairs.
    [[nodiscard]] static std::shared_ptr<engine::Node> createCard(const Json& record);
    // The picked bids, last pick first, each followed by "_"; rows without a bid are skipped.
    [[nodiscard]] static std::string stuffBid(const Json& picks);
    // `need_num` of the duplicate slot (a number or numeric text); nothing when not given.
    [[nodiscard]] static std::optional<int> needNum(const Json& stuff);

    void pickCallback(const Json& picks);
    void advance();

    Json selectCard;
    Json currentTeam;
    Json nextTeam;
    Json stuff;
    Json info;
    Json equipTab = Json::array();                // the current pick, in pick order
    std::shared_ptr<engine::Node> itemFace;
    std::shared_ptr<engine::Node> centerContent;
    std::shared_ptr<engine::Node> topContent;
    engine::Size ctSize;
    std::shared_ptr<HeadView> topBar;
    std::shared_ptr<engine::NamedEventListener> updateListener;
    std::shared_ptr<FaceButton> fixedFace;        // stuff_1
    std::shared_ptr<FaceButton> addFace;          // the add-material slot
    std::shared_ptr<engine::Label> countLabel;    // on the add slot
    std::shared_ptr<UIButton> advanceButton;

private:
    void requestInfo();
    void onInfo(const Json& data);
    void onAdvanced(const Json& data);
    void onChoices(const Json& data);
    void build(const Json& data);
    void drawPickedFace();
    void fixedMaterialTap();
    [[nodiscard]] std::string countText() const;

    bool m_changed = false;                       // an advance succeeded since the screen was made

    engine::Size m_size;
};

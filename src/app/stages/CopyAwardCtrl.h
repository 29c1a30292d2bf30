#pragma once

#include "app/core/BaseCtrl.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {
class Label;
class TableView;
}  // namespace engine
class RewardFaceList;
class UIButton;

// The one-time reward box of an elite copy: what it holds and whether it can be
// claimed. The claim goes through the main scene, so its reward outlives the box;
// the reply reaches the box only while the box lives, which then closes itself by
// identity, leaving a reward shown above it open.
class CopyAwardCtrl : public BaseCtrl {
public:
    static constexpr engine::Size kCellSize{128, 183};
    static constexpr float kAreaHeight = 460;
    static constexpr int kButtonTag = 1;

    using OnClaimed = std::function<void(const Json& payload)>;

    // `params` go with both requests; `boxState` is the copy's box state on the tab.
    CopyAwardCtrl(Json params, OnClaimed onClaimed, int boxState);
    [[nodiscard]] static std::shared_ptr<CopyAwardCtrl> create(const Json& params, OnClaimed onClaimed, int boxState);
    void init() override;
    [[nodiscard]] const char* className() const override { return "CopyAwardCtrl"; }
    void freeCustomData() override;

    void buttonTapped();

    [[nodiscard]] static std::shared_ptr<CopyAwardCtrl> live();
    [[nodiscard]] UIButton* claimButton() const { return m_button.get(); }
    [[nodiscard]] engine::Label* headline() const { return m_headline.get(); }
    [[nodiscard]] engine::TableView* rewardList() const { return m_table.get(); }
    [[nodiscard]] int currentbuttonSatate() const { return m_state; }

    Json requestParmter;

private:
    void onInfo(const Json& payload);
    void claim();
    void close();
    void showClaimedPicture();

    OnClaimed currentCallback;
    int m_boxState;
    int m_state = 0;
    Json m_title;
    std::shared_ptr<RewardFaceList> m_rewards;
    std::shared_ptr<engine::TableView> m_table;
    std::shared_ptr<UIButton> m_button;
    std::shared_ptr<engine::Label> m_headline;
};

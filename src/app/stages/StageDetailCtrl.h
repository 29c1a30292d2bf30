#pragma once

#include "app/stages/StageModalBase.h"

#include <functional>
#include <memory>

namespace engine {
class Label;
}  // namespace engine

// The modal over a chapter map for one normal stage: it asks for the stage's
// details, then offers its fight and, by the record's `sweep`, its sweep. Until the
// reply only the close button acts. The fight scene comes up over it; the map
// closes it after a fight when the progress record says so.
class StageDetailCtrl : public StageModalBase {
public:
    static constexpr float kBoardHeight = 727;
    static constexpr float kButtonY = 110;
    static constexpr int kArrowTag = 40;

    // `onFightOrClose`: false when the player closes the modal, true on a fight tap (before the request).
    using OnFightOrClose = std::function<void(bool fight)>;

    StageDetailCtrl(Json stage, OnFightOrClose onFightOrClose);
    [[nodiscard]] static std::shared_ptr<StageDetailCtrl> create(const Json& stage, OnFightOrClose onFightOrClose);
    void init() override;
    [[nodiscard]] const char* className() const override { return "StageDetailCtrl"; }
    void onEnter() override;
    void freeCustomData() override;

    void onInfo(const Json& payload);             // the information reply
    void reloadData();
    void updateData();                            // the ticket label, from USER_DATA

    [[nodiscard]] static std::shared_ptr<StageDetailCtrl> live();
    [[nodiscard]] engine::Label* titleLabel() const { return m_title.get(); }
    [[nodiscard]] engine::Label* costLabel() const { return m_cost.get(); }
    [[nodiscard]] engine::Node* arrow() const;

protected:
    void closeTapped() override;
    [[nodiscard]] bool canFight() const override { return m_hasStage; }
    void beforeFight() override;
    [[nodiscard]] std::string fightPath() const override { return "fightStageNormal"; }
    [[nodiscard]] std::string sweepPath() const override { return "sweep_normal"; }
    [[nodiscard]] Json stageParams() const override;
    void sweepSucceeded(const Json& payload) override;
    [[nodiscard]] bool restoresSweep() const override;

private:
    void showFace(const Json& record);

    Json m_tapped;
    OnFightOrClose m_onFightOrClose;
    std::shared_ptr<engine::Node> m_face;
    std::shared_ptr<engine::Node> m_stars;
    std::shared_ptr<engine::Label> m_title;
    std::shared_ptr<engine::Label> m_cost;
};

#pragma once

#include "app/stages/StageModalBase.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace engine {
class Label;
}  // namespace engine

// The modal of an elite copy (opened by the stage tab) or of an activity stage
// (opened by the activity list, `isAct` set): the boss art, the fights left today,
// the fight, which closes the modal when it succeeds, and the sweep, which redraws
// the counters from STAGEDATA and tells the opener.
class CopyDetailCtrl : public StageModalBase {
public:
    static constexpr float kAreaHeight = 570;
    static constexpr float kBoardDrop = 25;
    static constexpr float kButtonY = 50;

    using OnSwept = std::function<void()>;

    // `actFlag` true picks the activity fight; the copy opener leaves it false.
    CopyDetailCtrl(Json stage, bool actFlag, OnSwept onSwept);
    [[nodiscard]] static std::shared_ptr<CopyDetailCtrl> create(const Json& stage, bool actFlag, OnSwept onSwept);
    void init() override;
    [[nodiscard]] const char* className() const override { return "CopyDetailCtrl"; }
    void freeCustomData() override;

    void reloadData();
    // Lays the buttons out for a sweep state, by default the record's; other values change nothing.
    void setSweapButtonState(std::optional<int> state = {});

    // Fights (allowed, used) of a stage from STAGEDATA: copies 5 allowed when absent, activity stages 2.
    [[nodiscard]] static std::pair<int, int> fightCounters(bool act, const std::string& stageId);

    [[nodiscard]] static std::shared_ptr<CopyDetailCtrl> live();
    [[nodiscard]] engine::Label* timesLabel() const { return m_times.get(); }
    [[nodiscard]] engine::Label* costLabel() const { return m_cost.get(); }
    [[nodiscard]] engine::Label* costCaption() const { return m_costCaption.get(); }

    bool isAct = false;

protected:
    [[nodiscard]] std::string fightPath() const override { return m_actFlag ? "stage_act" : "fightStageCopy"; }
    [[nodiscard]] std::string sweepPath() const override { return isAct ? "sweep_act" : "sweep_copy"; }
    [[nodiscard]] Json stageParams() const override;
    void fightSucceeded(const Json& payload) override;
    void sweepSucceeded(const Json& payload) override;
    [[nodiscard]] bool restoresSweep() const override;

private:

    bool m_actFlag;
    OnSwept m_onSwept;
    std::shared_ptr<engine::Label> m_title;
    std::shared_ptr<engine::Label> m_times;
    std::shared_ptr<engine::Label> m_costCaption;
    std::shared_ptr<engine::Label> m_cost;
};

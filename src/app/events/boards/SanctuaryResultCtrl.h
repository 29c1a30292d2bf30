#pragma once

#include "app/events/boards/RewardPanel.h"

#include <functional>

// The treasure board's stage-clear panel over the board: a box reel (`button` 1)
// or a plain claim (`button` 2) of the stage's award. Its next button hands the
// whole award reply to onNext; onRevealed, when given, runs once the award shows.
class SanctuaryResultCtrl : public RewardPanel {
public:
    static constexpr int kReel = 1;
    static constexpr int kClaim = 2;

    using NextCallback = std::function<void(const Json&)>;
    using RevealedCallback = std::function<void()>;

    // `description` is the board's `stage_clear` record: `title`, `face`, `button`.
    SanctuaryResultCtrl(const Json& description, NextCallback onNext, RevealedCallback onRevealed = {});

    void init() override;
    [[nodiscard]] const char* className() const override { return "SanctuaryResultCtrl"; }

    [[nodiscard]] int mode() const { return m_mode; }
    // The first face when the record has none.
    [[nodiscard]] static Json defaultFace();

private:
    void onPress();
    void onAward(const Json& reply);
    void onFailure(const Json& reply);
    void revealed();

    Json m_description;
    int m_mode = kReel;
};

#pragma once

#include "app/core/BaseCtrl.h"
#include "app/core/popups/OverGuideView.h"
#include "app/widgets/reward/DrawingRecord.h"

#include <memory>
#include <vector>

class UIButton;

// The drawing screen of a reply's `award_draft`: the big figure, its speech and
// one draft row. A tap anywhere closes it (a modal view, or its own scene after
// a fight); a tap on a draft opens the forge on that draft and closes it too.
class DrawingView : public BaseCtrl, public OverGuideView {
public:
    static constexpr int kForgeFeature = 7;       // the home screen's forge
    static constexpr int kHomeTab = 1;

    DrawingView(const Json& drawing, bool fromFight, int musicKind);

    void init() override;
    [[nodiscard]] const char* className() const override { return "DrawingView"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void onEnter() override;
    void setDanmuData() override {}
    void freeCustomData() override { BaseCtrl::freeCustomData(); }

    // The full-screen tap: ignored before the view entered or when it began on a draft.
    void onScreenTap();
    // A tap on a draft: the jump to the forge, and the view closes.
    void onDraftTap(const Json& draft);

    [[nodiscard]] bool isLoaded() const { return m_isLoaded; }
    [[nodiscard]] const DrawingRecord& record() const { return m_record; }
    [[nodiscard]] const std::vector<std::shared_ptr<UIButton>>& draftButtons() const { return m_draftButtons; }

private:
    void close();
    void jump(const Json& draft);
    [[nodiscard]] bool hitsDraft(engine::Vec2 worldPoint) const;

    DrawingRecord m_record;
    bool m_fromFight;
    int m_musicKind;
    bool m_isLoaded = false;
    bool m_done = false;
    bool m_touchOnDraft = false;
    std::vector<std::shared_ptr<UIButton>> m_draftButtons;
    std::shared_ptr<engine::TouchListener> m_startWatcher;
};

#pragma once

#include "app/core/BaseCtrl.h"
#include "app/frame/GuideStep.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Touch;
class TouchListener;
}  // namespace engine

// The tutorial overlay: a full-window layer on the main scene (tag 1401, z 120)
// that runs one guide's steps. A talk step dims the window and a tap goes on;
// a hole step dims all but one control, and only a tap inside the hole
// reaches it. A step ends by its custom action or when its awaited name is
// reported. MUST_GUIDE_STATE is true exactly while an overlay runs.
class GuideView : public BaseCtrl {
public:
    static constexpr int kHoleTag = 11;
    static constexpr int kDimTag = 15;
    static constexpr int kTalkTag = 10;
    static constexpr float kDragDistance = 15;
    static constexpr unsigned char kDimAlpha = 127;

    explicit GuideView(int guideId);
    [[nodiscard]] const char* className() const override { return "GuideView"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void init() override;

    // Starts guide `id` on the live main scene unless one runs there already.
    static void showGuide(int id);
    // A request path or hook name: completes the running step when it is the awaited one.
    static void netDataRequestFinish(const std::string& name);
    // Drops the running step's hole (on the last step the guide ends).
    static void resetState();
    [[nodiscard]] static GuideView* live();

    void startGuide(int index);
    void removeCurrentState();
    void crateCustomAction(int code);

    [[nodiscard]] int guideId() const { return m_guideId; }
    [[nodiscard]] int currentGuideIndex() const { return m_currentGuideIndex; }
    [[nodiscard]] const std::vector<GuideStep>& steps() const { return m_steps; }
    [[nodiscard]] const GuideStep* currentStep() const;
    [[nodiscard]] bool holeShown() const { return m_holeShown; }
    [[nodiscard]] const std::shared_ptr<engine::TouchListener>& listener() const { return m_curListener; }

private:
    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded(const engine::Touch& touch);
    void touchCancelled();
    void processGuideAction(const engine::Touch& touch);
    [[nodiscard]] bool getPositionIsTouch(const engine::Touch& touch) const;
    std::shared_ptr<engine::Node> getStencilNode(const GuideStep& step);
    std::shared_ptr<engine::Node> createTalkView(const GuideStep& step);
    static std::shared_ptr<engine::Node> createStencil(const GuideStep& step);
    std::shared_ptr<engine::Node> createArrow(int direction, engine::Vec2 position);
    void setSwallow(bool swallow);
    void endGuide();
    [[nodiscard]] std::shared_ptr<engine::Node> fullDim() const;

    int m_guideId;
    int m_currentGuideIndex = 1;
    std::optional<engine::Vec2> m_startPos;
    bool m_isDrag = false;
    bool m_holeShown = false;
    std::shared_ptr<engine::TouchListener> m_curListener;
    std::vector<GuideStep> m_steps;              // this guide's list, built with its overlay
};

#pragma once

#include "app/core/login/LoginWorld.h"
#include "harness/LoginDriver.h"
#include "app/core/popups/OverGuideView.h"
#include "app/frame/GuideView.h"
#include "app/frame/MainScene.h"
#include "app/widgets/reward/AwardPopView.h"
#include "engine/core/Runtime.h"
#include "harness/AppHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace frametest {

// Plays the running guide as a player does, to its end: a talk step goes on
// with a tap on the talk box; a hole step with a tap in the hole (at the
// control the step names, when one is given, after checking that it lies in the
// hole). Between steps the player closes what opens over the guide by its own
// buttons: the reward list's OK, a fight's skip control and its result's go-on
// button. Nothing is closed in code, and each tap counts the first time: the
// player taps once, a moment after the step shows, never in the same frame.
class GuidePlayer {
public:
    // The control a hole step points at, or null while it is not on screen yet.
    using Control = std::function<engine::Node*()>;
    struct Hole {
        int step;
        Control control;
    };

    static constexpr double kReaction = 0.4;      // a player's quickest tap after something shows

    explicit GuidePlayer(AppHarness& app) : m_app(app) {}

    // Plays guide `id` from the step it stands at until it ends; `holes` names the
    // controls of some hole steps. Records every step played, in order.
    void play(int id, const std::vector<Hole>& holes = {})
    {
        GuideView* guide = GuideView::live();
        ASSERT_NE(guide, nullptr) << "guide " << id << " runs";
        ASSERT_EQ(guide->guideId(), id);
        const size_t stepCount = guide->steps().size();
        for (size_t turn = 0; turn < 4 * stepCount + 8; ++turn) {
            ASSERT_TRUE(m_app.runUntil([&] { return settled(); }, logintest::kBound))
                << "guide " << id << " stuck at step " << (GuideView::live() ? GuideView::live()->currentGuideIndex() : 0);
            m_app.advance(kReaction);             // no hand taps in the frame a view shows
            ASSERT_TRUE(m_app.runUntil([&] { return settled(); }, logintest::kBound));
            guide = GuideView::live();
            if (!guide || guide->guideId() != id)
                return;
            if (fightRunning()) {
                finishFight();
                continue;
            }
            if (engine::Node* button = popupButton()) {
                ++popupsClosed;
                const auto popup = topModal();
                m_app.tap(*button);
                ASSERT_TRUE(m_app.runUntil([&] { return topModal() != popup; }, logintest::kBound))
                    << "the popup's " << button->getName() << " closes it";
                continue;
            }
            const int index = guide->currentGuideIndex();
            SCOPED_TRACE("guide " + std::to_string(id) + " step " + std::to_string(index));
            const GuideStep& step = *guide->currentStep();
            played.push_back(index);
            const bool talk = step.isTalk();
            const engine::Vec2 at = talk ? engine::Vec2{150, 400} : target(index, step, holes);   // the talk box: lower left
            m_app.tap(at);                        // one tap: a player's first tap must count
            ASSERT_TRUE(m_app.runUntil([&] { return moved(id, index, talk); }, logintest::kBound))
                << "guide " << id << " does not leave step " << index << "; open: " << openViews();
        }
        FAIL() << "guide " << id << " does not end; popups closed " << popupsClosed << ", open: " << openViews();
    }

    std::vector<int> played;                      // the steps the player acted on, in order
    int popupsClosed = 0;
    int fightsPlayed = 0;

private:
    // The modal stack, bottom first, for a failure's message.
    [[nodiscard]] static std::string openViews()
    {
        std::string names;
        auto main = MainScene::getInstance();
        for (size_t i = 1; main && i <= main->modalCount(); ++i)
            names += std::string(main->getViewCtrlByIndex(static_cast<int>(i))->className()) + " ";
        return names.empty() ? "no modal view" : names;
    }

    [[nodiscard]] static std::shared_ptr<engine::Node> topModal()
    {
        auto main = MainScene::getInstance();
        return main ? main->getViewCtrlByIndex(static_cast<int>(main->modalCount())) : nullptr;
    }

    [[nodiscard]] bool fightRunning() const { return m_app.runtime().getSceneStackDepth() > 1; }

    // A popup over the guide and its closing button, when one is on top of the modal stack.
    [[nodiscard]] static engine::Node* popupButton()
    {
        const auto top = topModal();
        if (!dynamic_cast<OverGuideView*>(top.get()))
            return nullptr;
        return top->getChildByName("awardPopOk");
    }

    // The guide can be played on: it ended, or a step shows, or something on top waits for the player.
    [[nodiscard]] bool settled() const
    {
        GuideView* guide = GuideView::live();
        if (!guide)
            return true;
        if (fightRunning())
            return m_app.findByName("skipButton") || m_app.findByName("goOnButton");
        if (popupButton())
            return true;
        const GuideStep* step = guide->currentStep();
        return step && (step->isTalk() ? guide->getChildByTag(GuideView::kTalkTag) != nullptr : guide->holeShown());
    }

    // The step ended, or its hole was dropped, or something opened on top.
    [[nodiscard]] bool moved(int id, int from, bool talk) const
    {
        GuideView* guide = GuideView::live();
        return !guide || guide->guideId() != id || guide->currentGuideIndex() != from ||
               (!talk && !guide->holeShown()) || fightRunning() || popupButton();
    }

    // The fight's own skip control, then its result's go-on button, which returns to the map;
    // the tutorial's own battle closes by itself at its end, with no button to tap.
    void finishFight()
    {
        ++fightsPlayed;
        const auto shown = [this](const char* name) {
            engine::Node* node = m_app.findByName(name);
            return node && node->isVisibleOnScreen() ? node : nullptr;
        };
        ASSERT_TRUE(m_app.runUntil([&] { return shown("skipButton") || shown("goOnButton"); }, logintest::kBound))
            << "the fight offers its skip control";
        if (engine::Node* skip = shown("skipButton"); skip && !shown("goOnButton"))
            m_app.tap(*skip);
        ASSERT_TRUE(m_app.runUntil([&] { return shown("goOnButton") != nullptr || !fightRunning(); }, logintest::kBound))
            << "the fight's result shows";
        if (!fightRunning())
            return;
        m_app.tap(*m_app.findByName("goOnButton"));
        ASSERT_TRUE(m_app.runUntil([&] { return !fightRunning(); }, logintest::kBound)) << "the result closes";
    }

    // Where the player taps on a hole step: the named control's centre, which must lie in
    // the hole, or else the hole's centre.
    engine::Vec2 target(int index, const GuideStep& step, const std::vector<Hole>& holes)
    {
        const engine::Rect hole = step.holeRect();
        for (const Hole& h : holes) {
            if (h.step != index)
                continue;
            engine::Node* control = nullptr;
            EXPECT_TRUE(m_app.runUntil([&] { return (control = h.control()) != nullptr; }, logintest::kBound))
                << "the control of step " << index << " shows";
            if (!control)
                break;
            const engine::Rect box = control->getWorldBoundingBox();
            const engine::Vec2 centre{box.midX(), box.midY()};
            EXPECT_TRUE(hole.containsPoint(centre))
                << "step " << index << ": hole " << hole.minX() << "," << hole.minY() << " to " << hole.maxX() << ","
                << hole.maxY() << "; control centre " << centre.x << "," << centre.y;
            return centre;
        }
        return {hole.midX(), hole.midY()};
    }

    AppHarness& m_app;
};

}  // namespace frametest

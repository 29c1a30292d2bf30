#pragma once

#include "app/core/AppContext.h"
#include "app/core/BaseCtrl.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/frame/GuideView.h"
#include "app/frame/TabBarController.h"
#include "quillkit/ui/UIButton.h"

#include <memory>
#include <string>
#include <vector>

namespace frametest {

// A stand-in for the screens a guide points at: it keeps one button under the
// running step's hole, and a click does what the real control would, for the
// tutorial: sends the awaited request, or reports the awaited hook. The screens'
// own issues re-run the walks on their real controls.
class GuideStandIn : public BaseCtrl {
public:
    explicit GuideStandIn(std::string name) : m_name(std::move(name)) { setName(m_name); }
    [[nodiscard]] const char* className() const override { return "GuideStandIn"; }

    void init() override
    {
        BaseCtrl::init();
        UIButtonOptions options;
        options.scaleAble = 0;
        m_button = UIButton::create({{0, 0}, {1, 1}}, [this](UIButton&) { clicked(); }, options);
        addChild(m_button);
        schedule([this](float) { follow(); }, 0);
        follow();
    }

    // What a stand-in does beyond its button: the request its screen sends when it opens,
    // and the awaited request after which it goes back, as the real screen would (serverApi names).
    struct Script {
        std::string onOpen;
        std::string popAfter;
    };

    static void registerOver(ScreenRegistry& registry, const std::vector<ScreenName>& names,
                             std::shared_ptr<int> clicks, Script script = {})
    {
        for (const ScreenName name : names)
            registry.add(name, [name, clicks, script](const ScreenRegistry::Request& request) {
                auto screen = BaseCtrl::create<GuideStandIn>(name.str());
                screen->m_clicks = clicks;
                screen->m_script = script;
                screen->args = request.args;
                if (request.size)
                    screen->setContentSize(*request.size);
                if (!script.onOpen.empty())
                    screen->sendRequest(script.onOpen, [](const Json&) {});
                return std::static_pointer_cast<engine::Node>(screen);
            });
    }

    Json args;                                    // what it was opened with

private:
    void follow()
    {
        const GuideView* guide = GuideView::live();
        const GuideStep* step = guide ? guide->currentStep() : nullptr;
        if (!step || step->isTalk() || !guide->holeShown()) {
            m_button->setVisible(false);
            return;
        }
        const engine::Rect hole = step->holeRect();
        m_button->setVisible(true);
        m_button->setPosition(convertToNodeSpace(hole.origin));
        m_button->setContentSize(hole.size);
    }
    void clicked()
    {
        if (m_clicks)
            ++*m_clicks;
        const GuideView* guide = GuideView::live();
        const GuideStep* step = guide ? guide->currentStep() : nullptr;
        if (!step || !step->waitApi)
            return;
        if (step->waitApi->front() == '/')
            sendRequest(*step->waitApi, [](const Json&) {});
        else
            AppContext::get().frame().netDataRequestFinish(*step->waitApi);
        if (!m_script.popAfter.empty() && *step->waitApi == AppContext::get().serverApi()[m_script.popAfter])
            TabBarController::popCtrl();
    }

    std::string m_name;
    std::shared_ptr<UIButton> m_button;
    std::shared_ptr<int> m_clicks;
    Script m_script;
};

}  // namespace frametest

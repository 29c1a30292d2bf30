#pragma once

#include "app/core/BaseCtrl.h"
#include "app/core/AppScene.h"
#include "app/widgets/alert/BannerStack.h"
#include "app/frame/support/HomeWorld.h"
#include "app/core/support/TestCtrl.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/ui/UIButton.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace eventtest {

using hometest::kBound;

// A variant of the demo world's events, from tools/fakeserver/cases/variants.
inline fakeserver::Json variant(const std::string& name)
{
    std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/tools/fakeserver/cases/variants/" + name);
    return fakeserver::Json::parse(in);
}

// The demo world with the routes of `documents` winning over its own.
inline AppHarness::Options demoWith(const std::vector<fakeserver::Json>& documents)
{
    fakeserver::Json routes = fakeserver::Json::array();
    for (const auto& document : documents)
        for (const auto& route : document["routes"])
            routes.push_back(route);
    return hometest::demoWith({{"routes", routes}});
}

// A refusal of a path, as the server sends it.
inline fakeserver::Json refusal(const std::string& path)
{
    return {{"routes", {{{"path", path}, {"reply", {{"body", {{"ok", 0}, {"msg", {{"type", 1}, {"content", "不行"}}}}}}}}}}};
}

// The demo player against the demo world, signed, with a plain screen running
// as the host of the event panels.
class EventWorld : public hometest::HomeWorld {
protected:
    explicit EventWorld(AppHarness::Options options = AppHarness::demoWorld()) : HomeWorld(std::move(options)) {}

    BaseCtrl& host()
    {
        if (!m_host) {
            m_host = BaseCtrl::create<apptest::TestCtrl>();
            app.runtime().replaceScene(createScene(m_host));
            app.advance(0.1);
        }
        return *m_host;
    }
    // Taps a node and lets the press animation and the reply land.
    void tapAndSettle(const engine::Node& node, double seconds = 0.3)
    {
        app.tap(node);
        app.advance(seconds);
    }
    // Rows on the running scene's banner stack.
    [[nodiscard]] size_t bannerRows() const
    {
        engine::Node* stack = app.scene() ? app.scene()->getChildByTag(BannerStack::kTag) : nullptr;
        return stack ? stack->getChildrenCount() : 0;
    }
    // Whether a style button draws the picture of `style`.
    [[nodiscard]] static bool drawsStyle(const UIButton& button, int style)
    {
        const auto* titled = display::topNode(button);
        return titled && titled->picture &&
               titled->picture->getTexture() == engine::Sprite::create(display::buttonPicture(style))->getTexture();
    }
    // A point of the screen far from every button.
    static constexpr engine::Vec2 kEmptySpot{40, 200};

    std::shared_ptr<apptest::TestCtrl> m_host;
};

}  // namespace eventtest

/*
 * Opens growth screens on the team tab's role and records the refresh events sent while a test
 * runs. Both openers switch to tab 0, create the screen through the registry and wait for one more
 * request to its path than before; one pushes it onto the frame, the other presents it as a modal.
 * Listeners registered in the constructor append to a shared event list, which a test reads after
 * acting on the screen. Further helpers close a modal, send an event by name and fetch the last
 * request to a path.
 */
#pragma once

#include "app/cards/CardAdvancedCtrl.h"
#include "app/cards/CardRebornCtrl.h"
#include "app/cards/PzUpgradeCtrl.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/team/support/TeamWorld.h"
#include "app/widgets/card/selectCardCtrl.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEvent.h"
#include "engine/events/NamedEventListener.h"
#include "harness/RecordedRequests.h"

#include <memory>
#include <string>
#include <vector>

namespace cardtest {

// The team-tab role of the demo world on the real main scene, with the growth
// screens opened through the registry as their openers open them, and the refresh
// events they send recorded.
class GrowthWorld : public teamtest::TeamWorld {
protected:
    explicit GrowthWorld(fakeserver::Json extra = fakeserver::Json(), engine::Size frame = {750, 1334})
        : TeamWorld(frame, false, std::move(extra))
    {
        for (const char* name : {MY_CUSTOM_EVENT::need_refresh_detail, MY_CUSTOM_EVENT::need_refresh_equipList})
            m_listeners.push_back(app.runtime().getEventDispatcher().addCustomEventListener(
                name, [this, name](const engine::NamedEvent& event) {
                    const auto* data = event.data<std::string>();
                    events.push_back(std::string(name) + ":" + (data ? *data : std::string()));
                }));
    }
    // Runs before the base class is torn down, so app and its dispatcher still exist when the
    // listeners are removed.
    ~GrowthWorld() override
    {
        for (const auto& listener : m_listeners)
            app.runtime().getEventDispatcher().removeEventListener(listener);
    }

    template <class T>
    T* pushGrowth(ScreenName name, const Json& args, const std::string& path)
    {
        openTab(0);
        // Counted before the screen is created, so a second opening in the same test waits for its
        // own request and is not satisfied by the earlier one.
        const size_t asked = requestsTo(path);
        ScreenRegistry::Request request;
        request.size = gameSys().contentSize3;
        request.args = args;
        AppContext::get().frame().pushCtrl(app.context().screens().create(name, request));
        EXPECT_TRUE(waitForRequests(path, asked + 1));
        // Null when the top controller is not a T, so callers should check the result.
        return dynamic_cast<T*>(TabBarController::getTopCtrl().get());
    }
    CardRebornCtrl* presentReset(const Json& args)
    {
        openTab(0);
        const size_t asked = requestsTo("/card/equip_reset");
        ScreenRegistry::Request request;
        // The modal gets the whole visible size, while pushed screens get contentSize3.
        request.size = app.runtime().getVisibleSize();
        request.args = args;
        AppContext::get().frame().presenModelViewCtrl(app.context().screens().create(screen::CardRebornCtrl, request));
        EXPECT_TRUE(waitForRequests("/card/equip_reset", asked + 1));
        app.advance(0.2);
        return CardRebornCtrl::live().get();
    }
    // The board's close item of a modal (the first menu item image under it), tapped.
    void tapCloseOf(engine::Node& modal)
    {
        engine::Node* item = firstOfClass(modal, "MenuItemImage");
        ASSERT_NE(item, nullptr) << "no close item";
        app.tap(*item);
        app.advance(0.3);
    }
    // Depth first, each child before its own children; root itself is never tested. Null when no
    // descendant has the class name.
    [[nodiscard]] static engine::Node* firstOfClass(engine::Node& root, const std::string& name)
    {
        for (const auto& child : root.getChildren()) {
            if (name == child->className())
                return child.get();
            if (engine::Node* found = firstOfClass(*child, name))
                return found;
        }
        return nullptr;
    }
    void dispatch(const char* name) { app.runtime().getEventDispatcher().dispatchCustomEvent(name); }
    [[nodiscard]] fakeserver::Json last(const std::string& path) const { return apptest::lastTo(app, path); }

    std::vector<std::string> events;              // "name:user data", in order

private:
    std::vector<std::shared_ptr<engine::NamedEventListener>> m_listeners;
};

}  // namespace cardtest

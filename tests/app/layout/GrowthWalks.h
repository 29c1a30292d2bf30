#pragma once

// The screens a player grows the team on: the stage tab's maps and their dialogs, the
// team tab's screens, the bag's and the shop's, each opened by the taps that open it
// from the family's tab and closed again with the phone's back key.
#include "ScreenWalks.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/views/ScrollView.h"
#include "engine/views/TableViewCell.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace layouttest {

// Where a player's tap lands: the topmost shown node the rule picks, or none.
using Target = std::function<engine::Node*(EngineHarness&)>;

inline engine::Node* topmost(engine::Scene& scene, const std::function<bool(const engine::Node&)>& picks)
{
    engine::Node* found = nullptr;
    scene.forEachInDrawOrder([&](engine::Node& node) {
        if (node.isVisibleOnScreen() && node.getOpacity() > 0 && picks(node))
            found = &node;
    });
    return found;
}

// The first drawn of them: a list's top row.
inline engine::Node* first(engine::Scene& scene, const std::function<bool(const engine::Node&)>& picks)
{
    engine::Node* found = nullptr;
    scene.forEachInDrawOrder([&](engine::Node& node) {
        if (!found && node.isVisibleOnScreen() && node.getOpacity() > 0 && picks(node))
            found = &node;
    });
    return found;
}

inline Target named(std::string name)
{
    return [name](EngineHarness& app) {
        engine::Scene& scene = *app.scene();
        return topmost(scene, [&](const engine::Node& node) { return node.getName() == name; });
    };
}

// A label showing that text (a text id is looked up first).
inline Target worded(std::string text)
{
    return [text](EngineHarness& app) {
        engine::Scene& scene = *app.scene();
        const std::string shownText = text.rfind("langCN", 0) == 0 ? langCN(text) : text;
        return topmost(scene, [&](const engine::Node& node) {
            const auto* label = dynamic_cast<const engine::Label*>(&node);
            return label && label->getString() == shownText;
        });
    };
}

// The control of that name in the top row of a list.
inline Target inTopRow(std::string name)
{
    return [name](EngineHarness& app) {
        engine::Scene& scene = *app.scene();
        return first(scene, [&](const engine::Node& node) { return node.getName() == name; });
    };
}

inline bool under(const engine::Node& node, const std::string& parent)
{
    for (const engine::Node* at = node.getParent(); at; at = at->getParent())
        if (at->getName() == parent)
            return true;
    return false;
}

// The first shown button inside the node of that name.
inline Target buttonIn(std::string parent)
{
    return [parent](EngineHarness& app) {
        engine::Scene& scene = *app.scene();
        return first(scene, [&](const engine::Node& node) {
            return dynamic_cast<const UIButton*>(&node) && under(node, parent);
        });
    };
}

// The first shown node of that name inside a node named `parent`.
inline Target namedIn(std::string parent, std::string name)
{
    return [parent, name](EngineHarness& app) {
        engine::Scene& scene = *app.scene();
        return first(scene, [&](const engine::Node& node) { return node.getName() == name && under(node, parent); });
    };
}

// The node of that name in the list row that shows `text`.
inline Target inRowOf(std::string text, std::string name)
{
    return [text, name](EngineHarness& app) -> engine::Node* {
        engine::Scene& scene = *app.scene();
        const engine::Node* label = topmost(scene, [&](const engine::Node& node) {
            const auto* shownLabel = dynamic_cast<const engine::Label*>(&node);
            return shownLabel && shownLabel->getString() == text;
        });
        const engine::Node* row = label;
        while (row && !dynamic_cast<const engine::TableViewCell*>(row))
            row = row->getParent();
        if (!row)
            return nullptr;
        return first(scene, [&](const engine::Node& node) {
            if (node.getName() != name)
                return false;
            for (const engine::Node* at = node.getParent(); at; at = at->getParent())
                if (at == row)
                    return true;
            return false;
        });
    };
}

// The target, once the list of that name is dragged up (or, across, to the left) far
// enough to show its middle.
inline Target scrolledTo(std::string list, Target target, bool across = false)
{
    return [list, target, across](EngineHarness& app) -> engine::Node* {
        for (int drag = 0; drag < 6; ++drag) {
            const auto* view = dynamic_cast<const engine::ScrollView*>(app.findByName(list));
            engine::Node* found = target(app);
            if (!view)
                return found;
            const engine::Size size = view->getViewSize();
            const engine::Rect shown = view->getNodeToWorldTransform().apply(engine::Rect{0, 0, size.width, size.height});
            if (found) {
                const engine::Rect box = found->getWorldBoundingBox();
                if (shown.containsPoint({box.midX(), box.midY()}))
                    return found;
            }
            if (across) {
                const engine::Vec2 from{shown.minX() + shown.size.width * 0.8f, shown.midY()};
                app.drag(from, {from.x - shown.size.width * 0.3f, from.y}, 0.5);
            } else {
                const engine::Vec2 from{shown.midX(), shown.minY() + shown.size.height * 0.2f};
                app.drag(from, {from.x, from.y + shown.size.height * 0.3f}, 0.5);
            }
            app.advance(1.0);   // the list comes to rest
        }
        return nullptr;
    };
}

inline Target topRow(std::string className)
{
    return [className](EngineHarness& app) {
        engine::Scene& scene = *app.scene();
        return first(scene, [&](const engine::Node& node) { return className == node.className(); });
    };
}

// A screen and the taps, from the family's tab, that open it; each tap waits for its replies.
struct TargetWalk {
    const char* screen;
    std::vector<Target> taps;
};

inline std::string pathOf(const engine::Node& node)
{
    std::string path;
    for (const engine::Node* at = &node; at && at->getParent(); at = at->getParent())
        path = (at->getName().empty() ? std::string(at->className()) : at->getName()) + (path.empty() ? "" : "/") + path;
    return path;
}

class GrowthWalks : public WalkWorld {
protected:
    // The names of the shown nodes, for a walk that finds no target.
    std::string shownNames()
    {
        std::ostringstream out;
        app.scene()->forEachInDrawOrder([&](engine::Node& node) {
            if (node.isVisibleOnScreen() && !node.getName().empty())
                out << node.getName() << "(" << node.className() << ") ";
        });
        return out.str();
    }
    // Runs a walk from the family's tab and checks the screen it reaches, then steps back
    // with the phone's back key, also after a walk that failed on its way.
    // What a tap that opens something changes: the tab's top screen, the modal stack or the
    // nodes shown (a dialog added to its screen).
    struct Shown {
        const engine::Node* top;
        size_t modals;
        size_t nodes;
        bool operator==(const Shown&) const = default;
    };
    Shown shownNow()
    {
        size_t nodes = 0;
        app.scene()->forEachInDrawOrder([&](engine::Node& node) { nodes += node.isVisibleOnScreen(); });
        return {TabBarController::getTopCtrl().get(), main->modalCount(), nodes};
    }
    void walk(const TargetWalk& route)
    {
        SCOPED_TRACE(route.screen);
        bool reached = true;
        std::string tapped;   // the nodes tapped, for a walk that opens nothing
        Shown before{};
        for (size_t i = 0; i < route.taps.size() && reached; ++i) {
            engine::Node* target = route.taps[i](app);
            reached = target != nullptr;
            if (!target) {
                ADD_FAILURE() << "tap " << i + 1 << " finds nothing on the screen: " << shownNames();
                break;
            }
            tapped += " " + pathOf(*target);
            before = shownNow();
            app.tap(*target);
            settle();
        }
        if (reached) {
            EXPECT_FALSE(shownNow() == before) << "the taps on" << tapped << " open nothing: " << shownNames();
            atScreen(route.screen);
        }
        backHome(route.screen);
    }
    void walkAll(int tab, const std::vector<TargetWalk>& routes)
    {
        openOnTab(tab);
        for (const TargetWalk& route : routes)
            walk(route);
    }
    // Opens the team tab and walks its first equipment bar and its first open stone's bar.
    void walkBars()
    {
        openOnTab(2);
        const auto closeBar = [&](engine::Node& slot, const char* screen) {
            app.tap(slot);
            settle();
            EXPECT_EQ(shown("ToptNode"), nullptr) << screen << " stays open after a second tap on its slot";
        };
        engine::Node* equipment = shown("slot1");
        ASSERT_NE(equipment, nullptr);
        app.tap(*equipment);
        settle();
        ASSERT_NE(shown("forgeNotice"), nullptr) << "the equipment bar";
        atScreen("equipment bar");
        closeBar(*equipment, "the equipment bar");

        if (engine::Node* tile = shown("openBT")) {
            app.tap(*tile);   // the folded stones open into their four places
            settle();
        }
        engine::Node* stone = nullptr;
        for (int index = 5; index <= 8 && !stone; ++index)
            if (engine::Node* slot = shown("slot" + std::to_string(index)); slot && dynamic_cast<UIButton*>(slot))
                stone = slot;
        ASSERT_NE(stone, nullptr) << "an open stone place";
        app.tap(*stone);
        settle();
        ASSERT_NE(shown("ToptNode"), nullptr) << "the stone bar";
        atScreen("stone bar");
        closeBar(*stone, "the stone bar");
    }
    // ---- the family's walks, each table from its tab

    static std::vector<TargetWalk> stageTabWalks()
    {
        return {
            {"chapter map", {topRow("FBListCell")}},
            {"stage detail", {topRow("FBListCell"), buttonIn("stageGrid")}},
            {"star box", {topRow("FBListCell"), buttonIn("boxRow")}},
            {"copy detail", {worded("langCN1001072"), topRow("FBListCell")}},
            {"copy box", {worded("langCN1001072"), inTopRow("copyBox")}},
            {"copy sweep", {worded("langCN1001072"), topRow("FBListCell"), named("sweepButton")}},
        };
    }
    static std::vector<TargetWalk> dailyStageWalks()
    {
        const auto goButtonOf = [](const char* activity) {
            return scrolledTo("dayList", inRowOf(activity, "claimButton"));
        };
        return {
            {"activity stages", {named("topIcon18"), goButtonOf("活动副本")}},
            {"exploration", {named("topIcon18"), goButtonOf("星际探险")}},
            {"exploration rankings", {named("topIcon18"), goButtonOf("星际探险"), named("rankingButton")}},
            {"exploration rules", {named("topIcon18"), goButtonOf("星际探险"), named("rulesButton")}},
        };
    }
    static std::vector<TargetWalk> teamTabWalks()
    {
        return {
            {"team level up", {named("centreButton1")}},
            {"team replace", {named("centreButton3")}},
            {"formation editor", {named("formationButton")}},
            {"equipment picker", {named("slot2")}},
        };
    }
    // The support places of the demo's level-30 role, the one login that brings some.
    static Json supportPlaces()
    {
        const Json logins = hometest::readCaseFile("login.json");
        for (const Json& route : readArray(logins, "routes"))
            if (const Json& places = readArray(field(field(route, "reply"), "body"), "team_support"); !places.empty())
                return places;
        return Json::array();
    }
    // The level-30 role with the support places its login brings.
    static void toSupportLevel()
    {
        USER_DATA()["v_level"] = 30;
        Json support = Json::object();
        support["team_support"] = supportPlaces();
        gameState().updateCommondData(support);
    }
    static std::vector<TargetWalk> supportLevelWalks()
    {
        return {
            {"team level up at level 30", {named("centreButton1")}},
            {"team replace at level 30", {named("centreButton3")}},
            // The first support page's empty place: its card picker.
            {"support place", {scrolledTo("gridArea", named("gridFace9"), true), named("member")}},
        };
    }
    static std::vector<TargetWalk> cardAndItemWalks()
    {
        return {
            {"card level up", {named("deskIcon1"), worded("langCN1001039"), inTopRow("rightButton")}},
            {"equipment detail", {named("deskIcon2"), inTopRow("rightButton")}},
            {"equipment dismantling", {named("deskIcon2"), named("topButton")}},
            {"stone making", {named("deskIcon3"), inTopRow("rightButton")}},
            {"stone detail", {named("deskIcon3"), inTopRow("faceButton")}},
            {"stone sale", {named("deskIcon3"), named("topButton")}},
            {"card sale", {named("deskIcon1"), named("topButton")}},
            {"forge drafts", {named("deskIcon7"), named("centreButton")}},
        };
    }
    static std::vector<TargetWalk> marketWalks()
    {
        return {
            {"gold market", {named("deskIcon6"), worded("langCN1001107")}},
            {"mystery market", {named("deskIcon6"), worded("langCN1001109")}},
            {"exchange collection", {named("deskIcon9"), named("collectButton")}},
            {"dismantling's market", {named("deskIcon8"), named("marketButton")}},
            {"dismantling's award", {named("deskIcon8"), named("autoAddButton"), named("splitButton")}},
        };
    }
    // The bag's screens from tab 5, then the shop's from tab 6.
    void walkBagAndShop()
    {
        walkAll(5, {
                       {"item sale", {named("saleButton")}},
                       {"item use", {inTopRow("bagButton")}},
                   });
        tapTab(6);
        for (const TargetWalk& route : std::vector<TargetWalk>{
                 {"fragment draw", {scrolledTo("mallTable", named("boxButton1"))}},
                 {"recharge", {named("payButton")}},
                 {"vip rewards", {named("payButton"), named("vipButton")}},
                 {"mall goods", {worded("langCN1001106")}},
             })
            walk(route);
    }
};

}  // namespace layouttest

// A chapter whose replies carry the largest star counts a number can hold and
// names far longer than their slots, opened as a player opens it: the map and the
// stage modal build no more stars than a row can show, cut the names, and stay usable.
#include "StageFlowWorld.h"
#include "app/frame/support/HomeWorld.h"
#include "app/stages/StageCtrl.h"
#include "app/stages/StageDetailCtrl.h"
#include "data/JsonRead.h"
#include "quillkit/display/DisplayStars.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

namespace {

using logintest::kBound;
// Held in 64 bits, so -kLargest - 1 further down gives -2147483648 without overflowing.
constexpr std::int64_t kLargest = 2147483647;

// Counts the node itself as well as everything below it, so a leaf gives 1 and a parent of two
// leaves gives 3.
size_t nodesUnder(const engine::Node& node)
{
    size_t count = 1;
    for (const auto& child : node.getChildren())
        count += nodesUnder(*child);
    return count;
}

// The first node of that name under `node`, drawn or not.
engine::Node* named(engine::Node& node, const std::string& name)
{
    // Depth first: a child's whole subtree is searched before its next sibling, and `node` itself
    // is not tested.
    for (const auto& child : node.getChildren()) {
        if (child->getName() == name)
            return child.get();
        if (auto* found = named(*child, name))
            return found;
    }
    return nullptr;
}

// The demo's first chapter and its first stage with hostile star counts.
AppHarness::Options hostileChapter()
{
    ::Json sub;
    ::Json info;
    for (const char* file : {"stages.json", "stage_modals.json"}) {
        const ::Json cases = hometest::readCaseFile(file);
        for (const ::Json& route : readArray(cases, "routes")) {
            // The params must match as a whole object with the id as text, so the same path with
            // another id is passed over.
            if (route["path"] == "/game/stage_normal_sub_list" && field(route, "params") == ::Json{{"id", "1"}})
                sub = route;
            if (route["path"] == "/game/stage_normal_info" && field(route, "params") == ::Json{{"id", "101"}})
                info = route;
        }
    }
    ::Json& first = sub["reply"]["body"]["data"]["list"][0];
    // Stage one has both its total and its lit count at the limit. Stage two gets a total below
    // zero, and the modal's reply joins a huge total to a negative lit count.
    first["t_star"] = kLargest;
    first["star"] = kLargest;
    first["name"] = std::string(8000, 'S');
    sub["reply"]["body"]["data"]["list"][1]["t_star"] = -kLargest - 1;
    info["reply"]["body"]["data"]["t_star"] = kLargest;
    info["reply"]["body"]["data"]["star"] = -kLargest - 1;
    info["reply"]["body"]["data"]["name"] = std::string(8000, 'S');
    // Dumping and parsing carries the edited routes as text from ::Json into the fake server's
    // Json type.
    return hometest::demoWith(
        {{"routes", fakeserver::Json::array({fakeserver::Json::parse(sub.dump()), fakeserver::Json::parse(info.dump())})}});
}

class StageHostileCount : public stagetest::StageFlowBase {
protected:
    // The edited replies go to the base constructor, so they are in place before a test body opens
    // the tab.
    StageHostileCount() : StageFlowBase(hostileChapter()) {}
};

TEST_F(StageHostileCount, TheLargestStarCountsBuildOneRowEachAndTheMapStaysUsable)
{
    FBCtrl* tab = openTab();
    ASSERT_NE(tab, nullptr);
    auto* map = openChapterOne(*tab);
    ASSERT_NE(map, nullptr);
    ASSERT_GE(map->stageFaceBt().size(), 2u);
    const int most = display::mostStars(8);
    // Covers the huge total at index 0 and the negative one at index 1; the size check above keeps
    // both indexes in range.
    for (size_t i = 0; i < 2; ++i) {
        auto* stars = named(*map->stageFaceBt()[i].button, "stageStars");
        ASSERT_NE(stars, nullptr) << i;
        EXPECT_LE(stars->getChildrenCount(), static_cast<size_t>(most)) << i;
    }
    EXPECT_EQ(named(*map->stageFaceBt()[1].button, "stageStars")->getChildrenCount(), 0u)
        << "a negative total draws none";
    EXPECT_LT(nodesUnder(*map), 3000u) << "the whole map stays small";

    app.tap(*map->stageFaceBt()[0].button);
    // live() is tested first because the modal may not exist yet when the condition is polled.
    ASSERT_TRUE(app.runUntil([&] { return StageDetailCtrl::live() && StageDetailCtrl::live()->fightButton()->isVisible(); },
                             kBound))
        << "the stage modal opens over it";
    auto* detailStars = named(*StageDetailCtrl::live(), "starRow");
    ASSERT_NE(detailStars, nullptr);
    // Without at least one star, the grey check in the loop below would pass with nothing to
    // check.
    EXPECT_GT(detailStars->getChildrenCount(), 0u);
    EXPECT_LE(detailStars->getChildrenCount(), static_cast<size_t>(display::mostStars(10)));
    for (const auto& star : detailStars->getChildren())
        EXPECT_TRUE(star->isGrey()) << "a negative lit count lights none";
    // The ellipsis takes one of the title's places, which leaves kNameChars - 1 letters of the
    // 8000 sent.
    EXPECT_EQ(StageDetailCtrl::live()->titleLabel()->getString(), std::string(display::kNameChars - 1, 'S') + "\u2026")
        << "the stage's long name is cut to the title's slot";
}

}  // namespace

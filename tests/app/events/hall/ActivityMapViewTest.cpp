/*
 * Checks a hall map that seats the player's own figure and up to 51 others on 52 numbered slots.
 * The fixture opens the demo home, lays a map over it and collects the records the map hands back
 * for occupied slots; the tests feed the map whole lists, arrivals, departures and slot choices.
 * Expected slots are written as positions in the shared slot order, because the free list works as
 * a queue: slots are taken at the head and returned at the tail. Effects and after-images end only
 * as a test advances the app's clock.
 */
#include "app/core/state/AppGlobals.h"
#include "app/events/hall/ActivityMapView.h"
#include "app/frame/support/HomeWorld.h"
#include "data/JsonRead.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayText.h"

#include <cmath>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace {

Json other(int uid)
{
    return {{"uid", uid}, {"nickname", "P" + std::to_string(uid)}, {"level", 7}, {"face", {{"type", 1}, {"ico", 301}, {"sort", 2}, {"level", 40}}}};
}

Json others(int count, int first = 300001)
{
    Json list = Json::array();
    for (int i = 0; i < count; ++i)
        list.push_back(other(first + i));
    return list;
}

// The map on its own, over the demo player, on a running scene.
class LobbyMap : public hometest::HomeWorld {
protected:
    LobbyMap()
    {
        open();
        map = engine::Node::create<ActivityMapView>(engine::Size{750, 890}, [this](engine::Vec2, const Json& record) {
            tapped.push_back(record);
        });
        main->addChild(map, 100);
        own = toText(field(USER_DATA(), "uid"));
    }
    // The map's callback captures this fixture, so the map leaves the scene before the fixture's
    // members and the world beneath them are destroyed.
    ~LobbyMap() override { map->removeFromParent(); }

    // Zero stands for a uid without a figure; it cannot be mistaken for a seat, since slots are
    // numbered from 1.
    [[nodiscard]] int slotOf(int uid) const
    {
        auto* figure = map->figure(uid);
        return figure ? figure->posIndex : 0;
    }
    [[nodiscard]] static int order(size_t i) { return ActivityMapView::slotOrder()[i]; }

    std::shared_ptr<ActivityMapView> map;
    std::vector<Json> tapped;
    std::string own;
};

TEST_F(LobbyMap, TheSlotOrderIsAPermutationKeptForTheRun)
{
    std::vector<int> sorted = ActivityMapView::slotOrder();
    std::sort(sorted.begin(), sorted.end());
    // 51 values counted up from 2 give 2 to 52. Slot 1 is left out of the order because the own
    // figure starts there.
    std::vector<int> expected(51);
    std::iota(expected.begin(), expected.end(), 2);
    EXPECT_EQ(sorted, expected);
    // The same address on both calls means one shared order, which is what lets order(i) predict a
    // seat later in a test.
    EXPECT_EQ(&ActivityMapView::slotOrder(), &ActivityMapView::slotOrder());
    EXPECT_EQ(std::vector<int>(map->freeList().begin(), map->freeList().end()), ActivityMapView::slotOrder());
    ASSERT_EQ(ActivityMapView::slotTable().size(), 52u);
    // Index 51 is slot 52, since the table counts from 0 and the slots from 1. Its scale is 0.65 -
    // 0.132 = 0.518.
    EXPECT_FLOAT_EQ(ActivityMapView::slotTable()[51].scale, 0.65f - 0.012f * 11);
    EXPECT_EQ(slotOf(std::stoi(own)), 1) << "built with the own figure alone on slot 1";
}

TEST_F(LobbyMap, AFullListFillsTheOrderAndSkipsTheOwnRecordAndTheUidless)
{
    Json list = others(60);
    // The own record goes in among the others and a record without a uid goes to the front.
    // Neither may use up a slot, so 300001 to 300051 still take order(0) to order(50), and 300052
    // is the first one left out.
    list.insert(list.begin() + 3, USER_DATA());
    list.insert(list.begin(), Json{{"nickname", "nobody"}});
    map->updateData(list);
    EXPECT_EQ(map->figureCount(), 52u) << "51 others and the own figure";
    for (int i = 0; i < 51; ++i)
        ASSERT_EQ(slotOf(300001 + i), order(static_cast<size_t>(i))) << i;
    EXPECT_EQ(map->figure(300052), nullptr);
    EXPECT_TRUE(map->freeList().empty());

    // Full: an arrival is dropped; a departure then an arrival reuses the freed slot at once.
    map->setPushData(other(400001), true);
    EXPECT_EQ(map->figure(400001), nullptr);
    map->popData(other(300005), true);
    map->setPushData(other(400002), true);
    // 300005 was the fifth of the others and sat on order(4), now the only free slot.
    EXPECT_EQ(slotOf(400002), order(4));
}

TEST_F(LobbyMap, ArrivalsTakeTheOldestFreeSlotAndARepeatKeepsOneFigure)
{
    map->updateData(others(10));
    map->setPushData(other(400001), false);
    // The ten listed figures hold order(0) to order(9), so the head of the free list is order(10).
    EXPECT_EQ(slotOf(400001), order(10));
    map->popData(other(300003), false);
    map->setPushData(other(400002), false);
    EXPECT_EQ(slotOf(400002), order(11)) << "the freed slot waits behind the never-used ones";
    EXPECT_EQ(map->freeList().back(), order(2));

    // This is a copy, not a reference, so a later change to the map's list would show in the
    // comparisons.
    const auto before = map->freeList();
    map->setPushData(other(400002), true);
    EXPECT_EQ(map->freeList(), before) << "a repeated arrival spends no slot";
    EXPECT_EQ(slotOf(400002), order(11));
    // A departure with an empty uid or an unknown one must not add a slot to the free list, or a
    // slot could be given out twice.
    map->popData(Json{{"uid", ""}}, true);
    map->popData(other(999999), true);
    EXPECT_EQ(map->freeList(), before);
}

TEST_F(LobbyMap, AWalkNeverFreesSlotOneAndItsTargetIsNeverHandedOut)
{
    map->updateData(others(3));
    const int target = order(3);   // the head of the free list
    map->selectedIndex(target);
    EXPECT_EQ(slotOf(std::stoi(own)), target);
    // Walking away from slot 1 does not queue it. If it did, a later arrival could be seated where
    // the own figure returns.
    EXPECT_EQ(std::count(map->freeList().begin(), map->freeList().end(), 1), 0);
    EXPECT_EQ(std::count(map->freeList().begin(), map->freeList().end(), target), 0);
    EXPECT_EQ(map->moAniView()->getChildrenCount(), 8u);
    map->setPushData(other(400001), false);
    EXPECT_EQ(slotOf(400001), order(4));

    map->selectedIndex(1);
    EXPECT_EQ(slotOf(std::stoi(own)), 1);
    EXPECT_EQ(map->freeList().back(), target) << "the slot left joins the end";
    EXPECT_EQ(map->moAniView()->getChildrenCount(), 8u) << "the earlier walk's after-images went";
    app.advance(0.5);
    EXPECT_EQ(map->moAniView()->getChildrenCount(), 0u);

    // An occupied slot, the own one too, hands its record over.
    map->selectedIndex(1);
    map->selectedIndex(order(0));
    ASSERT_EQ(tapped.size(), 2u);
    EXPECT_EQ(toText(field(tapped[0], "uid")), own);
    EXPECT_EQ(field(tapped[1], "uid"), 300001);
}

TEST_F(LobbyMap, APointInReachOfTwoSlotsPicksTheLowerNumber)
{
    const auto& slots = ActivityMapView::slotTable();
    // Between slot 1 (164, 9) and slot 4 (70, 73), nearer to 4 but within 1's reach.
    const engine::Vec2 point{110, 50};
    // The point is (54, 41) away from slot 1, about 67.8, and (40, 23) away from slot 4, about
    // 46.1. Slot 1 still wins, so the search goes by number and not by distance.
    ASSERT_LT(std::hypot(point.x - slots[0].point.x, point.y - slots[0].point.y), 120 * slots[0].scale);
    EXPECT_EQ(map->slotAt(point), 1);
    EXPECT_EQ(map->slotAt({164, 9 - 120 * slots[0].scale}), 0) << "the reach is strict";
    EXPECT_EQ(map->slotAt({373, 9}), 2);
}

TEST_F(LobbyMap, AFullListBringsTheOwnFigureBackAndStopsRunningEffects)
{
    map->updateData(others(5));
    map->setPushData(other(400001), true);
    map->popData(other(300002), true);
    // Five listed figures and one arrival took order(0) to order(5), and the slot of 300002 went
    // to the tail. order(6) is therefore empty, and choosing it starts a walk.
    map->selectedIndex(order(6));
    ASSERT_NE(map->contentView()->getChildByName("enterEffect"), nullptr);
    map->updateData(others(2));
    EXPECT_EQ(slotOf(std::stoi(own)), 1);
    EXPECT_EQ(map->contentView()->getChildByName("enterEffect"), nullptr);
    EXPECT_EQ(map->contentView()->getChildByName("exitEffectBack"), nullptr);
    EXPECT_EQ(map->contentView()->getChildrenCount(), 3u);
    // The free list is rebuilt from the whole order: 51 less the two seated figures.
    EXPECT_EQ(map->freeList().size(), 49u);
}

TEST_F(LobbyMap, EffectsEndWithTheirAtlasesAndAFigureShowsTheRecordsLevel)
{
    map->setPushData(other(400001), true);
    LobbyFigure* arrived = map->figure(400001);
    ASSERT_NE(arrived, nullptr);
    auto* level = dynamic_cast<engine::CharMapLabel*>(arrived->getChildByName("roleLevel"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->getString(), "7");
    map->popData(other(400001), true);
    EXPECT_EQ(map->figure(400001), nullptr);
    EXPECT_EQ(map->freeList().back(), order(0)) << "joins the free list before the effect ends";
    app.advance(5);
    EXPECT_EQ(map->contentView()->getChildrenCount(), 1u) << "effects and the departed figure removed";
}

TEST_F(LobbyMap, TwelveVeryLongNamesAreCutBeforeLayoutAndATableNameShowsAsNone)
{
    Json list = others(12);
    for (auto& record : list)
        record["nickname"] = std::string(8000, 'W');
    // An object where text is expected must give an empty name, not its serialized form.
    list[11]["nickname"] = Json{{"a", Json::array({"Demo Player"})}};
    map->updateData(list);
    const std::string cut = std::string(display::kNameChars - 1, 'W') + "\u2026";
    for (int i = 0; i < 12; ++i) {
        LobbyFigure* figure = map->figure(300001 + i);
        ASSERT_NE(figure, nullptr) << i;
        auto* name = dynamic_cast<engine::Label*>(figure->getChildByName("roleName"));
        ASSERT_NE(name, nullptr) << i;
        EXPECT_EQ(name->getString(), i == 11 ? std::string() : cut) << i;
    }
    // An arrival pushed with such a name is cut the same way.
    Json arrival = other(400001);
    arrival["nickname"] = std::string(8000, 'W');
    map->setPushData(arrival, false);
    auto* pushed = dynamic_cast<engine::Label*>(map->figure(400001)->getChildByName("roleName"));
    ASSERT_NE(pushed, nullptr);
    EXPECT_EQ(pushed->getString(), cut);
}

}  // namespace

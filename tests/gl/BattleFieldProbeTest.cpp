// A generated battle's sixteen combatants on the stand-in field, drawn by the GL
// renderer with the build's stand-in art: faces, name plates, hp bars and rage bars.
#include "FightGenerator.h"
#include "ScreenProbe.h"
#include "app/battle/FightRecordParser.h"
#include "app/battle/support/StandInField.h"
#include "app/core/state/AppGlobals.h"
#include "engine/label/Label.h"

#include <algorithm>

using namespace engine;

namespace {

// True where the shot's clear colour shows through: 0.5 lands at 127 or 128, and a channel may
// stray by up to 5, so 123 to 133 counts as grey.
bool nearGrey(Color4B c)
{
    return std::abs(c.r - 128) < 6 && std::abs(c.g - 128) < 6 && std::abs(c.b - 128) < 6;
}

TEST_F(ScreenProbe, TheCombatantsOfAGeneratedBattleShowOnTheField)
{
    gameSys().fightSpeed = 1;
    fightgen::FightOptions options;
    options.seed = 21;
    const FightRecord record = FightRecordParser().parse(fightgen::FightGenerator(options).realistic().fight);
    battletest::StandInField field(scene());
    // Overwritten on every placement, so after the loop each holds its side's last hero.
    std::shared_ptr<HeroShadowView> lastLeft, lastRight;
    for (const auto* team : {&record.team_l, &record.team_r})
        for (const HeroRecord& hero : *team) {
            // The loop walks pointers to the record's own two teams, so comparing addresses is
            // enough to tell the right side from the left.
            auto view = field.place(hero, team == &record.team_r, battletest::standInPoint(*hero.no));
            (team == &record.team_l ? lastLeft : lastRight) = view;
        }
    ASSERT_EQ(field.combatants().size(), 16u);
    harness().advance(0.5);
    const Image shot = shoot("battle_field_probe.png", {0.5f, 0.5f, 0.5f, 1});

    // The last of each side lies on top of its neighbours.
    for (const auto& view : {lastLeft, lastRight}) {
        const auto& sprite = view->getHeroSprite();
        const std::string who = view->heroId();
        // The bounding box is in the parent's space, so any scaling further up is not in this
        // area; asking for only a quarter of it leaves a wide margin.
        const int faceArea = static_cast<int>(sprite->face()->getBoundingBox().size.width *
                                              sprite->face()->getBoundingBox().size.height);
        EXPECT_GT(pixelsIn(shot, *sprite->face(), [](Color4B c) { return !nearGrey(c); }), faceArea / 4)
            << who << ": the face is drawn";
        // The plate's text is found by its type among the children; with several labels the last
        // one would win.
        Node* name = nullptr;
        for (const auto& child : sprite->extInfo()->getChildren())
            if (dynamic_cast<Label*>(child.get()))
                name = child.get();
        ASSERT_NE(name, nullptr);
        EXPECT_GT(pixelsIn(shot, *name, [](Color4B c) { return std::max({c.r, c.g, c.b}) > 200; }), 10)
            << who << ": the name plate shows the name";
        const bool enemy = view->getHero()->isEnemy();
        // The fill's colour depends on the side: red for an enemy, green otherwise. A pixel of
        // (200, 60, 60) counts for an enemy's bar and not for the other side's.
        EXPECT_GT(pixelsIn(shot, *sprite->bloodBar(),
                           [enemy](Color4B c) { return enemy ? (c.r > 150 && c.g < 110) : (c.g > 150 && c.r < 150); }),
                  40)
            << who << ": the hp bar shows its fill";
        // At least half of the bar's unscaled size must differ from the clear colour: a bar of 80
        // x 10 would need more than 400 pixels.
        EXPECT_GT(pixelsIn(shot, *view->rageBar(), [](Color4B c) { return !nearGrey(c); }),
                  static_cast<int>(view->rageBar()->getContentSize().width * view->rageBar()->getContentSize().height / 2))
            << who << ": the rage bar is drawn";
    }
}

}  // namespace

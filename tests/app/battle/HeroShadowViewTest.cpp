/*
 * Places combatant views on a test field, changes their state or runs their actions, and checks
 * what they show after simulated time has been advanced by hand. Nothing moves between two advance
 * calls, so the durations passed there decide which moment of an animation is examined. Most views
 * come from the fixture's short helper, while tests that need a tap callback or hidden blood call
 * the field directly. The fight speed is shared state that the recoil follows and the breathing
 * ignores, so tests of timing set it themselves.
 */
#include "app/battle/HeroId.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "app/battle/support/BattleWorld.h"
#include "app/widgets/face/BigFace.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/ui/UIButton.h"

#include <cmath>

namespace {

using battletest::heroRecord;

class HeroShadowViewTest : public battletest::BattleWorld {
protected:
    // The default point lies on the left half: 217 and the 533 used for the right side mirror each
    // other about the middle of a 750-wide screen. The team comes from enemy alone, so a test can
    // put either team on either half.
    std::shared_ptr<HeroShadowView> place(HeroRecord record, bool enemy = false, engine::Vec2 at = {217, 509},
                                          int z = 0)
    {
        return field().place(record, enemy, at, z);
    }
    static int litPips(const HeroShadowView& view)
    {
        int lit = 0;
        for (const auto& pip : view.ragePips())
            lit += pip->isVisible();
        return lit;
    }
};

TEST_F(HeroShadowViewTest, RageShowsPipsUpToThreeAndTheLoopAbove)
{
    auto view = place(heroRecord("l1"));
    struct Step {
        int rage;
        int pips;
        bool loop;
    };
    const engine::Sprite* loop = nullptr;
    // The order of the steps matters: rage 4 has to come before 9 so that the loop's address is
    // known when 9 is compared with it, and the steps down to 2 and 0 show that pips return and
    // the loop goes.
    for (const Step& s : {Step{3, 3, false}, Step{4, 0, true}, Step{9, 0, true}, Step{2, 2, false}, Step{0, 0, false}}) {
        view->setRageBarNumber(s.rage);
        EXPECT_EQ(litPips(*view), s.pips) << "rage " << s.rage;
        EXPECT_EQ(view->rageAnimation() != nullptr, s.loop) << "rage " << s.rage;
        if (s.rage == 4)
            loop = view->rageAnimation().get();
        if (s.rage == 9) {
            EXPECT_EQ(view->rageAnimation().get(), loop) << "the loop is made once";
        }
    }
    int loops = 0;
    for (const auto& child : view->getChildren())
        loops += child == view->rageAnimation();
    EXPECT_EQ(loops, 0) << "rage 2 removed the loop";

    HeroRecord angry = heroRecord("l2");
    angry.rage = 5;
    EXPECT_NE(place(angry)->rageAnimation(), nullptr) << "the record's rage is shown at build time";
}

TEST_F(HeroShadowViewTest, FacingFollowsTheFieldHalfAndRevoltInvertsIt)
{
    auto left = place(heroRecord("l1"), false, {217, 509});
    auto right = place(heroRecord("r1"), true, {533, 509});
    EXPECT_FALSE(left->isRight());
    EXPECT_TRUE(right->isRight());
    // Setting the field is enough, with no call to refresh the view: isRight works out the facing
    // each time it is asked.
    left->doData.revolt = true;
    EXPECT_TRUE(left->isRight()) << "a left combatant in reverse faces as a right one";
}

TEST_F(HeroShadowViewTest, TheRecoilGoesByTeamNotByFacing)
{
    struct Case {
        bool enemy;
        bool revolt;
        float turn;                             // clockwise positive
        float shift;
    };
    // The three cases share x = 533, so the half of the field cannot explain the sign of the turn.
    // The last one also flips the facing and must still recoil like the second, which leaves the
    // team as the deciding factor.
    for (const Case& c : {Case{false, false, -8, -30}, Case{true, false, 8, 30}, Case{true, true, 8, 30}}) {
        auto view = place(heroRecord(c.enemy ? "r1" : "l1"), c.enemy, {533, 509}, 3);
        view->doData.revolt = c.revolt;
        if (c.revolt) {
            EXPECT_FALSE(view->isRight());
        }
        view->runAction(view->injuredAction());
        // The recoil lasts 0.26 s at speed 1, so 0.14 s is close to its peak, hence the loose
        // tolerances. The next advance brings the total to 0.34 s, past the end, where turn,
        // shift, scale and z must be back at their starting values.
        engine().advance(0.14);
        EXPECT_NEAR(view->getRotation(), c.turn, 0.5) << c.enemy << c.revolt;
        EXPECT_NEAR(view->getPositionX() - 533, c.shift, 1.5);
        EXPECT_NEAR(view->getScaleX(), 0.95, 0.005);
        EXPECT_EQ(view->getLocalZOrder(), -1) << "behind its neighbours meanwhile";
        engine().advance(0.2);
        EXPECT_NEAR(view->getRotation(), 0, 1e-3);
        EXPECT_NEAR(view->getPositionX(), 533, 1e-3);
        EXPECT_NEAR(view->getScaleX(), 1, 1e-4);
        EXPECT_EQ(view->getLocalZOrder(), 3);
        view->removeFromParent();
    }
}

TEST_F(HeroShadowViewTest, OverlappingRecoilsGiveTheCardBackItsZ)
{
    auto view = place(heroRecord("r2"), true, {670, 600}, 4);
    view->runAction(view->injuredAction());
    engine().advance(0.05);
    view->runAction(view->injuredAction());   // named twice in one tag, or a reaction outlasting its step
    // Now at 0.30 s: the first recoil ended at 0.26 s, while the second runs until 0.05 + 0.26 =
    // 0.31 s. The z is therefore already back at 4 with one recoil still under way.
    engine().advance(0.25);
    EXPECT_EQ(view->getLocalZOrder(), 4) << "the first one has given back what it found";
    // The second recoil began while the card was at z -1. If it put back the z found at its own
    // start, the card would end up stuck at -1.
    engine().advance(1);
    EXPECT_EQ(view->getLocalZOrder(), 4) << "and so has the second";
}

TEST_F(HeroShadowViewTest, TheRecoilFollowsTheFightSpeed)
{
    auto view = place(heroRecord("l1"), false, {217, 509}, 2);
    gameSys().fightSpeed = 3;
    view->runAction(view->injuredAction());
    // 0.26 s / 3 is about 0.087 s, which lies between the two checks at 4/60 = 0.067 s and 6/60 =
    // 0.1 s.
    engine().advance(4 / 60.0);
    EXPECT_EQ(view->getLocalZOrder(), -1) << "still under way before 0.26 s / 3";
    EXPECT_LT(view->getRotation(), 0);
    engine().advance(2 / 60.0);
    EXPECT_EQ(view->getLocalZOrder(), 2) << "over by 0.26 s / 3";
    EXPECT_NEAR(view->getRotation(), 0, 1e-3);

    // Time writes the corrected speed back to the shared game state, so a call to it can change
    // what later readers of fightSpeed see.
    gameSys().fightSpeed = 0;
    EXPECT_FLOAT_EQ(Time(0.5f), 0.5f);
    EXPECT_EQ(gameSys().fightSpeed, 1) << "a speed of 0 becomes 1";
}

TEST_F(HeroShadowViewTest, LevelBadgeDigitsShrinkFromLevel100)
{
    for (const auto& [level, scale] : {std::pair{99, 0.8f}, std::pair{100, 0.6f}}) {
        HeroRecord record = heroRecord("l1");
        record.level = level;
        const auto& sprite = place(record)->getHeroSprite();
        EXPECT_EQ(sprite->levelLabel()->getString(), std::to_string(level));
        EXPECT_FLOAT_EQ(sprite->levelLabel()->getScale(), scale) << level;
        EXPECT_EQ(sprite->levelBadge()->getParent(), sprite->extInfo().get()) << "the badge fades with the plate";
    }
}

TEST_F(HeroShadowViewTest, HiddenBloodHidesTheBarAndItsBackgroundButNotTheBadge)
{
    auto view = field().place(heroRecord("l1"), false, {217, 509}, 0, {}, true);
    const auto& sprite = view->getHeroSprite();
    EXPECT_FALSE(sprite->bloodBar()->isVisible());
    EXPECT_FALSE(sprite->bloodBackground()->isVisible());
    EXPECT_TRUE(sprite->levelBadge()->isVisible());
    EXPECT_TRUE(sprite->extInfo()->isVisible());

    const auto shown = place(heroRecord("r1"), true);
    EXPECT_TRUE(shown->getHeroSprite()->bloodBar()->isVisible());
    EXPECT_FLOAT_EQ(shown->getHeroSprite()->bloodBar()->getPercentage(), 100) << "full at first";
}

TEST_F(HeroShadowViewTest, FxMirrorsTheFaceOnly)
{
    HeroRecord record = heroRecord("l1");
    record.fx = 1;
    const auto view = place(record);
    const auto& sprite = view->getHeroSprite();
    EXPECT_FLOAT_EQ(sprite->face()->getScaleX(), -0.725f);
    EXPECT_FLOAT_EQ(sprite->face()->getScaleY(), 0.725f);
    // The mirroring has to sit on the face itself: a negative scale on the view or the sprite
    // would pass down to the badge and turn its digits around.
    const std::vector<const engine::Node*> unmirrored{sprite.get(), sprite->extInfo().get(), sprite->levelBadge().get(),
                                                      sprite->bloodBar().get(), view.get()};
    for (const engine::Node* node : unmirrored)
        EXPECT_GT(node->getScaleX(), 0) << node->className();
}

TEST_F(HeroShadowViewTest, AModelScaleAboveZeroSetsTheSizeElseTheNaturalOne)
{
    struct Case {
        double scale;
        float shown;
    };
    // 0 and -1 both mean the natural size, 1. 1e300 is far beyond the range of a float, so the cap
    // is what keeps the shown scale finite.
    for (const Case& c : {Case{0, 1}, Case{-1, 1}, Case{1.2, 1.2f}, Case{1e300, HeroShadowView::kMaxScale}}) {
        HeroRecord record = heroRecord("r3");
        record.scale = c.scale;
        const auto view = place(record, true);
        EXPECT_FLOAT_EQ(view->getScaleX(), c.shown) << c.scale;
        EXPECT_FLOAT_EQ(view->restScale(), c.shown) << c.scale;
    }
}

TEST_F(HeroShadowViewTest, TheContactBoxIsTheShownSizePlusFiftyCentred)
{
    HeroRecord record = heroRecord("l3");
    record.scale = 1.2;
    const auto view = place(record, false, {217, 329});
    const engine::Size size = engine::Sprite::create(HeroSprite::kSlotBase)->getContentSize();
    ASSERT_GT(size.width, 0) << "the slot base is in the stand-in set";
    EXPECT_EQ(view->getContentSize(), size);
    // The 50 is added after scaling, not scaled with the card: a width w gives 1.2 * w + 50, which
    // is 25 extra on each side of the centre.
    const engine::Rect box = view->getBoundingBox();
    EXPECT_FLOAT_EQ(box.size.width, size.width * 1.2f + 50);
    EXPECT_FLOAT_EQ(box.size.height, size.height * 1.2f + 50);
    EXPECT_FLOAT_EQ(box.midX(), 217);
    EXPECT_FLOAT_EQ(box.midY(), 329);
}

TEST_F(HeroShadowViewTest, SpriteShowsSuperAuraStarsAndBreathes)
{
    HeroRecord plain = heroRecord("l1");
    const auto& bare = place(plain)->getHeroSprite();
    EXPECT_EQ(bare->superAura(), nullptr);
    EXPECT_EQ(bare->stars(), nullptr) << "no stars for 0";

    HeroRecord record = heroRecord("l2");
    record.super = 1;
    // Each star is a child node, so without the cap this count would ask for two billion of them.
    record.star = 2147483647;
    const auto& sprite = place(record)->getHeroSprite();
    ASSERT_NE(sprite->superAura(), nullptr);
    EXPECT_EQ(sprite->superAura()->getLocalZOrder(), -1);
    EXPECT_FLOAT_EQ(sprite->superAura()->getScale(), 1.5f);
    ASSERT_NE(sprite->stars(), nullptr);
    EXPECT_EQ(sprite->stars()->getChildrenCount(), static_cast<size_t>(HeroSprite::kMaxPlateStars))
        << "a hostile star count is capped";
    EXPECT_FLOAT_EQ(sprite->stars()->getScale(), 0.4f);

    gameSys().fightSpeed = 3;   // breathing is in plain seconds
    // At 1.8 s the face is at its lowest, 0.725 * 0.98 = 0.7105, and at 2.3 s it is back at 0.725.
    // Only the height changes; the width stays put.
    engine().advance(1.3 + 0.5);
    EXPECT_NEAR(sprite->face()->getScaleY(), 0.725 * 0.98, 1e-3);
    EXPECT_FLOAT_EQ(sprite->face()->getScaleX(), 0.725f);
    engine().advance(0.5);
    EXPECT_NEAR(sprite->face()->getScaleY(), 0.725, 1e-3);
}

TEST_F(HeroShadowViewTest, ATapGivesTheButtonWhileShownAndNothingOnceFaded)
{
    int below = 0;
    // Covers the whole screen beneath the combatant, so a touch that the combatant let through
    // would be counted here.
    auto under = UIButton::create({0, 0, 750, 1334}, [&](UIButton&) { ++below; });
    engine().scene()->addChild(under, -5);
    std::vector<HeroButton*> calls;
    auto view = field().place(heroRecord("l1"), false, {217, 509}, 0, [&](HeroButton* b) { calls.push_back(b); });
    engine().tap(*view->tapButton());
    engine().advance(0.3);
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_NE(calls[0], nullptr);
    EXPECT_EQ(calls[0]->hero, view->getHero());

    view->runAction(view->fadeOut(0.2f));
    engine().advance(0.3);
    EXPECT_EQ(view->getOpacity(), 0);
    engine().tap(*view->tapButton());
    engine().advance(0.3);
    // The callback still runs for a faded combatant, but with a null button, so whoever supplies
    // one has to accept null.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], nullptr) << "a faded combatant closes the tips";
    EXPECT_EQ(below, 0) << "the combatant swallows the touch";
    EXPECT_EQ(view->getHeroSprite()->bloodBar()->getOpacity(), 0) << "the hp bar fades with it";
}

TEST_F(HeroShadowViewTest, SuperNodeCleanUpTakesOnlyItsOwnDirectChildren)
{
    // Four nodes separate the conditions: own has the matching id, other a different one, plain
    // none, and nested the matching id one level too deep. The local pointers keep a removed node
    // alive, so its parent can still be checked.
    auto view = place(heroRecord("l4"));
    engine::Node& layer = field().layer();
    auto own = engine::Node::create<engine::Node>();
    auto other = engine::Node::create<engine::Node>();
    auto plain = engine::Node::create<engine::Node>();
    auto nested = engine::Node::create<engine::Node>();
    HeroId::set(*own, "l4");
    HeroId::set(*other, "r4");
    HeroId::set(*nested, "l4");
    plain->addChild(nested);
    for (const auto& node : {own, other, plain})
        layer.addChild(node, 101);
    view->removeCurrentSuperNode();
    EXPECT_EQ(own->getParent(), nullptr);
    EXPECT_EQ(other->getParent(), &layer);
    EXPECT_EQ(plain->getParent(), &layer);
    EXPECT_EQ(nested->getParent(), plain.get()) << "only the layer's direct children are searched";
    EXPECT_EQ(HeroId::get(*plain), "");
}

}  // namespace

/*
 * Turns the key and value pairs of a fight record into actions. efAction looks each key up in one
 * table and calls its builder, which adds the nodes it needs to the layer or the combatant at
 * once, still unseen or empty, and returns the action that later shows, moves and removes them. A
 * builder returns null for a value it can't use; efAction logs that pair and goes on with the
 * rest. injuredAnimation wraps this for a hit: it takes the target's pending list and plays it
 * beside the recoil. Notes to FightEventLog are made only while something listens.
 */
#include "app/battle/EFAction.h"

#include "app/battle/FightEventLog.h"
#include "app/battle/HeroId.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/Time.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Blink.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/label/CharMapLabel.h"
#include "engine/sprites/Sprite.h"
#include "engine/core/WeakBinding.h"
#include "platform/log/Log.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayScreen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>

using engine::ActOn;
using engine::Call;
using engine::Delay;
using engine::RemoveSelf;
using engine::Sequence;
using engine::Show;
using engine::Spawn;
using ActionPtr = EFAction::ActionPtr;

namespace {

// The same names as the keys of kLoops, because statusOn names each loop sprite by its key and
// clearBuffer finds it by that name. A status added to one list needs its name in the other, or
// its loop stays on a dead combatant.
constexpr const char* kStatusNames[]{"control", "confusion", "invincible", "sleep", "freeze",
                                     "dizzy",   "fire",      "poison",     "block", "thunder"};

// A picture of digits and the size of one cell in it; the cell size must match the picture, since
// the label cuts its characters by it.
struct NumberFont {
    const char* path;
    int cellWidth;
    int cellHeight;
};
constexpr NumberFont kDamageFont{"fight/num_fight_1.png", 47, 48};
constexpr NumberFont kHealFont{"fight/num_fight_2.png", 47, 48};
constexpr NumberFont kCritDamageFont{"fight/crit_num_1.png", 57, 58};
constexpr NumberFont kCritHealFont{"fight/crit_num_2.png", 57, 58};
constexpr float kElasticPeak = 1.4f;   // how far a crit's elastic growth overshoots its size

// A number from the record: a finite number, or text that is one; nothing otherwise.
std::optional<double> numberOf(const Json& value)
{
    // 12.5 and "12.5" both give 12.5. A bool, null, array or object gives nothing, which the
    // builders pass on as a null action.
    double v = 0;
    if (value.is_number()) {
        v = value.get<double>();
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        char* end = nullptr;
        v = std::strtod(text.c_str(), &end);
        // strtod stops at the first character it can't use, so "12abc" ends early and is refused.
        // Empty text is tested by itself, because there the end equals the start.
        if (text.empty() || end != text.c_str() + text.size())
            return std::nullopt;
    } else {
        return std::nullopt;
    }
    // strtod also accepts "inf" and "nan", and turns "1e999" into infinity; none of them could be
    // rounded or shown.
    if (!std::isfinite(v))
        return std::nullopt;
    return v;
}

// The value as a whole number, kept within what a label shows sensibly.
long long wholeOf(double v)
{
    // The limit is applied before llround, whose result is unspecified for a value that doesn't
    // fit. 2.5 gives 3, -2.5 gives -3 and 1e20 gives 1000000000000000. It also lets signedText
    // negate the number without overflow.
    constexpr double kLimit = 1e15;
    return std::llround(std::fmax(-kLimit, std::fmin(kLimit, v)));
}

// ":" for 0 or more, ";" below 0 (the char maps' cells after "9"), then the magnitude.
std::string signedText(long long v)
{
    // 250 becomes ":250", 0 becomes ":0" and -250 becomes ";250".
    return (v >= 0 ? ":" : ";") + std::to_string(v >= 0 ? v : -v);
}

// Called from within the running actions, so the note marks the moment the number appears and not
// the moment it was built.
void logNumber(const HeroShadowView& view, const std::string& text, const char* font)
{
    if (FightEventLog::listening())
        FightEventLog::note(FightEvent::Kind::Number, view.heroId(), text, font);
}

std::shared_ptr<engine::CharMapLabel> numberLabel(const std::string& text, const NumberFont& font)
{
    // The map's first cell is "0", so "9" is cell 9, ":" cell 10 and ";" cell 11, the two signs
    // that signedText puts in front.
    auto label = engine::CharMapLabel::create(text, font.path, font.cellWidth, font.cellHeight, U'0');
    label->setAnchorPoint({0.5f, 0.5f});
    return label;
}

// The x at which a number `width` wide, drawn up to `peak` times its size, stays on the
// field (the layer's x runs over the design width): a long number on an outer fighter
// moves in from the edge instead of being cut off.
float insideField(float x, float width, float peak = 1)
{
    // On a field 750 wide, a number 200 wide with a peak of 1.4 has a half of 140: x = 60 moves to
    // 140 and x = 700 to 610. A number as wide as the field goes to the middle, which also keeps
    // clamp from getting a lower bound above its upper one.
    const float half = width * peak / 2;
    const float fieldWidth = display::screenSize().width;
    return half * 2 >= fieldWidth ? fieldWidth / 2 : std::clamp(x, half, fieldWidth - half);
}

// Puts a floating node on the layer above the combatants, marked with the combatant's id.
void floatOn(engine::Node& layer, const std::shared_ptr<engine::Node>& node, const HeroShadowView& view,
             int z = EFAction::kFloatZ)
{
    HeroId::set(*node, view.heroId());
    layer.addChild(node, z);
}

// The node joins the scene when the action is built, which can be well before it runs; it stays
// invisible until the action's Show.
std::shared_ptr<engine::Sprite> hiddenImage(const std::string& path, engine::Vec2 at)
{
    auto image = engine::Sprite::create(path);
    image->setPosition(at);
    image->setVisible(false);
    return image;
}

// A sprite that plays an atlas once and removes itself.
ActionPtr playOnce(const std::shared_ptr<engine::Node>& sprite, const std::string& plist, float delay)
{
    // ActOn aims the sequence at the sprite, so RemoveSelf takes the sprite away and not the
    // combatant that runs the whole action.
    return ActOn::create(sprite, Sequence::create({display::newAnimation(plist, delay), RemoveSelf::create()}));
}

// Builds a number that appears at once, stays for T(0.4) and goes. The value is checked before any
// node is made, so a refused one leaves nothing behind on the layer.
ActionPtr plainNumber(HeroShadowView& view, engine::Node& layer, const Json& value, const NumberFont& font)
{
    const auto v = numberOf(value);
    if (!v)
        return nullptr;
    const std::string text = signedText(wholeOf(*v));
    auto label = numberLabel(text, font);
    label->setPosition(insideField(view.getPositionX(), label->getContentSize().width), view.getPositionY());
    label->setVisible(false);
    floatOn(layer, label, view);
    // Copies the text and the font's path, as the action runs long after this function's arguments
    // are gone.
    auto log = engine::weakly(&view, [text, font = font.path](HeroShadowView& who) { logNumber(who, text, font); });
    return ActOn::create(label, Sequence::create({Show::create(), Call::create(std::move(log)),
                                                  Delay::create(Time(0.4f)), RemoveSelf::create()}));
}

// Builds the larger number of a crit with its picture: both hang on one node that grows from
// nothing past its full size, settles, waits T(0.4) and goes.
ActionPtr critNumber(HeroShadowView& view, engine::Node& layer, const Json& value, const char* image,
                     const NumberFont& font)
{
    const auto v = numberOf(value);
    if (!v)
        return nullptr;
    const engine::Size size = view.getContentSize();
    auto node = engine::Node::create<engine::Node>();
    node->setContentSize(size);
    node->setAnchorPoint({0.5f, 0.5f});
    // Scale 0 hides the node until its action runs, so no Show is needed.
    node->setScale(0);
    auto picture = engine::Sprite::create(image);
    // The picture's lower edge lies on the node's middle and the label hangs from the same height
    // by its top, so the two meet there without overlapping.
    picture->setPosition(size.width / 2, size.height / 2 + picture->getContentSize().height / 2);
    node->addChild(picture);
    const std::string text = signedText(wholeOf(*v));
    auto label = numberLabel(text, font);
    label->setAnchorPoint({0.5f, 1});
    label->setPosition(size.width / 2, size.height / 2);
    node->addChild(label);
    // The wider of the two decides how far the node must keep from the edge. At 300 wide and a
    // peak of 1.4 it stays 210 away from either side.
    const float width = std::max(label->getContentSize().width, picture->getContentSize().width);
    node->setPosition(insideField(view.getPositionX(), width, kElasticPeak), view.getPositionY());
    floatOn(layer, node, view);
    return ActOn::create(
        node, Sequence::create({Call::create(engine::weakly(&view, [text, font = font.path](HeroShadowView& who) {
                                    logNumber(who, text, font);
                                })),
                                engine::EaseAction::create(engine::Ease::ElasticOut, engine::ScaleTo::create(Time(0.2f), 1)),
                                Delay::create(Time(0.4f)), RemoveSelf::create()}));
}

// The rise and fade of a tick or a stat arrow: fade in, then rise (or fall) and go,
// fading out after a pause.
ActionPtr riseAndFade(const std::shared_ptr<engine::Node>& node, float rise)
{
    // The rise takes T(0.5), and beside it the pause and the fade out take T(0.3) + T(0.2), so the
    // node is fully faded just as RemoveSelf comes. Change one of these times and the others must
    // follow. The callers set the opacity to 0 first, for the fade in to start from.
    return ActOn::create(
        node, Sequence::create({engine::FadeIn::create(Time(0.2f)),
                                Spawn::create({Sequence::create({engine::MoveBy::create(Time(0.5f), {0, rise}),
                                                                 RemoveSelf::create()}),
                                               Sequence::create({Delay::create(Time(0.3f)),
                                                                 engine::FadeOut::create(Time(0.2f))})})}));
}

// Builds the number of a lasting effect under that effect's picture; both rise 100 as one.
ActionPtr tickNumber(HeroShadowView& view, engine::Node& layer, const Json& value, const char* image)
{
    const auto v = numberOf(value);
    if (!v)
        return nullptr;
    auto container = engine::Node::create<engine::Node>();
    container->setPosition(view.getPosition() + engine::Vec2{0, 65});
    // Without the cascade, the fades would act on the container alone and leave the picture and
    // the number at full opacity.
    container->setCascadeOpacityEnabled(true);
    container->setOpacity(0);
    container->addChild(engine::Sprite::create(image));
    const std::string text = signedText(wholeOf(*v));
    auto label = numberLabel(text, kDamageFont);
    // Below the picture: a label 48 high sits at y = -58.
    label->setPosition(0, -(label->getContentSize().height + 10));
    HeroId::set(*label, view.heroId());   // the inner number carries the mark, not the container
    container->addChild(label);
    layer.addChild(container, EFAction::kFloatZ);
    // The note runs on the combatant, just ahead of the rise, which ActOn aims at the container.
    return Sequence::create({Call::create(engine::weakly(&view, [text](HeroShadowView& who) {
                                 logNumber(who, text, kDamageFont.path);
                             })),
                             riseAndFade(container, 100)});
}

// The label cue of a status or a label key: its picture rises 90 over T(0.4).
ActionPtr labelCue(HeroShadowView& view, engine::Node& layer, const std::string& key)
{
    // The key is part of the file name, so "dodge" shows chImage/ef_dodge.png; a key given to this
    // cue needs such a picture.
    auto image = hiddenImage("chImage/ef_" + key + ".png", view.getPosition() + engine::Vec2{0, 20});
    floatOn(layer, image, view);
    return ActOn::create(image, Sequence::create({Show::create(), engine::MoveBy::create(Time(0.4f), {0, 90}),
                                                  RemoveSelf::create()}));
}

// How a status loop plays once it is on.
struct StatusLoop {
    const char* key;
    float frameDelay;
    bool fightTime;       // the frame delay follows the fight speed
    float scale;
    // An offset plus a share of the combatant's size. On one 200 wide and 300 high, poison sits at
    // x = 0 + 0.5 * 200 = 100 and y = 60 + 0.5 * 300 = 210, and sleep at x = -20 + 200 = 180 and y
    // = 300.
    float dx, wx;         // x = dx + wx * w
    float dy, hy;         // y = dy + hy * h
    int z;
    float pulse;          // > 0: once, then a fade out and in of this length for ever
    bool pulseFightTime;
};
// A key must be listed here for status to accept it; its atlas name comes from loopAtlas. Rows
// with a pulse play their frames once and then only fade, the others repeat their frames.
constexpr std::array kLoops{
    StatusLoop{"poison", 0.1f, false, 1.5f, 0, 0.5f, 60, 0.5f, 0, 0, false},
    StatusLoop{"fire", 0.1f, false, 1.3f, 0, 0.5f, 60, 0, 0, 0, false},
    StatusLoop{"freeze", 0.2f, false, 1.8f, 0, 0.5f, 30, 0.5f, 0, 0, false},
    StatusLoop{"thunder", 0.1f, false, 2.5f, 0, 0.5f, 30, 0.5f, 0, 0, false},
    StatusLoop{"sleep", 0.1f, false, 1.3f, -20, 1, 0, 1, 0, 0, false},
    StatusLoop{"invincible", 0.1f, true, 1.8f, 0, 0.5f, 30, 0.5f, 0, 0.6f, true},
    StatusLoop{"block", 0.1f, false, 1.8f, 0, 0.5f, 30, 0.5f, 0, 0.6f, false},
    StatusLoop{"dizzy", 0.1f, false, 2, 0, 0.5f, 20, 1, 101, 0, false},
    StatusLoop{"confusion", 0.1f, false, 2, 0, 0.5f, 20, 1, 101, 0, false},
    StatusLoop{"control", 0.1f, false, 2, 0, 0.5f, 20, 1, 101, 0, false},
};

// Null means the key isn't a status; assets uses this as its test too.
const StatusLoop* loopFor(const std::string& key)
{
    for (const StatusLoop& loop : kLoops)
        if (key == loop.key)
            return &loop;
    return nullptr;
}

std::string loopAtlas(const std::string& key)
{
    // block is the one key whose atlas doesn't follow the name pattern; "fire" gives
    // animation/ani_buff_fire.plist.
    return key == "block" ? "animation/ani_buff_block1.plist" : "animation/ani_buff_" + key + ".plist";
}

// Starts a status that lasts: its sprite is a child of the combatant, so it moves along with it,
// and it stays until statusOff or clearBuffer removes it.
ActionPtr statusOn(HeroShadowView& view, const StatusLoop& loop, const std::string& key)
{
    // A status switched on twice would otherwise leave two sprites of one name, of which statusOff
    // would find just one.
    view.removeChildByName(key);
    const engine::Size size = view.getContentSize();
    auto sprite = engine::Sprite::create();
    sprite->setName(key);
    sprite->setScale(loop.scale);
    sprite->setPosition(loop.dx + loop.wx * size.width, loop.dy + loop.hy * size.height);
    sprite->setVisible(false);
    view.addChild(sprite, loop.z);
    auto frames = display::newAnimation(loopAtlas(key), loop.fightTime ? Time(loop.frameDelay) : loop.frameDelay);
    std::shared_ptr<engine::Action> run;
    if (loop.pulse > 0) {
        const float t = loop.pulseFightTime ? Time(loop.pulse) : loop.pulse;
        auto pulse = engine::RepeatForever::create(
            Sequence::create({engine::FadeOut::create(t), engine::FadeIn::create(t)}));
        // The endless pulse starts from a call at the end, so this sequence itself finishes once
        // its frames have played. With a pulse of 0.6 one round of fading out and in takes 1.2.
        run = Sequence::create(
            {frames, Call::create(engine::weakly(sprite.get(), [pulse](engine::Node& s) { s.runAction(pulse); }))});
    } else {
        run = engine::RepeatForever::create(frames);
    }
    // Weak, because the sprite will run an action that holds this lambda; a strong pointer would
    // make the sprite keep itself alive.
    const std::weak_ptr<engine::Node> weak = sprite;
    const std::string who = view.heroId();
    // The call starts the loop as an action of its own and returns. Were the endless loop a step
    // of this sequence, the Spawn that efAction builds would never finish.
    return ActOn::create(sprite, Sequence::create({Show::create(), Call::create([weak, run, who, key] {
                                                       if (const auto s = weak.lock())
                                                           s->runAction(run);
                                                       if (FightEventLog::listening())
                                                           FightEventLog::note(FightEvent::Kind::StatusOn, who, key);
                                                   })}));
}

// The loop is looked up when the action runs and not when it is built, since it may come or go in
// between. If there is none, nothing is faded or noted.
ActionPtr statusOff(HeroShadowView& view, const std::string& key)
{
    return Call::create(engine::weakly(&view, [key](HeroShadowView& self) {
        engine::Node* loop = self.getChildByName(key);
        if (!loop)
            return;
        loop->runAction(EFAction::FadeOutAction(RemoveSelf::create()));   // removal stops its loop too
        if (FightEventLog::listening())
            FightEventLog::note(FightEvent::Kind::StatusOff, self.heroId(), key);
    }));
}

// The one-off cue of a status (value 2).
ActionPtr statusCue(HeroShadowView& view, engine::Node& layer, const std::string& key)
{
    const engine::Size size = view.getContentSize();
    const engine::Vec2 at = view.getPosition();
    // These two cues stand still for T(0.4), at half the combatant's height plus 30 above its
    // position.
    if (key == "poison" || key == "fire") {
        auto image = hiddenImage("chImage/ef_" + key + ".png", at + engine::Vec2{0, size.height / 2 + 30});
        floatOn(layer, image, view);
        return ActOn::create(image,
                             Sequence::create({Show::create(), Delay::create(Time(0.4f)), RemoveSelf::create()}));
    }
    if (key == "invincible") {
        auto image = hiddenImage("chImage/ef_invincible.png", at + engine::Vec2{0, size.height / 2 - 30});
        floatOn(layer, image, view);
        return ActOn::create(image, Sequence::create({Show::create(), engine::MoveBy::create(Time(0.5f), {0, 90}),
                                                      RemoveSelf::create()}));
    }
    if (key == "block") {
        // Drawn on the combatant and so placed in its own coordinates, while the label cue beside
        // it goes on the layer and uses the layer's.
        auto sprite = engine::Sprite::create();
        sprite->setScale(1.5f);
        sprite->setPosition(size.width / 2, size.height / 2 + 30);
        view.addChild(sprite);
        return Spawn::create({labelCue(view, layer, key), playOnce(sprite, "animation/ani_buff_gedang.plist", Time(0.1f))});
    }
    return labelCue(view, layer, key);
}

// Common to the status keys: 0 ends the loop, 1 starts it and 2 plays the one-off cue. The text
// "1" works like the number; 3 or 0.5 gives null, which efAction logs as a failed pair.
ActionPtr status(HeroShadowView& view, engine::Node& layer, const Json& value, const std::string& key)
{
    const auto v = numberOf(value);
    const StatusLoop* loop = loopFor(key);
    if (!v || !loop)
        return nullptr;
    if (*v == 0)
        return statusOff(view, key);
    if (*v == 1)
        return statusOn(view, *loop, key);
    if (*v == 2)
        return statusCue(view, layer, key);
    return nullptr;
}

// An action without effect, for cases that are accepted but show nothing; null would count as a
// failure in efAction.
ActionPtr nothing()
{
    return Call::create([] {});
}

struct KeyRow {
    const char* key;
    EFAction::Builder builder;
};

// One row per key of the effect vocabulary.
const std::map<std::string, EFAction::Builder>& keyTable()
{
    // Built at the first call and unchanged afterwards, so that pointers to its keys and entries
    // stay valid.
    static const std::map<std::string, EFAction::Builder> table = [] {
        const KeyRow rows[]{
            {"death", &EFAction::deathFunction},
            {"revive", &EFAction::reviveFunction},
            {"blood", &EFAction::bloodFunction},
            {"add", &EFAction::blood_addFunction},
            {"add2", &EFAction::blood_add2Function},
            {"sub", &EFAction::blood_subFunction},
            {"sub2", &EFAction::blood_sub2Function},
            {"rage", &EFAction::rageFunction},
            {"sub_poison", &EFAction::sub_poison_Function},
            {"sub_fire", &EFAction::sub_fire_Function},
            {"cure", &EFAction::cure_Function},
            {"clear", &EFAction::clear_Function},
            {"block", &EFAction::block_Function},
            {"poison", &EFAction::poison_Function},
            {"fire", &EFAction::fire_Function},
            {"freeze", &EFAction::freeze_Function},
            {"sleep", &EFAction::sleep_Function},
            {"invincible", &EFAction::invincible_Function},
            {"thunder", &EFAction::thunder_Function},
            {"dizzy", &EFAction::dizzySameAni_Function},
            {"confusion", &EFAction::dizzySameAni_Function},
            {"control", &EFAction::dizzySameAni_Function},
            {"dodge", &EFAction::dodgeSameAni_Function},
            {"seal", &EFAction::dodgeSameAni_Function},
            {"paralysis", &EFAction::dodgeSameAni_Function},
            {"banrage", &EFAction::dodgeSameAni_Function},
            {"uncure", &EFAction::dodgeSameAni_Function},
            {"sleep_plus", &EFAction::dodgeSameAni_Function},
            {"imm", &EFAction::dodgeSameAni_Function},
            {"weak", &EFAction::dodgeSameAni_Function},
            {"strong", &EFAction::dodgeSameAni_Function},
            {"s_atk", &EFAction::bufferType3_fun},
            {"s_patk", &EFAction::bufferType3_fun},
            {"s_matk", &EFAction::bufferType3_fun},
            {"s_def", &EFAction::bufferType3_fun},
            {"s_damage", &EFAction::bufferType3_fun},
            {"s_undamage", &EFAction::bufferType3_fun},
            {"s_crit", &EFAction::bufferType3_fun},
            {"s_crit_damage", &EFAction::bufferType3_fun},
            {"s_dodge", &EFAction::bufferType3_fun},
            {"s_block", &EFAction::bufferType3_fun},
            {"s_rage", &EFAction::bufferType3_fun},
            {"s_cure_passive", &EFAction::bufferType3_fun},
            {"buff_weak", &EFAction::bufferType3_fun},
            {"buff_strong", &EFAction::bufferType3_fun},
            {"buff_atk", &EFAction::buffIcon_Function},
            {"buff_def", &EFAction::buffIcon_Function},
            {"buff_crit", &EFAction::buffIcon_Function},
            {"buff_dodge", &EFAction::buffIcon_Function},
            {"buff_seal", &EFAction::buffIcon_Function},
            {"buff_paralysis", &EFAction::buffIcon_Function},
            {"buff_banrage", &EFAction::buffIcon_Function},
            {"buff_uncure", &EFAction::buffIcon_Function},
        };
        std::map<std::string, EFAction::Builder> made;
        // emplace keeps the first of two rows with the same key, so a second row for a key would
        // have no effect.
        for (const KeyRow& row : rows)
            made.emplace(row.key, row.builder);
        return made;
    }();
    return table;
}

void logSkip(const HeroShadowView& view, std::string_view line)
{
    // A string_view need not end in a zero, so its length is passed along with it.
    platform::cclog("%.*s", static_cast<int>(line.size()), line.data());
    if (FightEventLog::listening())
        FightEventLog::note(FightEvent::Kind::Skip, view.heroId(), std::string(line));
}

}  // namespace

// Null for an unknown key; find is used so that asking doesn't add an entry.
EFAction::Builder EFAction::builderFor(const std::string& key)
{
    const auto& table = keyTable();
    const auto it = table.find(key);
    return it == table.end() ? nullptr : it->second;
}

// Gives the table's own copy of the key, which outlives the record's text; efAction passes this
// copy to the builders.
const std::string* EFAction::tableKey(const std::string& key)
{
    const auto& table = keyTable();
    const auto it = table.find(key);
    return it == table.end() ? nullptr : &it->first;
}

// Names picture and atlas files for a key. Keys with files of their own come first, then the
// statuses, and the rest are sorted out by which builder serves them.
std::vector<std::string> EFAction::assets(const std::string& key)
{
    if (key == "sub" || key == "sub_poison" || key == "sub_fire")
        return {kDamageFont.path};
    if (key == "sub2")
        return {kDamageFont.path, kCritDamageFont.path, "chImage/ef_crit_1.png"};
    if (key == "add")
        return {kHealFont.path};
    if (key == "add2")
        return {kHealFont.path, kCritHealFont.path, "chImage/ef_crit_2.png"};
    if (key == "rage")
        return {"animation/rage_animation.plist"};
    if (key == "revive")
        return {"chImage/ef_revive.png"};
    if (key == "cure")
        return {"animation/skill_addblood_ani.plist", kHealFont.path};
    if (key == "clear")
        return {"animation/ani_buff_clear.plist", "chImage/ef_clear.png"};
    if (loopFor(key)) {
        // The loop's atlas for value 1 and the label picture for value 2; block's cue also plays
        // an atlas of its own.
        std::vector<std::string> all{loopAtlas(key), "chImage/ef_" + key + ".png"};
        if (key == "block")
            all.emplace_back("animation/ani_buff_gedang.plist");
        return all;
    }
    const auto* entry = tableKey(key);
    if (!entry)
        return {};
    // The key was found just above, so at can't throw. The builder tells the name pattern: "dodge"
    // gives chImage/ef_dodge.png, and "s_atk" gives chImage/s_atk_0.png and chImage/s_atk_1.png.
    const auto handler = keyTable().at(key);
    if (handler == &EFAction::dodgeSameAni_Function)
        return {"chImage/ef_" + key + ".png"};
    if (handler == &EFAction::bufferType3_fun)
        return {"chImage/" + key + "_0.png", "chImage/" + key + "_1.png"};
    // Known keys such as "blood" end here as well, so an empty list doesn't mean that the key is
    // unknown.
    return {};
}

// Builds one action that starts the effects of the list together. The result is never null, so
// callers can put it into a sequence unchecked. It has to be run: the builders have already added
// their nodes, and it is the action that removes them.
ActionPtr EFAction::efAction(const EffectList* ef, HeroShadowView& combatant, engine::Node& layer)
{
    if (!ef)
        return nothing();
    Spawn::Parts parts;
    for (const EffectPair& pair : *ef) {
        // Three things can drop a pair: it isn't playable, its key isn't in the table, or its
        // builder returns null. Each is logged, and the other pairs still play.
        if (!pair.playable()) {
            logSkip(combatant, pair.skipLine());
            continue;
        }
        platform::cclog("%s\tkey\t%s\tvalue\t%s", combatant.heroId().c_str(), pair.key.c_str(), pair.value.dump().c_str());
        const std::string* key = tableKey(pair.key);
        if (!key) {
            logSkip(combatant, "error: ...............action don't exist");
            continue;
        }
        ActionPtr action = builderFor(*key)(combatant, layer, pair.value, *key);
        if (!action) {
            logSkip(combatant, "error: ...............action create failed");
            continue;
        }
        if (FightEventLog::listening()) {
            // Copies the id, the key and the value, since the list may be gone when this runs:
            // injuredAnimation keeps it only in a local variable. Builders must likewise take what
            // they need out of the value.
            auto shown = Call::create([who = combatant.heroId(), k = *key, v = pair.value.dump()] {
                FightEventLog::note(FightEvent::Kind::PairShown, who, k, v);
            });
            action = Sequence::create({shown, action});
        }
        parts.push_back(std::move(action));
    }
    // Reached with an empty list or when no pair could be played; a zero delay still gives the
    // caller an action.
    if (parts.empty())
        return Delay::create(0);
    return Spawn::create(std::move(parts));
}

// Plays a hit on the target: after T(0.1) the hit atlas, the recoil and the pending effects start
// together. The effects are taken out of efTab, so a later hit doesn't play them again.
void EFAction::injuredAnimation(HeroShadowView& target, engine::Node& layer, const std::string& atlas, int repeat,
                                float scale, float frameDelay, float gap, std::optional<engine::Color3B> tint)
{
    target.showHurt = true;
    if (FightEventLog::listening())
        FightEventLog::note(FightEvent::Kind::Hit, target.heroId(), {}, {}, {}, target.nohurt);
    // nohurt works once: it is reset here, and this hit shows the pending effects without a hit
    // sprite or a recoil.
    if (target.nohurt == 1) {
        target.nohurt = 0;
        if (FightEventLog::listening())
            FightEventLog::note(FightEvent::Kind::ListConsumed, target.heroId(), "injuredAnimation");
        // The move hands the list over and the clear makes sure efTab is empty, which a move alone
        // doesn't promise.
        const EffectList effects = std::move(target.efTab);
        target.efTab.clear();
        target.runAction(Sequence::create({Delay::create(Time(0.1f)), efAction(&effects, target, layer)}));
        return;
    }
    auto hit = engine::Sprite::create();
    hit->setPosition(target.getPosition());
    hit->setScale(scale);
    if (tint)
        hit->setColor(*tint);
    floatOn(layer, hit, target);
    ActionPtr recoil;
    // A repeat of 3 gives recoil, gap, recoil, gap, recoil, gap; 1, 0 or a negative count gives a
    // single recoil without a gap.
    if (repeat > 1) {
        Sequence::Parts beats;
        for (int i = 0; i < std::min(repeat, 100); ++i) {   // a hostile count stays bounded
            beats.push_back(target.injuredAction());
            beats.push_back(Delay::create(gap));
        }
        recoil = Sequence::create(std::move(beats));
    } else {
        recoil = target.injuredAction();
    }
    if (FightEventLog::listening())
        FightEventLog::note(FightEvent::Kind::ListConsumed, target.heroId(), "injuredAnimation");
    const EffectList effects = std::move(target.efTab);
    target.efTab.clear();
    auto shown = efAction(&effects, target, layer);
    // The sequence runs on the target, while the hit sprite plays its atlas and is removed through
    // its own ActOn.
    target.runAction(Sequence::create(
        {Delay::create(Time(0.1f)), Spawn::create({playOnce(hit, atlas, frameDelay), recoil, shown})}));
}

// Takes the loops away at once, without the blinking that statusOff gives them.
void EFAction::clearBuffer(HeroShadowView& combatant)
{
    for (const char* name : kStatusNames)
        combatant.removeChildByName(name);
}

// Blinks three times in 0.6, fades in 0.2 and then runs the given action, 0.8 after the start.
// These times are not passed through Time, so they stay the same at any fight speed.
ActionPtr EFAction::FadeOutAction(ActionPtr then)
{
    return Sequence::create({engine::Blink::create(0.6f, 3), engine::FadeOut::create(0.2f), std::move(then)});
}

// The value is not used. The health bar drops to 0 without a transition, and the loops and the
// rage are cleared before the fade, so the figure fades without them.
ActionPtr EFAction::deathFunction(HeroShadowView& view, engine::Node&, const Json&, const std::string&)
{
    return Sequence::create({Delay::create(Time(0.3f)), view.bloodProgressAction(0, 0),
                             Call::create(engine::weakly(&view, [](HeroShadowView& self) {
                                 clearBuffer(self);
                                 self.removeCurrentSuperNode();
                                 self.setRageBarNumber(0);
                                 if (FightEventLog::listening())
                                     FightEventLog::note(FightEvent::Kind::Death, self.heroId());
                             })),
                             Delay::create(0.1f), ActOn::create(view.shared_from_this(), view.fadeOut(Time(0.5f)))});
}

// The figure fades in over T(0.5), while the picture waits T(0.1) and then rises 90, so the whole
// takes T(0.6). The value is not used.
ActionPtr EFAction::reviveFunction(HeroShadowView& view, engine::Node& layer, const Json&, const std::string&)
{
    const engine::Size size = view.getContentSize();
    auto image = hiddenImage("chImage/ef_revive.png", view.getPosition() + engine::Vec2{0, size.height / 2 - 30});
    floatOn(layer, image, view);
    return Spawn::create({ActOn::create(view.shared_from_this(), view.fadeIn(Time(0.5f))),
                          ActOn::create(image, Sequence::create({Delay::create(Time(0.1f)), Show::create(),
                                                                 engine::MoveBy::create(Time(0.5f), {0, 90}),
                                                                 RemoveSelf::create()}))});
}

ActionPtr EFAction::bloodFunction(HeroShadowView& view, engine::Node&, const Json& value, const std::string&)
{
    const auto v = numberOf(value);
    if (!v)
        return nullptr;
    // The bar takes a percentage: 130 is shown as 100 and -5 as 0, reached over T(0.3).
    return view.bloodProgressAction(Time(0.3f), static_cast<float>(std::fmax(0, std::fmin(100, *v))));
}

// The key chooses only the font; the sign in front comes from the value itself, so 250 shows as
// ":250" in the healing digits.
ActionPtr EFAction::blood_addFunction(HeroShadowView& view, engine::Node& layer, const Json& value, const std::string&)
{
    return plainNumber(view, layer, value, kHealFont);
}

ActionPtr EFAction::blood_add2Function(HeroShadowView& view, engine::Node& layer, const Json& value, const std::string&)
{
    return critNumber(view, layer, value, "chImage/ef_crit_2.png", kCritHealFont);
}

ActionPtr EFAction::blood_subFunction(HeroShadowView& view, engine::Node& layer, const Json& value, const std::string&)
{
    return plainNumber(view, layer, value, kDamageFont);
}

ActionPtr EFAction::blood_sub2Function(HeroShadowView& view, engine::Node& layer, const Json& value, const std::string&)
{
    return critNumber(view, layer, value, "chImage/ef_crit_1.png", kCritDamageFont);
}

ActionPtr EFAction::rageFunction(HeroShadowView& view, engine::Node&, const Json& value, const std::string&)
{
    const auto v = numberOf(value);
    if (!v)
        return nullptr;
    // Limited before the cast, because converting a double that doesn't fit an int is undefined.
    // The fraction is cut off: 12.9 gives 12.
    const int rage = static_cast<int>(std::fmax(-1e6, std::fmin(1e6, *v)));
    return Sequence::create({Delay::create(Time(0.2f)), Call::create(engine::weakly(&view, [rage](HeroShadowView& self) {
                                 self.setRageBarNumber(rage);
                             }))});
}

ActionPtr EFAction::sub_poison_Function(HeroShadowView& view, engine::Node& layer, const Json& value, const std::string&)
{
    return tickNumber(view, layer, value, "chImage/ef_poison.png");
}

ActionPtr EFAction::sub_fire_Function(HeroShadowView& view, engine::Node& layer, const Json& value, const std::string&)
{
    return tickNumber(view, layer, value, "chImage/ef_fire.png");
}

// Plays a flash on the combatant and, when that has ended, the healing number.
ActionPtr EFAction::cure_Function(HeroShadowView& view, engine::Node& layer, const Json& value, const std::string& key)
{
    // Checked here although blood_addFunction checks again: by then the flash sprite would be on
    // the layer, and a null action would go into the sequence.
    if (!numberOf(value))
        return nullptr;
    auto sprite = engine::Sprite::create();
    sprite->setPosition(view.getPosition());
    floatOn(layer, sprite, view, 0);
    auto flash = playOnce(sprite, "animation/skill_addblood_ani.plist", Time(0.1f));
    return Sequence::create({flash, blood_addFunction(view, layer, value, key)});
}

// Only shows the cue. The status loops are left as they are and end through their own pairs with
// value 0, or at death.
ActionPtr EFAction::clear_Function(HeroShadowView& view, engine::Node& layer, const Json&, const std::string&)
{
    const engine::Size size = view.getContentSize();
    auto sprite = engine::Sprite::create();
    sprite->setScale(1.5f);
    sprite->setPosition(size.width / 2, size.height / 2 + 30);
    view.addChild(sprite);
    auto image = hiddenImage("chImage/ef_clear.png", {});
    // Set after creation because it needs the picture's height: for one 60 high, y is 10 below the
    // combatant's position, and its top edge lies 20 above it.
    image->setPosition(view.getPosition() + engine::Vec2{0, -image->getContentSize().height / 2 + 20});
    floatOn(layer, image, view);
    return Spawn::create({playOnce(sprite, "animation/ani_buff_clear.plist", 0.1f),
                          ActOn::create(image, Sequence::create({Delay::create(Time(0.2f)), Show::create(),
                                                                 engine::MoveBy::create(0.3f, {0, 50}),
                                                                 RemoveSelf::create()}))});
}

// This and the status builders after it all go to status, where the key picks the loop's row,
// atlas and pictures.
ActionPtr EFAction::block_Function(HeroShadowView& v, engine::Node& l, const Json& value, const std::string& k)
{
    return status(v, l, value, k);
}
ActionPtr EFAction::poison_Function(HeroShadowView& v, engine::Node& l, const Json& value, const std::string& k)
{
    return status(v, l, value, k);
}
ActionPtr EFAction::fire_Function(HeroShadowView& v, engine::Node& l, const Json& value, const std::string& k)
{
    return status(v, l, value, k);
}
ActionPtr EFAction::freeze_Function(HeroShadowView& v, engine::Node& l, const Json& value, const std::string& k)
{
    return status(v, l, value, k);
}
ActionPtr EFAction::sleep_Function(HeroShadowView& v, engine::Node& l, const Json& value, const std::string& k)
{
    return status(v, l, value, k);
}
ActionPtr EFAction::invincible_Function(HeroShadowView& v, engine::Node& l, const Json& value, const std::string& k)
{
    return status(v, l, value, k);
}
ActionPtr EFAction::thunder_Function(HeroShadowView& v, engine::Node& l, const Json& value, const std::string& k)
{
    return status(v, l, value, k);
}
// Serves dizzy, confusion and control. Their rows in kLoops have the same numbers, but each key
// still loads its own atlas.
ActionPtr EFAction::dizzySameAni_Function(HeroShadowView& v, engine::Node& l, const Json& value, const std::string& k)
{
    return status(v, l, value, k);
}

// The value is ignored, so even 0 shows the label.
ActionPtr EFAction::dodgeSameAni_Function(HeroShadowView& view, engine::Node& layer, const Json&, const std::string& key)
{
    return labelCue(view, layer, key);
}

ActionPtr EFAction::bufferType3_fun(HeroShadowView& view, engine::Node& layer, const Json& value, const std::string& key)
{
    const auto v = numberOf(value);
    if (!v)
        return nullptr;
    // Only -1 counts as a fall: "s_atk" with -1 shows s_atk_0.png sinking by 100. 1 shows
    // s_atk_1.png rising by 100, and so does any other number, 0 and -2 included.
    const bool fall = *v == -1;
    auto image = engine::Sprite::create("chImage/" + key + (fall ? "_0" : "_1") + ".png");
    image->setPosition(view.getPosition());
    image->setOpacity(0);
    floatOn(layer, image, view);
    return riseAndFade(image, fall ? -100 : 100);
}

ActionPtr EFAction::buffIcon_Function(HeroShadowView& view, engine::Node&, const Json& value, const std::string& key)
{
    const auto v = numberOf(value);
    if (!v)
        return nullptr;
    // Numbers other than 0 and 1 are accepted without effect, so they aren't logged as failed; a
    // value that isn't a number is.
    if (*v != 1 && *v != 0)
        return nothing();
    const int on = *v == 1 ? 1 : 0;
    return Call::create(engine::weakly(&view, [on, key](HeroShadowView& self) {
        // The icon strip is made at the first buff that goes on and then kept for later ones. An
        // off that comes before any on has nothing to change and makes no strip.
        if (!self.buffTopIcon) {
            if (!on)
                return;
            self.buffTopIcon = display::ShowEffectIcon();
            self.buffTopIcon->setPosition(40, self.getContentSize().height + 30);
            self.addChild(self.buffTopIcon);
        }
        // Passes just the one key that changed, for example {"buff_atk": 1}.
        self.buffTopIcon->updateImages(Json{{key, on}});
    }));
}

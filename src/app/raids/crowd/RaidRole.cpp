/*
 * Builds a raid figure from a JSON record and hangs its labels on it. init creates the figure
 * first, because the figure's size becomes the node's size and the labels are placed from that.
 * Labels and breathing follow only when labels are asked for; otherwise m_name and m_atk stay
 * null. The node stands on its bottom centre, so centre gives callers the middle they need to
 * place effects.
 */
#include "app/raids/crowd/RaidRole.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/raids/scene/BossRoleRecord.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/FaceFields.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "platform/random/Random.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"

namespace {

constexpr float kLabelSize = 40;
constexpr float kNameGap = 2;
constexpr float kAuraScale = 1.8f;
constexpr float kAuraFrame = 0.1f;
constexpr const char* kAura = "animation/ani_chaojib.plist";

// Places 2 and 3 share a digit picture, and so do all places from 4 on.
std::string rankDigits(int place)
{
    if (place == 1)
        return "uiIcon/ranknum_1.png";
    return place <= 3 ? "uiIcon/ranknum_2.png" : "uiIcon/ranknum_3.png";
}

engine::Color4B opaque(engine::Color3B c)
{
    return {c.r, c.g, c.b, 255};
}

}  // namespace


RaidRole::RaidRole(Json record, float delay, bool withLabels, Options options)
    : m_record(std::move(record)), m_delay(delay), m_withLabels(withLabels), m_options(options)
{
}

// A draw of 13 gives 0.65 s and the highest, 40, gives 2 s, so figures created together do not all
// breathe in step.
float RaidRole::randomDelay()
{
    return static_cast<float>(platform::Random::shared().getCustomRandByMax(static_cast<std::int64_t>(kMaxDelaySteps))) *
           kDelayStep;
}

std::string RaidRole::uid() const
{
    return BossRoleRecord::uid(m_record);
}

// Holds only while the anchor stays at the bottom centre as init sets it. At (100, 50), with
// height 400 and scale 0.5, the centre is (100, 150).
engine::Vec2 RaidRole::centre() const
{
    return getPosition() + engine::Vec2{0, getContentSize().height / 2 * getScaleY()};
}

void RaidRole::init()
{
    setAnchorPoint({0.5f, 0});
    // Without the cascade, fading or tinting the role would not reach the figure and the labels,
    // which are its children.
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    const Json& face = field(m_record, "face");
    m_figure = display::createBigFace(face, m_withLabels);
    // The node takes the figure's size before the labels are added, since addLabels measures from
    // it.
    const engine::Size size = m_figure->getContentSize();
    setContentSize(size);
    // Anchored at its feet, the figure shrinks towards the ground when it breathes.
    m_figure->setAnchorPoint({0.5f, 0});
    m_figure->setPosition(size.width / 2, 0);
    addChild(m_figure);
    // The aura does not depend on the labels, so a bare figure has it too. Depth -1 puts it behind
    // the figure.
    if (readInt(face, "super") == 1) {
        auto aura = engine::Sprite::create();
        aura->setName("roleAura");
        aura->setScale(kAuraScale);
        aura->setPosition(size.width / 2, size.height / 2);
        aura->runAction(engine::RepeatForever::create(display::newAnimation(kAura, kAuraFrame)));
        addChild(aura, -1);
    }
    if (!m_withLabels)
        return;
    addLabels();
    breathe(*m_figure, m_delay);
}

void RaidRole::breathe(engine::Node& figure, float delay)
{
    const float scaleX = figure.getScaleX();
    const float scaleY = figure.getScaleY();
    auto breath = engine::RepeatForever::create(engine::Sequence::create(
        {engine::ScaleTo::create(kBreath, scaleX, scaleY * kBreathHeight), engine::ScaleTo::create(kBreath, scaleX, scaleY)}));
    // The figure itself runs the sequence that uses this pointer. The endless breath is started by
    // a call after the delay, so the sequence itself can end.
    engine::Node* target = &figure;
    figure.runAction(engine::Sequence::create(
        {engine::Delay::create(delay), engine::Call::create([target, breath] { target->runAction(breath); })}));
}

void RaidRole::addLabels()
{
    const Json& face = field(m_record, "face");
    const engine::Size size = getContentSize();
    m_name = display::newNickNameLabel(field(m_record, "nickname"), kLabelSize);
    m_name->setName("roleName");
    // Above the figure, clear of the level and the rank on its top corners.
    m_name->setAnchorPoint({0.5f, 0});
    m_name->setPosition(size.width / 2, size.height + kNameGap);
    display::setWarKingLabel(m_record, m_name.get());
    m_name->setTextColor(opaque(BossRoleRecord::isLocalPlayer(m_record) ? gameSys().greenColor
                                                                          : display::nickNameColor(field(face, "sort"))));
    addChild(m_name, 2);

    auto level = engine::CharMapLabel::create(toText(field(face, "level")), "uiIcon/numeric_3.png", 25, 32);
    level->setName("roleLevel");
    level->setAnchorPoint({0, 1});
    level->setPosition(0, size.height);
    addChild(level, 2);
    if (m_options.vip) {
        // Only a whole-number level makes a picture path.
        if (const auto vip = FaceFields::id(face, "vip"); vip && *vip != 0) {
            auto badge = engine::Sprite::create("uiIcon/ico_vip" + std::to_string(*vip) + ".png");
            badge->setName("roleVip");
            badge->setAnchorPoint({0, 1});
            // The badge follows the width of the level: a level 50 wide puts it at x 54.
            badge->setPosition(level->getContentSize().width + 4, size.height);
            addChild(badge, 2);
        }
    }
    // The damage line and the killer caption share this height: 330 on a figure 400 high.
    const float underName = size.height - 30 - kLabelSize;
    if (m_options.hurt) {
        // The caption ends at the middle and the number begins there, so a longer number from
        // updateAtk grows to the right and the caption keeps its place.
        auto caption = display::newOutlinedLabel(langCN("langCN10060"), kLabelSize, gameSys().yellowColor);
        caption->setAnchorPoint({1, 0.5f});
        caption->setPosition(size.width / 2, underName);
        addChild(caption, 2);
        m_atk = display::newOutlinedLabel(toText(field(m_record, "t_atk")), kLabelSize, gameSys().redColor2);
        m_atk->setName("roleAtk");
        m_atk->setAnchorPoint({0, 0.5f});
        m_atk->setPosition(size.width / 2, underName);
        addChild(m_atk, 2);
    }
    if (m_options.killer) {
        auto caption = display::newOutlinedLabel(langCN("langCN10061"), kLabelSize, gameSys().redColor2);
        caption->setName("roleKiller");
        caption->setPosition(size.width / 2, underName);
        addChild(caption, 2);
    }
    if (m_options.index > 0) {
        auto place = engine::CharMapLabel::create(std::to_string(m_options.index), rankDigits(m_options.index), 48, 64);
        place->setName("roleRank");
        // Beside the figure's top right corner, clear of the level and the badge inside it.
        place->setAnchorPoint({0, 1});
        place->setPosition(size.width, size.height);
        addChild(place, 2);
    }
}

// m_atk exists only on a role built with both labels and the hurt option; on others the call does
// nothing.
void RaidRole::updateAtk(const std::string& text)
{
    if (m_atk && !text.empty())
        m_atk->setString(text);
}

/*
 * Runs the forge screen around one current tier, m_tier, and a map of what each tier has chosen.
 * Choices arrive from the constructor's draft or from the picker, and drawCentre() turns the
 * current one into a picture, a name plate and material faces on the wheel. Replies carry the tier
 * they were asked for, so a late one is stored under its own tier and drawn only if that tier is
 * still shown. Making an item runs from make() through onMade() and its animation to revealMade(),
 * which empties the tier's draft again.
 */
#include "app/items/StoleMakeCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/TabArea.h"
#include "app/widgets/head/HeadView.h"
#include "app/items/ForgeCentreButton.h"
#include "app/items/ForgeTierBar.h"
#include "app/items/ForgeWheel.h"
#include "app/items/StolePaperCtrl.h"
#include "app/widgets/team/TeamLayout.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEvent.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

constexpr float kCentreDrop = 30;
constexpr float kTierBarLess = 20;
constexpr float kMakeAbove = 50;
constexpr float kPlateDrop = 100;
constexpr float kPictureScale = 0.6f;
constexpr float kPlateStretch = 1.2f;
constexpr float kAnimationScale = 2;
constexpr int kTipsZ = 100;
constexpr int kEffectZ = 50;
constexpr const char* kEffect = "animation/qianghua_ani.plist";

// The material layouts for two to five materials.
const std::array<std::vector<engine::Vec2>, 4> kStuffLayouts{{
    {{0, 270}, {270, 0}},
    {{0, 270}, {-230, -150}, {230, -150}},
    {{-190, 200}, {190, 200}, {-190, -200}, {190, -200}},
    {{0, 270}, {-260, 80}, {260, 80}, {-190, -200}, {190, -200}},
}};

// A default Json is not an object, so a tier without a choice gives false, as does a draft without
// an "ico" id.
bool hasDraft(const Json& draft)
{
    return draft.is_object() && has(draft, "ico");
}

}  // namespace

StoleMakeCtrl::StoleMakeCtrl(engine::Size size, Json draft) : m_size(size), m_draft(std::move(draft))
{
    // The screen brings its own head, the HeadView that init() slides in.
    isHeadVisible = false;
}

std::shared_ptr<StoleMakeCtrl> StoleMakeCtrl::live()
{
    return AppContext::get().live().get<StoleMakeCtrl>();
}

// Looks up without inserting, so asking about an untouched tier leaves the map as it is. The
// result is a reference, hence the static empty choice for a tier that is not found.
const StoleMakeCtrl::TierChoice& StoleMakeCtrl::choiceOf(int tier) const
{
    static const TierChoice kNone;
    const auto found = m_tiers.find(tier);
    return found == m_tiers.end() ? kNone : found->second;
}

std::vector<engine::Vec2> StoleMakeCtrl::stuffPlaces(size_t count)
{
    // The table starts at two materials, so three use index 1: one above and two below. Counts of
    // 0, 1 or 6 miss the table; the result still has exactly count entries, which
    // createStuffFace() relies on when it indexes by material.
    if (count >= 2 && count <= 5)
        return kStuffLayouts[count - 2];
    return std::vector<engine::Vec2>(count, engine::Vec2{0, 0});
}

int StoleMakeCtrl::storedTier()
{
    std::string stored = AppContext::get().store().getString("stoleMake");
    if (stored.empty())
        stored = "2";
    // The store holds text, so it is wrapped in an object for readInt() to read, with 2 again as
    // the default.
    return readInt(Json{{"tier", stored}}, "tier", 2);
}

// Needs the object to be owned by a shared_ptr already, because shared_from_this() and
// weak_from_this() are used here; it cannot move into the constructor.
void StoleMakeCtrl::init()
{
    BaseCtrl::init();
    AppContext::get().live().hold(std::static_pointer_cast<StoleMakeCtrl>(shared_from_this()));
    setName("StoleMakeCtrl");
    setContentSize(m_size);
    const GameSys& sys = gameSys();

    // The listener is kept in a member so that freeCustomData() can take it off the dispatcher
    // again.
    if (auto* runtime = engine::Runtime::instance())
        m_refreshListener = runtime->getEventDispatcher().addCustomEventListener(
            MY_CUSTOM_EVENT::need_refresh_stuff,
            engine::weakly(this, [](StoleMakeCtrl& self, const engine::NamedEvent&) {
                if (!self.isFreed())
                    self.onRefreshStuff();
            }),
            1);

    if (hasDraft(m_draft)) {
        const int tier = readInt(m_draft, "sort");
        m_tier = tier;
        // The id is stored before the request goes out, so a material refresh that comes before
        // the reply already asks about this draft. The draft itself is set in the reply, together
        // with its detail, and until then the centre counts as empty.
        m_tiers[tier].draftId = field(m_draft, "ico");
        sendRequest("equip_choose_draft", engine::weakly(this, [tier](StoleMakeCtrl& self, const Json& detail) {
            if (self.isFreed())
                return;
            self.m_tiers[tier].draft = self.m_draft;
            self.m_tiers[tier].detail = detail;
            // The user may have tapped another tier meanwhile; the choice is then kept, and
            // selectTier() draws it when its tier comes up.
            if (tier == self.m_tier)
                self.drawCentre();
        }), Json{{"equip_draft_id", field(m_draft, "ico")}});
    }

    setBackgroundImage("uiHome/dz_bg.png", true, -1, engine::Vec2{m_size.width / 2, m_size.height / 2});
    m_topBar = BaseCtrl::create<HeadView>(weak_from_this());
    m_topBar->setName("topBar");
    const float top = visibleTop();
    // Starts half its height above the visible top, just out of view, and slides down by its full
    // height until its upper edge meets that top.
    m_topBar->setPosition(m_size.width / 2, top + HeadView::kSize.height / 2);   // placed by its centre
    m_topBar->runAction(engine::MoveTo::create(kSlideTime, {m_size.width / 2, top - HeadView::kSize.height / 2}));
    addChild(m_topBar, 5);

    m_tierBar = engine::Node::create<ForgeTierBar>();
    m_tierBar->setName("tierBar");
    addChild(m_tierBar, 3);
    m_wheel = engine::Node::create<ForgeWheel>();
    m_wheel->setName("wheel");
    // The scale has to be set before layout(), which multiplies the wheel's height by it.
    if (TeamLayout::isShort(display::size()))
        m_wheel->setScale(0.75f);
    addChild(m_wheel, 1);
    m_centre = engine::Node::create<ForgeCentreButton>([this](UIButton&) { openPicker(); });
    m_centre->setName("centre");
    addChild(m_centre, 2);
    CaptionOptions caption;
    caption.label = langCN("langCN1001354");
    auto [makeButton, makeLabel] =
        display::createBgNodeWithLabelButton("uiHome/button.png", caption, [this](UIButton&) { make(); });
    (void)makeLabel;
    m_makeButton = makeButton;
    m_makeButton->setName("makeButton");
    addChild(m_makeButton, 3);
    (void)sys;

    // A draft handed in decides the tier; without one the screen opens on the stored tier.
    m_tier = hasDraft(m_draft) ? readInt(m_draft, "sort") : storedTier();
    m_wheel->setBgNode(m_tier);
    layout();

    sendRequest("equip_forge", &StoleMakeCtrl::onForge);
}

float StoleMakeCtrl::visibleTop() const
{
    return TabArea::visibleTop(m_size);   // the home's forge is of the tall size
}

// The tier bar is centred between the head's lower edge and the wheel's top, then lowered by 20;
// the make button is centred between the screen's bottom and the wheel's bottom, then raised by
// 50. For a screen and visible top of 1000, a head of 100 and a scaled wheel of 500, the centre is
// at 470, the bar's middle at (900 + 720) / 2 - 20 = 790 and the button at 220 / 2 + 50 = 160.
void StoleMakeCtrl::layout()
{
    const engine::Vec2 centre{m_size.width / 2, m_size.height / 2 - kCentreDrop};
    m_wheel->setPosition(centre);
    m_centre->setPosition(centre);
    const float half = m_wheel->wheelHeight() * m_wheel->getScale() / 2;
    const float barMiddle = (visibleTop() - HeadView::kSize.height + centre.y + half) / 2 - kTierBarLess;
    // The bar is placed by its lower left corner, so half its size is taken off the wanted middle.
    m_tierBar->setPosition(m_size.width / 2 - ForgeTierBar::kSize.width / 2, barMiddle - ForgeTierBar::kSize.height / 2);
    m_makeButton->setPosition(m_size.width / 2, (centre.y - half) / 2 + kMakeAbove);
}

// Undoes what init() registered: the event listener, the head and the entry in the live registry.
// The members are reset as they are released, so a second call skips them.
void StoleMakeCtrl::freeCustomData()
{
    if (m_refreshListener) {
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(m_refreshListener);
        m_refreshListener.reset();
    }
    if (m_topBar) {
        m_topBar->freeCustomData();
        m_topBar.reset();
    }
    AppContext::get().live().forget(this);
    BaseCtrl::freeCustomData();
}

void StoleMakeCtrl::onForge(const Json& reply)
{
    // A reply can still find the object after it was freed, while something else holds it, so the
    // handlers check this first.
    if (isFreed())
        return;
    const Json& open = readArray(reply, "open_sort");
    if (!open.empty()) {
        // The last entry is taken as the highest open tier. With open tiers 2, 3 and 4, a current
        // tier of 5 becomes 4; an empty list or a last entry that is not a number leaves the tier
        // alone.
        const auto last = asInt64(open.back());
        if (last && m_tier > *last)
            m_tier = static_cast<int>(*last);   // the wheel keeps what it shows until a tier is tapped
    }
    m_tierBar->setBottomButton(open, [this](int tier) { selectTier(tier); });
    m_tierBar->showHighlight(m_tier);
}

// m_tier is set first because drawCentre() reads the choice, the plate's colour and the faces'
// tier from it.
void StoleMakeCtrl::selectTier(int tier)
{
    m_tier = tier;
    m_wheel->setBgNode(tier);
    m_faces.clear();                              // the wheel took them down
    drawCentre();
    m_tierBar->showHighlight(tier);
}

// Picture and plate are children of the screen, not of the centre button, so they have to be taken
// down one by one. Both may be null, when nothing was drawn.
void StoleMakeCtrl::removeCentre()
{
    if (m_centrePicture)
        m_centrePicture->removeFromParent();
    if (m_namePlate)
        m_namePlate->removeFromParent();
    m_centrePicture.reset();
    m_namePlate.reset();
}

void StoleMakeCtrl::drawCentre()
{
    // Clearing first makes the method repeatable: a new draft replaces the old picture and plate
    // instead of lying on top of them.
    removeCentre();
    const TierChoice& choice = choiceOf(m_tier);
    if (isAbsent(choice.draft)) {
        // The flag is true when the tier has no draft and false when it has one; revealMade()
        // passes true for the same reason.
        m_centre->hiddenSpriteAndFont(true);
        return;
    }
    m_centre->hiddenSpriteAndFont(false);
    const engine::Vec2 centre = m_centre->getPosition();
    auto picture = display::createFaceIcoSprite(choice.draft);
    picture->setName("draftPicture");
    picture->setScale(kPictureScale);
    picture->setPosition(centre);
    addChild(picture, 2);
    m_centrePicture = picture;
    const ForgeDetail detail = ForgeDetail::fromJson(choice.detail);
    m_namePlate = createLabelColor(m_tier);
    // The plate comes back with an empty label, which is found by the name that createLabelColor()
    // gives it. Renaming it there would leave the plate blank without any error.
    if (auto* label = dynamic_cast<engine::Label*>(m_namePlate->getChildByName("plateLabel")))
        label->setString(display::nameText(field(detail.equipInfo, "name")));
    m_namePlate->setPosition(centre.x, centre.y - kPlateDrop);
    addChild(m_namePlate, 2);
    m_wheel->setAnimationSpeed(detail.wheelSpeed());
    createStuffFace(choice.detail);
}

std::shared_ptr<engine::Node> StoleMakeCtrl::createLabelColor(int colorKind)
{
    auto plate = engine::Node::create<engine::Node>();
    plate->setName("namePlate");
    auto back = engine::Sprite::create("uiHome/team_sub_title_bug.png", {300, 50});
    back->setName("plateBack");
    back->setScaleX(kPlateStretch);
    plate->addChild(back);
    auto label = display::newOutlinedLabel("", 30, display::nickNameColor(colorKind), 2);
    label->setName("plateLabel");
    label->setLetterSpacing(-3);
    plate->addChild(label, 1);
    return plate;
}

// Replaces the whole set of faces. They are children of the wheel, so their places count from its
// origin and shrink with its scale.
void StoleMakeCtrl::createStuffFace(const Json& detail)
{
    for (const auto& face : m_faces)
        face->removeFromParent();
    m_faces.clear();
    const Json stuff = ForgeDetail::fromJson(detail).stuffList;
    const std::vector<engine::Vec2> places = stuffPlaces(stuff.size());
    for (size_t i = 0; i < stuff.size(); ++i) {
        auto face = display::createStuffFace(stuff[i], m_tier, [this](UIButton& tapped) { stuffTap(tapped); });
        face->setName("stuff" + std::to_string(i + 1));
        face->setPosition(places[i]);
        m_wheel->addChild(face, 10);
        m_faces.push_back(face);
    }
}

void StoleMakeCtrl::stuffTap(UIButton& face)
{
    // A copy of the tapped face's material, so that what follows does not depend on the face
    // staying as it is.
    const Json material = face.data;
    // With 3 owned of 5 needed the tap asks for the guide and ignores the reply's content; with 5
    // of 5 it opens the detail panel beside the face.
    if (readInt(material, "i_num") < readInt(material, "need_num")) {
        sendRequest("equip_stuff_guide", [](const Json&) {}, Json{{"stuff_id", field(material, "id")}});
        return;
    }
    auto tips = engine::Node::create<PropsDetialView>(m_size);
    tips->setName("stuffTips");
    addChild(tips, kTipsZ);
    tips->setData(material);
    tips->placeBeside(face);
}

void StoleMakeCtrl::openPicker()
{
    // The tier is fixed when the picker opens, so the pick goes to that tier even if m_tier has
    // changed by the time the picker answers.
    const int tier = m_tier;
    auto picker = BaseCtrl::create<StolePaperCtrl>(
        engine::weakly(this, [tier](StoleMakeCtrl& self, const Json& draft, const Json& detail) {
            if (self.isFreed())
                return;
            // Replaces id, draft and detail together, so they belong to the same draft.
            self.m_tiers[tier] = {field(draft, "ico"), draft, detail};
            if (tier == self.m_tier)
                self.drawCentre();
        }),
        tier);
    AppContext::get().frame().presenModelViewCtrl(picker);
}

void StoleMakeCtrl::make()
{
    const TierChoice& choice = choiceOf(m_tier);
    // Without a chosen draft the request still goes out, only with no parameters, and the reply
    // decides: one without a "list" changes nothing here.
    std::optional<Json> params;
    if (hasDraft(choice.draft))
        params = Json{{"equip_draft_id", field(choice.draft, "ico")}};
    sendRequest("equip_make", engine::weakly(this, [](StoleMakeCtrl& self, const Json& reply) {
        if (!self.isFreed() && has(reply, "list"))
            self.onMade(field(reply, "list"));
    }), params);
}

// Plays the making in steps: the faces gather for half a second, then the effect runs, then
// revealMade() shows the result. Both buttons stay disabled until that last step, so a step that
// never reached it would leave them dead.
void StoleMakeCtrl::onMade(const Json& list)
{
    m_makeButton->setTouchEnabled(false);
    if (auto* button = m_centre->button())
        button->setTouchEnabled(false);
    for (const auto& face : m_faces) {
        // The wheel's origin is the target, since the faces are its children. Title, name
        // background and number fade on the way, while the rest of the face stays visible.
        face->runAction(engine::MoveTo::create(kGatherTime, {0, 0}));
        for (engine::Node* part : {static_cast<engine::Node*>(face->title.get()),
                                   static_cast<engine::Node*>(face->nameBgSprite.get()),
                                   static_cast<engine::Node*>(face->num.get())})
            if (part)
                part->runAction(engine::FadeOut::create(kGatherTime));
    }
    // The delay equals the gathering time, so the effect starts when the faces have met. The list
    // is captured by value because the reply it came from is gone by then.
    runAction(engine::Sequence::create({engine::Delay::create(kGatherTime), engine::Call::create([this, list] {
        auto effect = engine::Sprite::create();
        effect->setName("forgeEffect");
        effect->setScale(kAnimationScale);
        effect->setPosition(m_size.width / 2, m_size.height / 2);
        // At 50 the effect covers the wheel, the buttons and the head, which lie at 1 to 5, and
        // stays below a detail panel at 100.
        addChild(effect, kEffectZ);
        display::Sound(display::SOUND_PATH_LIANHUA);
        // The effect removes itself last, after the reveal has been called.
        effect->runAction(engine::Sequence::create({display::newAnimation(kEffect, 0.1f),
                                                    engine::Call::create([this, list] { revealMade(list); }),
                                                    engine::RemoveSelf::create()}));
    })}));
}

void StoleMakeCtrl::revealMade(const Json& list)
{
    m_makeButton->setTouchEnabled(true);
    if (auto* button = m_centre->button())
        button->setTouchEnabled(true);
    auto reveal = AppContext::get().screens().create(screen::AwardShowCtrl, {std::nullopt, list});
    AppContext::get().frame().presenModelViewCtrl(reveal);
    // The used materials go from the wheel as well as from m_faces; dropping only the pointers
    // would leave the nodes standing there.
    for (const auto& face : m_faces)
        face->removeFromParent();
    m_faces.clear();
    removeCentre();
    // An empty draft makes drawCentre() treat the tier as having none and make() send no id.
    m_tiers[m_tier].draft = Json();
    m_centre->hiddenSpriteAndFont(true);
    m_wheel->setAnimationSpeed(ForgeWheel::kSlowSpeed);
}

// Fetches the current tier's detail again and redraws only the faces and the wheel's speed, since
// the draft, its picture and its name plate do not change. With no id stored the request goes
// without parameters.
void StoleMakeCtrl::onRefreshStuff()
{
    const int tier = m_tier;
    const Json& id = choiceOf(tier).draftId;
    std::optional<Json> params;
    if (!isAbsent(id))
        params = Json{{"equip_draft_id", id}};
    sendRequest("equip_choose_draft", engine::weakly(this, [tier](StoleMakeCtrl& self, const Json& detail) {
        if (self.isFreed())
            return;
        self.m_tiers[tier].detail = detail;
        if (tier != self.m_tier)
            return;
        self.createStuffFace(detail);
        self.m_wheel->setAnimationSpeed(ForgeDetail::fromJson(detail).wheelSpeed());
    }), params);
}

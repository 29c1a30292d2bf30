/*
 * Builds the panel of one team slot from its JSON record: four equipment slots, four stone slots
 * that can fold into one tile, a column of text and a plate with name and stats. Equipment is
 * numbered 1 to 4 and stones 5 to 8, and the same numbers key the positions, the buttons and the
 * update marks. Taps pass through onSlotTap, which hands a placeholder to equipCallback or opens
 * an action bar as a child of the tapped slot. Whether the stones are spread out is kept in
 * TeamStonesState, outside the view. updateEquipTableState redraws only the marks, so it can run
 * again without a rebuild.
 */
#include "app/team/TeamEquipView.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/team/TeamState.h"
#include "app/team/TeamBar.h"
#include "app/team/TeamHints.h"
#include "app/widgets/team/TeamLayout.h"
#include "app/team/TeamSlot.h"
#include "app/team/TeamSlotButton.h"
#include "app/team/TeamStoneBar.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakBinding.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr float kSide = TeamLayout::kSlotSize;
constexpr int kRaisedZ = 50;
constexpr engine::Color3B kGrey{117, 117, 117};

// The drawing order of a slot: the upper slots of a column above the lower ones.
int homeZ(int equipIndex)
{
    // Slots 1 and 5 get 9, slots 4 and 8 get 6. These values stay above the folded tile at 5 and
    // below the arrow at 12 and a slot raised to kRaisedZ.
    return 10 - ((equipIndex - 1) % 4 + 1);
}

bool shortScreen()
{
    auto* runtime = engine::Runtime::instance();
    // Without a runtime the screen counts as not short.
    return runtime && TeamLayout::isShort(runtime->getVisibleSize());
}

// The number drawn on a placeholder: bold 21, black outline 2, kerning -2.
std::shared_ptr<engine::Label> needLevelLabel(const Json& level)
{
    auto label = display::newNickNameLabel(level, 21);
    label->setName("needLevel");
    return label;
}

// The record a stone slot shows; the locked face is built apart.
Json stoneRecord(const Json& stone, bool cardOpen)
{
    // A missing or non-object stone counts as open, so it gets the placeholder face and not an
    // empty record.
    const int status = stone.is_object() ? TeamSlot::status(stone) : TeamSlot::kOpen;
    // Locked is tested before cardOpen, so a locked stone keeps its locked face even when the card
    // slot itself is open.
    if (status == TeamSlot::kLocked)
        return {{"ico", 11}, {"type", 100}};
    // With an open card slot, a stone's own record is ignored and the placeholder is drawn.
    if (status == TeamSlot::kOpen || cardOpen)
        return {{"default", 1}, {"ico", 5}, {"type", 100}};
    return stone;
}

bool stoneLocked(const Json& stone)
{
    return stone.is_object() && TeamSlot::status(stone) == TeamSlot::kLocked;
}

std::shared_ptr<engine::Label> captionLabel(const std::string& id, float size, engine::Color3B colour)
{
    auto label = display::newLabel(langCN(id), size);
    label->setTextColor({colour, 255});
    label->enableOutline(2);
    return label;
}

}  // namespace

TeamEquipView::TeamEquipView(engine::Size size, Json slot, SlotHandler emptySlot, BarActionHandler barAction)
    : teamData(std::move(slot)), equipCallback(std::move(emptySlot)), m_size(size), m_barAction(std::move(barAction))
{
}

void TeamEquipView::init()
{
    setContentSize(m_size);
    // openBar looks the bar up in the live register, not in this view. An entry left by an earlier
    // panel would otherwise be taken for a bar open on this one.
    AppContext::get().live().forget<TeamActionBar>();
    // The positions must be filled before createEquipView, because slotTopLeft answers {0, 0} for
    // a key it does not know.
    initItemPosiiton(m_size);

    // Built before the slots, since createEquipView hides this column when the stones are expanded
    // and uses leftDesNode without a null check.
    leftDesNode = createDesView(teamData);
    leftDesNode->setName("leftDesNode");
    leftDesNode->setAnchorPoint({0, 1});
    leftDesNode->setPosition(36, 534);
    addChild(leftDesNode, 1);

    createEquipView(teamData);

    auto plate = bottomDesView(teamData);
    plate->setName("bottomDesView");
    plate->setAnchorPoint({0.5f, 1});
    // Anchored by its top edge, the plate reaches 71 above the top of the panel.
    plate->setPosition(m_size.width / 2, m_size.height + 71);
    addChild(plate, 1);

    // Runs last because it works on the buttons, the small faces and the tile badge that
    // createEquipView has just made.
    updateEquipTableState();
}

std::shared_ptr<TeamActionBar> TeamEquipView::openBar()
{
    return AppContext::get().live().get<TeamActionBar>();
}

bool TeamEquipView::stonesExpanded()
{
    // The flag lives in module state, so a panel built while it is set starts with its stones
    // spread out.
    return moduleState<TeamStonesState>().expanded;
}

void TeamEquipView::freeCustomData()
{
    // The local pointer keeps the bar alive through its own cleanup and its removal from the slot,
    // before the register forgets it.
    if (const auto bar = openBar()) {
        bar->freeCustomData();
        bar->removeFromParent();
    }
    m_slots.clear();
    m_tileFaces.clear();
    LiveInstances& live = AppContext::get().live();
    live.forget<TeamActionBar>();
    live.forget<TeamBar>();
    live.forget<TeamStoneBar>();
    gameState().modules().replace("FriendCardCtrl");
}

void TeamEquipView::initItemPosiiton(engine::Size size)
{
    m_positions.clear();
    for (int key = 1; key <= 8; ++key)
        m_positions[key] = TeamLayout::panelSlotTopLeft(size.width, key);
}

engine::Vec2 TeamEquipView::slotTopLeft(int key) const
{
    const auto found = m_positions.find(key);
    return found == m_positions.end() ? engine::Vec2{} : found->second;
}

FaceCard* TeamEquipView::tileFace(int key) const
{
    const auto found = m_tileFaces.find(key);
    if (found == m_tileFaces.end())
        return nullptr;
    // The map holds weak pointers, so a face that is gone gives null. The returned pointer does
    // not own the face and should not be kept beyond the current use.
    return found->second.lock().get();
}

bool TeamEquipView::cardSlotOpen() const
{
    return TeamSlot::status(teamData) == TeamSlot::kOpen;
}

void TeamEquipView::createEquipView(const Json& slot)
{
    const bool cardOpen = cardSlotOpen();
    const Json& equips = readObject(slot, "equip");
    const Json& stones = readObject(slot, "stone");
    const bool tile = readInt(stones, "open") == 1;
    const Json position = field(slot, "position");
    const Json cid = field(slot, "cid");
    // Layout positions are top left corners with y growing upwards, while nodes are placed by
    // their centre: a corner at (x, y) gives (x + kSide / 2, y - kSide / 2).
    const auto centre = [](engine::Vec2 topLeft) { return engine::Vec2{topLeft.x + kSide / 2, topLeft.y - kSide / 2}; };
    // The place of slot 5 is where the folded tile sits and where the four stones are stacked
    // while folded.
    const engine::Vec2 stoneHome = centre(slotTopLeft(5));

    UIButtonOptions options;
    // An open card slot lets touches through to what lies beneath; otherwise the buttons keep
    // them.
    options.swallowTouches = !cardOpen;
    // The downcast holds because this handler is passed only to TeamSlotButton::create. The tile
    // and the arrow have handlers of their own.
    const auto tap = [this](UIButton& button) { onSlotTap(static_cast<TeamSlotButton&>(button)); };
    for (int n = 1; n <= 4; ++n) {
        const std::string key = std::to_string(n);
        // Equipment slot n.
        const Json& equip = field(equips, key);
        // A placeholder has type 100 and shows icon n. It is used when there is no equipment
        // record, and for every equipment slot of an open card slot, whatever the data holds.
        const Json record = equip.is_object() && !cardOpen ? equip : Json{{"default", 1}, {"type", 100}, {"ico", n}};
        // The body tells the two kinds apart: equipment sends type 3 with equip_type, stones send
        // type 4 with sub_position.
        Json body{{"type", 3}, {"equip_type", n}, {"position", position}, {"cid", cid}};
        auto button = TeamSlotButton::create(record, n, std::move(body), tap, options);
        button->setPosition(centre(slotTopLeft(n)));
        addChild(button, homeZ(n));
        guideEquip[n] = button;
        m_slots[n] = button;

        if (n == 1 && tile) {
            auto folded = createTile(stones);
            folded->setPosition(stoneHome);
            addChild(folded, 5);
            stoneEquips["openBT"] = folded;
        }

        // Stone slot n, hidden until the visibility rules below.
        const Json& stone = field(stones, key);
        // Stone n has index n + 4 in the panel, but its request body carries n itself: the third
        // stone has index 7 and sub_position 3.
        const int index = n + 4;
        std::shared_ptr<engine::Node> node;
        // A locked stone is a bare face and not a button. It takes no taps and is not entered in
        // m_slots, so updateEquipTableState passes over it, yet it still folds and unfolds through
        // stoneEquips.
        if (stoneLocked(stone)) {
            auto face = display::createFace(stoneRecord(stone, cardOpen), {{"shadow", true}});
            face->setName("slot" + std::to_string(index));
            if (has(stone, "need_level"))
                face->addChild(needLevelLabel(field(stone, "need_level")), 10);
            // The label is found by name because it exists only when the record has need_level.
            if (auto* label = face->getChildByName("needLevel"))
                label->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
            node = face;
        } else {
            Json stoneBody{{"type", 4}, {"sub_position", n}, {"position", position}, {"cid", cid}};
            auto stoneButton = TeamSlotButton::create(stoneRecord(stone, cardOpen), index, std::move(stoneBody), tap, options);
            m_slots[index] = stoneButton;
            node = stoneButton;
        }
        node->setAnchorPoint({0.5f, 0.5f});
        node->setVisible(false);
        // Folded stones wait on the place of slot 5, so unfold can slide them out from there. When
        // already expanded they are built at their own places and need no movement.
        node->setPosition(stonesExpanded() ? centre(slotTopLeft(index)) : stoneHome);
        addChild(node, homeZ(n));
        guideEquip[index] = node;
        stoneEquips[key + "BT"] = node;

        // The arrow is the way back from the expanded state, so it is needed if the panel starts
        // expanded or has a tile that can be unfolded.
        if (n == 1 && (stonesExpanded() || tile)) {
            auto arrow = engine::Sprite::create("uiHome/ico_arrow.png");
            arrow->setRotation(-90);
            const engine::Size picture = arrow->getContentSize();
            UIButtonOptions arrowOptions;
            arrowOptions.swallowTouches = true;
            // Width and height are swapped because the arrow is turned by 90 degrees. The extra 80
            // gives a touch margin of 40 on each side.
            openArrowBt = UIButton::create({0, 0, picture.height + 80, picture.width + 80}, [this](UIButton&) { fold(); },
                                           arrowOptions);
            openArrowBt->setName("openArrowBt");
            openArrowBt->setAnchorPoint({0.5f, 0});
            arrow->setPosition(openArrowBt->getContentSize().width / 2, openArrowBt->getContentSize().height / 2);
            TeamHints::bob(*arrow, -16, 0.8f);
            openArrowBt->addChild(arrow);
            const engine::Vec2 top = slotTopLeft(8);
            openArrowBt->setPosition(top.x + kSide / 2, top.y - 20);
            openArrowBt->setVisible(false);
            addChild(openArrowBt, 12);
        }
    }

    // The left column: folded with tile, folded without, or expanded.
    if (auto found = stoneEquips.find("1BT"); found != stoneEquips.end())
        found->second->setVisible(!tile);
    // Expanded wins over the tile: the four stones and the arrow show, and the tile and the text
    // column give way to them.
    if (stonesExpanded()) {
        if (auto found = stoneEquips.find("openBT"); found != stoneEquips.end())
            found->second->setVisible(false);
        // The loop above entered all four keys, locked stones included, so the lookup by
        // operator[] finds a node each time.
        for (int n = 1; n <= 4; ++n)
            stoneEquips[std::to_string(n) + "BT"]->setVisible(true);
        if (openArrowBt)
            openArrowBt->setVisible(true);
        leftDesNode->setVisible(false);
    }
}

std::shared_ptr<engine::Node> TeamEquipView::createTile(const Json& stones)
{
    UIButtonOptions options;
    options.swallowTouches = true;
    auto tile = UIButton::create({0, 0, kSide, kSide}, [this](UIButton&) { unfold(); }, options);
    tile->setName("openBT");
    tile->setAnchorPoint({0.5f, 0.5f});
    auto shadow = engine::Sprite::create("uiCardBg/card_face_shadow.png");
    shadow->setPosition(kSide / 2, kSide / 2);
    tile->addChild(shadow);
    auto frame = engine::Sprite::create("uiCardBg/card_face_bg_3_0.png");
    frame->setPosition(kSide / 2, kSide / 2);
    tile->addChild(frame);
    // Offsets of 0.185 kSide put the centres 0.37 kSide apart. A face of kSide scaled by 0.36 then
    // leaves a gap of 0.01 kSide to its neighbour.
    const float step = 0.37f * kSide / 2;
    // Stones 1 and 2 form the upper row, 3 and 4 the lower one.
    const engine::Vec2 offsets[4]{{-step, step}, {step, step}, {-step, -step}, {step, -step}};
    for (int n = 1; n <= 4; ++n) {
        const Json& stone = field(stones, std::to_string(n));
        auto face = display::createFace(stoneRecord(stone, cardSlotOpen()));
        face->setScale(0.36f);
        face->setPosition(kSide / 2 + offsets[n - 1].x, kSide / 2 + offsets[n - 1].y);
        if (stoneLocked(stone) && has(stone, "need_level")) {
            auto level = needLevelLabel(field(stone, "need_level"));
            level->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
            face->addChild(level, 10);
        } else if (!stoneLocked(stone)) {
            // Keyed 5 to 8 like the full-size stone slots, so one entry in the marks reaches both
            // faces of a stone. Locked stones are left out and get no marks.
            m_tileFaces[n + 4] = face;
        }
        tile->addChild(face, 1);
    }
    // Starts hidden; updateEquipTableState shows it when the marks under kTileKey have better set
    // to 1.
    m_tileBetter = engine::Sprite::create("uiHome/ico_better.png");
    m_tileBetter->setName("better");
    m_tileBetter->setPosition(kSide - 20, 20);
    m_tileBetter->setVisible(false);
    TeamHints::turn(*m_tileBetter);
    tile->addChild(m_tileBetter, 2);
    return tile;
}

void TeamEquipView::unfold()
{
    moduleState<TeamStonesState>().expanded = !stonesExpanded();
    if (auto found = stoneEquips.find("openBT"); found != stoneEquips.end())
        found->second->setVisible(false);
    leftDesNode->setVisible(false);
    for (int n = 1; n <= 4; ++n) {
        const engine::Vec2 home = slotTopLeft(n + 4);
        auto& node = stoneEquips[std::to_string(n) + "BT"];
        node->setVisible(true);
        node->runAction(engine::MoveTo::create(0.2f, {home.x + kSide / 2, home.y - kSide / 2}));
    }
    // The delay equals the 0.2 seconds of the move, so the arrow appears when the stones have
    // arrived.
    runAction(engine::Sequence::create({engine::Delay::create(0.2f), engine::Call::create([this] {
                                            if (openArrowBt)
                                                openArrowBt->setVisible(true);
                                        })}));
}

void TeamEquipView::fold()
{
    moduleState<TeamStonesState>().expanded = !stonesExpanded();
    if (openArrowBt)
        openArrowBt->setVisible(false);
    leftDesNode->setVisible(true);
    const engine::Vec2 home = slotTopLeft(5);
    // The stones slide back to the place of slot 5 and hide only on arrival; hiding them at once
    // would make the movement invisible.
    for (int n = 1; n <= 4; ++n)
        stoneEquips[std::to_string(n) + "BT"]->runAction(engine::Sequence::create(
            {engine::MoveTo::create(0.2f, {home.x + kSide / 2, home.y - kSide / 2}), engine::Hide::create()}));
    runAction(engine::Sequence::create({engine::Delay::create(0.2f), engine::Call::create([this] {
                                            const auto tile = stoneEquips.find("openBT");
                                            // The tile exists only if the stone data had open set
                                            // to 1 when the panel was built. A panel built
                                            // expanded without one shows its first stone here
                                            // instead.
                                            if (tile != stoneEquips.end())
                                                tile->second->setVisible(true);
                                            else
                                                stoneEquips["1BT"]->setVisible(true);
                                        })}));
}

std::shared_ptr<engine::Node> TeamEquipView::createDesView(const Json& slot)
{
    auto box = engine::Node::create<engine::Node>();
    box->setContentSize({200, 400});
    // The quality value.
    auto upper = display::scale9ListBg3({140, 86});
    upper->setPosition(0, 400 - 86);
    box->addChild(upper);
    auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png");
    plate->setScaleX(0.6f);
    plate->setPosition(70, 86 - 26);
    upper->addChild(plate);
    auto caption = captionLabel("langCN1001275", 31, {255, 120, 0});
    caption->setPosition(70, 86 - 26);
    upper->addChild(caption);
    zzLabelValue = display::newLabel(readString(slot, "apt"), 24, gameSys().fontBold);
    zzLabelValue->setTextColor({gameSys().blueColor, 255});
    zzLabelValue->enableOutline(2);
    zzLabelValue->setName("zzLabelValue");
    zzLabelValue->setPosition(70, 86 - 26 - 34);
    upper->addChild(zzLabelValue);
    // The card's text lines.
    auto lower = display::scale9ListBg3({140, 290});
    // Counted down from the box height of 400: the upper panel of 86, a gap of 15 and this panel
    // of 290 leave 9 below.
    lower->setPosition(0, 400 - 86 - 15 - 290);
    box->addChild(lower);
    auto plate2 = engine::Sprite::create("uiHome/team_sub_title_bug.png");
    plate2->setScaleX(0.6f);
    plate2->setPosition(70, 290 - 30);
    lower->addChild(plate2);
    auto caption2 = captionLabel("langCN1001276", 31, gameSys().yellowColor);
    caption2->setPosition(70, 290 - 30);
    lower->addChild(caption2);
    // The first line sits at 216 and each next one 32 lower, so the seventh lands at 24, still
    // inside the panel.
    float y = 290 - 30 - 44;
    for (const Json& line : readArray(slot, "match")) {
        auto text = display::newLabel(display::nameText(field(line, "title")), 25);
        text->setTextColor({display::ccColor(field(line, "color")).value_or(kGrey), 255});
        text->setPosition(70, y);
        lower->addChild(text);
        y -= 32;
    }
    return box;
}

std::shared_ptr<engine::Node> TeamEquipView::bottomDesView(const Json& slot)
{
    auto plate = engine::Node::create<engine::Node>();
    const engine::Size size{300, 200};
    plate->setContentSize(size);
    // Frame pictures are chosen by sort within 1 to 4: a missing sort uses 1 and a sort of 6 uses
    // 4. The name colour below takes the raw value.
    const int q = std::clamp(readInt(slot, "sort", 1), 1, 4);
    auto dark = display::scale9Dark2Bg({284, 114});
    dark->setPosition(size.width / 2 - 142, size.height / 2 - 57);
    plate->addChild(dark);
    auto frame = display::scale9Sprite("uiCardBg/card_face_bg_" + std::to_string(q) + "_0.png", {0, 0, 118, 118},
                                       {51, 50, 16, 12}, {288, 118});
    frame->setPosition(size.width / 2 - 144, size.height / 2 - 59);
    plate->addChild(frame);
    if (readInt(slot, "super") == 1) {
        auto pattern = engine::Sprite::create("uiCardBg/card_face_bg_pat2.png");
        pattern->setPosition(size.width / 2, size.height / 2);
        plate->addChild(pattern);
    }
    // Without a name there are no stats to show, so the plate ends with a caption on the frame.
    if (!has(slot, "name")) {
        auto caption = display::newLabel(langCN("langCN1001277"), 28);
        caption->setTextColor({gameSys().yellowColor, 255});
        caption->setName("emptyCaption");
        caption->setPosition(size.width / 2, size.height / 2);
        plate->addChild(caption);
        return plate;
    }
    // The name on its plate just inside the frame's top edge, so the frame holds it
    // whole; the stat rows sit lower to leave it room.
    const float top = size.height / 2 + 59 - 21;
    auto title = engine::Sprite::create("uiHome/team_sub_title_bug.png");
    title->setScaleX(1.3f);
    title->setPosition(size.width / 2, top);
    plate->addChild(title);
    auto name = display::newLabel(display::nameText(field(slot, "name")), 31);
    name->setTextColor({display::nickNameColor(field(slot, "sort")), 255});
    name->enableOutline(2);
    name->setName("cardName");
    name->setPosition(size.width / 2, top);
    plate->addChild(name);
    struct Stat {
        const char* caption;
        const char* field;
        float column;                             // from the centre
        float y;
    };
    const Stat stats[]{{"langCN1001181", "blood", -130, size.height / 2 + 2},
                       {"langCN1001183", "def", 10, size.height / 2 + 2},
                       {"langCN1001218", "patk", -130, size.height / 2 - 33},
                       {"langCN1001184", "matk", 10, size.height / 2 - 33}};
    for (const Stat& stat : stats) {
        auto caption = display::newLabel(langCN(stat.caption), 23);
        caption->setTextColor({gameSys().yellowColor, 255});
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(size.width / 2 + stat.column, stat.y);
        plate->addChild(caption);
        auto value = display::newLabel(readString(slot, stat.field), 23);
        value->setAnchorPoint({0, 0.5f});
        value->setName(std::string("stat_") + stat.field);
        // 50 after the caption's start, or just after a caption longer than that.
        const float gap = std::max(50.f, caption->getContentSize().width + 4);
        value->setPosition(size.width / 2 + stat.column + gap, stat.y);
        plate->addChild(value);
    }
    return plate;
}

void TeamEquipView::onSlotTap(TeamSlotButton& slot)
{
    // Without this callback a tap does nothing at all: no report and no action bar.
    if (!equipCallback)
        return;
    AppContext::get().frame().netDataRequestFinish("zrequip" + std::to_string(slot.equipIndex));
    if (cardSlotOpen())
        return;                                   // an open card slot's taps only report
    const Json& record = slot.curEquip;
    // Only a real record gets a bar. A default entry or one of type 100 is a placeholder and goes
    // to equipCallback.
    if (!has(record, "default") && readInt(record, "type") != 100) {
        openBarOn(slot, readInt(record, "type") == 4);
        return;
    }
    equipCallback(slot);
}

void TeamEquipView::openBarOn(TeamSlotButton& slot, bool stone)
{
    const int z = homeZ(slot.equipIndex);
    // The bar is a child of the slot, so the slot must rise above its neighbours for the bar to be
    // drawn over them.
    slot.setLocalZOrder(kRaisedZ);
    // The callbacks are handed to a bar that the slot itself holds as a child. A strong pointer in
    // them would let the slot keep itself alive.
    std::weak_ptr<engine::Node> weakSlot = slot.shared_from_this();
    if (const auto open = openBar()) {
        // The old bar stops counting as open here, even if it still has to slide out.
        AppContext::get().live().forget<TeamActionBar>();
        // A second tap on the same slot closes its bar. The slot stays raised until the slide has
        // ended, and only then returns to its home order.
        if (open->selectedIndex == slot.equipIndex) {
            open->slideOut(m_size.width, engine::weakly(&slot, [z](TeamSlotButton& held) { held.setLocalZOrder(z); }));
            return;
        }
        // The parent of the old bar is the slot it was opened on. Its order must be restored
        // before the bar is removed, while getParent still leads to it.
        if (auto* other = open->getParent())
            other->setLocalZOrder(homeZ(open->selectedIndex));
        open->freeCustomData();
        open->removeFromParent();
    }
    const auto button = [this, weakSlot](int tag) {
        const auto held = std::static_pointer_cast<TeamSlotButton>(weakSlot.lock());
        if (held && m_barAction)
            m_barAction(tag, held->curEquip, *held);
    };
    const auto close = [weakSlot, z] {
        AppContext::get().live().forget<TeamActionBar>();
        if (const auto held = weakSlot.lock())
            held->setLocalZOrder(z);
    };
    // The card's key and the slot number are the same pair by which updateEquipTableState finds
    // its marks.
    const TeamActionBar::HintInfo hint{TeamSlot::bidKey(teamData), slot.equipIndex};
    std::shared_ptr<TeamActionBar> bar;
    if (stone)
        bar = engine::Node::create<TeamStoneBar>(engine::Size{m_size.width, TeamStoneBar::kHeight}, button,
                                                 slot.curEquip, close, hint);
    else
        bar = engine::Node::create<TeamBar>(engine::Size{m_size.width, TeamBar::kHeight}, button, slot.curEquip, close,
                                            hint);
    AppContext::get().live().hold(bar);
    // The inverse factor cancels kShortScale, so under a parent drawn at that scale the bar keeps
    // its full size.
    if (shortScreen())
        bar->setScale(1 / TeamLayout::kShortScale);
    bar->setAnchorPoint({0.5f, 1});
    const engine::Vec2 corner = slotTopLeft(slot.equipIndex);
    // The position is relative to the slot, so subtracting the slot's left edge centres the bar on
    // the panel. In a panel 640 wide, a slot starting at 500 gives 320 - 500 = -180.
    bar->setPosition(m_size.width / 2 - corner.x, kSide + 20);
    slot.addChild(bar, -1, stone ? TeamStoneBar::kTag : TeamBar::kTag);
    // addTopBar is static and receives no bar, so holding the bar and adding it to the slot both
    // come first.
    if (stone)
        TeamStoneBar::addTopBar();
    else
        TeamBar::addTopBar();
}

void TeamEquipView::updateEquipTableState()
{
    if (m_slots.empty() || !teamData.is_object())
        return;
    // These states go back to 0 before the lookup, because a card without marks leaves the
    // function early below.
    for (const auto& [key, weak] : m_slots) {
        const auto slot = weak.lock();
        if (!slot || !slot->faceNode)
            continue;
        slot->faceNode->setPlusViewState(0);
        slot->faceNode->setUPViewState(0);
        slot->faceNode->setEvolState(0);
    }
    for (const auto& [key, weak] : m_tileFaces)
        if (const auto face = weak.lock()) {
            face->setPlusViewState(0);
            face->setUPViewState(0);
            face->setBetterState(0);
        }
    if (m_tileBetter)
        m_tileBetter->setVisible(false);

    const Json& marks = field(TEAMREMING(), TeamSlot::bidKey(teamData));
    if (!marks.is_object())
        return;
    for (const auto& [key, flags] : marks.items()) {
        // The tile's key stands for no single slot, so it is handled apart and does not reach the
        // number lookup.
        if (key == std::to_string(kTileKey)) {
            if (m_tileBetter)
                m_tileBetter->setVisible(readInt(flags, "better") == 1);
            continue;
        }
        // A key that does not read as a number is skipped. A number with no slot or small face
        // simply finds nothing in the maps.
        const auto number = asInt64(Json(key));
        if (!number)
            continue;
        const auto slot = m_slots.find(static_cast<int>(*number));
        if (slot != m_slots.end())
            if (const auto button = slot->second.lock(); button && button->faceNode) {
                button->faceNode->setPlusViewState(readInt(flags, "new"));
                button->faceNode->setUPViewState(readInt(flags, "up2"));
                button->faceNode->setEvolState(readInt(flags, "evol"));
                button->faceNode->setBetterState(readInt(flags, "better"));
            }
        // Marks under "6" reach both the second stone's button and its small face in the tile, so
        // either view is right after folding or unfolding.
        if (const auto face = m_tileFaces.find(static_cast<int>(*number)); face != m_tileFaces.end())
            if (const auto small = face->second.lock()) {
                small->setPlusViewState(readInt(flags, "new"));
                small->setUPViewState(readInt(flags, "up2"));
            }
    }
}

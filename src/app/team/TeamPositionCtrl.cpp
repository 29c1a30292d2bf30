/*
 * Lets the player reorder the team on the editor's own copy and sends the result as one string.
 * The constructor takes the copy, init builds the frame and buttons, and updateTeams fills the
 * area with one tile per slot. Selecting a card only toggles parts of existing tiles, whereas a
 * move swaps two entries of the copy and rebuilds all tiles. Slot numbers run from 1 and key the
 * tile maps, while the entry of a slot sits at index slot - 1. The request's success callback
 * schedules the close.
 */
#include "app/team/TeamPositionCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/team/TeamSlot.h"
#include "app/widgets/board/TeamModalFrame.h"
#include "app/widgets/face/BigFace.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Runtime.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kArtScale = 0.625f;

// A caption and its value on one row, as the information block draws them.
struct StatRow {
    const char* caption;
    // Looked up in the stats object, into which createTeamItem puts `level` beside the fields of
    // `base`.
    const char* key;
    bool blue;
};
constexpr StatRow kStatRows[]{{"langCN100107", "level", true},
                              {"langCN1001181", "blood", false},
                              {"langCN1001182", "patk", false},
                              {"langCN1001183", "def", false},
                              {"langCN1001184", "matk", false}};

}  // namespace

TeamPositionCtrl::TeamPositionCtrl() : currentTeams(TeamSlot::team()) {}

void TeamPositionCtrl::init()
{
    BaseCtrl::init();
    auto* runtime = engine::Runtime::instance();
    const engine::Size screen = runtime ? runtime->getVisibleSize() : engine::Size{750, 1334};
    setContentSize(screen);
    // Leaves at least 50 of the screen's height free and caps tall screens: 1334 gives min(1284,
    // 1075) = 1075, while 1000 gives 950.
    const engine::Size content{screen.width, std::min(screen.height - 50, kMaxContentHeight)};
    contentView = TeamModalFrame::addFramedContent(*this, content, content.height);
    closeButton = TeamModalFrame::addCloseIcon(*contentView, 35, 10, [this](UIButton&) { close(); });

    const GameSys& sys = gameSys();
    for (const float x : {content.width / 4, 3 * content.width / 4}) {
        auto plate = engine::Sprite::create("uiStage/stage_titlebg.png");
        plate->setAnchorPoint({0.5f, 0});
        plate->setPosition(x, content.height - 70);
        contentView->addChild(plate, 2);
        auto title = display::newOutlinedLabel(langCN("langCN1001185"), 35, sys.blueColor, 2, sys.fontBold);
        title->enableShadow(engine::Color4B{90, 50, 20, 255}, {0, -2});
        title->setAnchorPoint({0.5f, 0});
        title->setPosition(x, content.height - 70);
        contentView->addChild(title, 3);
    }

    leftItemNode = engine::Node::create<engine::Node>();
    leftItemNode->setName("tileArea");
    leftItemNode->setContentSize({content.width - 60, content.height - 220});
    leftItemNode->setAnchorPoint({0.5f, 1});
    leftItemNode->setPosition(content.width / 2, content.height - 70);
    // Squat screens shrink the tiles: 1024 / 768 is about 1.33 and gives 0.85, 1334 / 750 is about
    // 1.78 and gives 1. The area is anchored at its top centre, so it shrinks towards the titles
    // and keeps its distance from them.
    leftScale = screen.height / screen.width <= 1.34f ? kShortScale : 1;
    leftItemNode->setScale(leftScale);
    contentView->addChild(leftItemNode, 2);

    // `side` is -1 for left and 1 for right. The offset is half the button's own width plus 50, so
    // the gap around the middle does not depend on how wide the button style is.
    const auto addButton = [&](int style, const char* text, float side, UIButton::Callback onTap) {
        CaptionOptions caption;
        caption.label = langCN(text);
        auto button = display::createLabelButton(style, caption, std::move(onTap));
        button->setPosition(content.width / 2 + side * (button->getContentSize().width / 2 + 50), 80);
        contentView->addChild(button, 3);
        return button;
    };
    cancelButton = addButton(sys.btnBigLongYellow, "langCN1001033", -1, [this](UIButton&) { close(); });
    cancelButton->setName("cancelButton");
    saveButton = addButton(sys.btnBigLongRed, "langCN1001317", 1, [this](UIButton&) { save(); });
    saveButton->setName("saveButton");

    // Needs leftItemNode, so it has to follow the creation of that node.
    updateTeams();
    setTouchOneByOne();
}

void TeamPositionCtrl::freeCustomData()
{
    BaseCtrl::freeCustomData();
}

// Rebuilds all tiles from currentTeams and currentIndex, so both must hold their new values before
// the call. The maps share ownership of the tiles' nodes and are cleared together with the
// children; otherwise lookups could return controls that are no longer on screen.
void TeamPositionCtrl::updateTeams()
{
    leftItemNode->removeAllChildren();
    teamItemPosTable.clear();
    itemsButton.clear();
    m_tiles.clear();
    const engine::Size area = leftItemNode->getContentSize();
    const engine::Size tile{(area.width - 20) / 2, kTileHeight};
    static const Json openFace{{"ico", 10}, {"type", 100}};
    static const Json lockedFace{{"ico", 11}, {"type", 100}};
    for (int row = 1; row <= 4; ++row) {
        // For a content area of 690 by 855, row 2 has a drop of 202: slot 4 goes to (172.5, 633)
        // on the left and slot 3 to (557.5, 583) on the right. The points are top centres,
        // matching the anchor set on each tile.
        const float drop = kRowPitch * static_cast<float>(row - 1);
        // The back row's slot on the left, then the front row's, 50 lower.
        const std::pair<int, engine::Vec2> places[]{{2 * row, {area.width / 4, area.height - 20 - drop}},
                                                    {2 * row - 1, {3 * area.width / 4 + 40, area.height - 70 - drop}}};
        for (const auto& [slot, at] : places) {
            // A team that is no array, or is too short, gives a null entry here instead of an
            // access past its end. Mixing an element with a temporary makes the result a copy,
            // which the reference keeps alive for this pass of the loop.
            const Json& entry = currentTeams.is_array() && static_cast<size_t>(slot) <= currentTeams.size()
                                    ? currentTeams[static_cast<size_t>(slot) - 1]
                                    : Json();
            const int status = TeamSlot::status(entry);
            const bool filled = entry.is_object() && status == TeamSlot::kFilled;
            // `shown` is a copy, so adding `need_level` to it below changes neither the static
            // faces nor the team. The `ico` of the chosen face tells createTeamItem which mark to
            // draw: 10 for open, 11 for locked.
            Json shown = filled ? entry : status == TeamSlot::kOpen ? openFace : lockedFace;
            if (!filled && has(entry, "need_level"))
                shown["need_level"] = field(entry, "need_level");
            auto item = createTeamItem(shown, slot, filled, tile);
            item->setAnchorPoint({0.5f, 1});
            item->setPosition(at);
            leftItemNode->addChild(item);
            teamItemPosTable[slot] = item;
            // teamItemPosTable holds a tile for each slot, itemsButton only those with a card.
            if (filled)
                itemsButton[slot] = item;
        }
    }
}

// Stacks the tile by z-order: marker at 0, number at 1, selection frame and information block at
// 2, face button at 3, move button at 4. The move button has to stay above the face button, whose
// touch area may overlap it. The finished parts are recorded in m_tiles, through which select()
// later toggles them.
std::shared_ptr<engine::Node> TeamPositionCtrl::createTeamItem(const Json& entry, int slot, bool filled,
                                                               engine::Size size)
{
    const GameSys& sys = gameSys();
    auto item = engine::Node::create<engine::Node>();
    item->setName("tile" + std::to_string(slot));
    item->setContentSize(size);
    auto marker = engine::Sprite::create("fight/bg_bz_1.png");
    marker->setAnchorPoint({0, 0.5f});
    marker->setPosition(60, size.height / 2);
    item->addChild(marker, 0);
    auto number = engine::CharMapLabel::create(std::to_string(slot), "uiIcon/ranknum_4.png", 40, 54, U'0');
    number->setAnchorPoint({0, 0.5f});
    number->setPosition(10, size.height - 95);
    item->addChild(number, 1);

    Tile tile;
    engine::Size touch{188, 150};
    std::shared_ptr<engine::Node> shown;
    if (filled) {
        auto art = display::createBigFaceAndInfo(entry, false, {55, 115});
        // The art keeps its own mirroring: scale by magnitude on each axis.
        art->setScale(kArtScale * (art->getScaleX() < 0 ? -1.f : 1.f), kArtScale * (art->getScaleY() < 0 ? -1.f : 1.f));
        // Uses the plain scale factor without the mirroring sign, since a mirrored picture still
        // needs a positive touch size.
        touch = {art->getContentSize().width * kArtScale, art->getContentSize().height * kArtScale};
        art->setAnchorPoint({0.5f, 0.5f});
        art->setPosition(touch.width / 2, touch.height / 2 + 30);
        shown = art;
    } else {
        std::shared_ptr<engine::Node> mark;
        if (readInt(entry, "ico") == 10)
            mark = display::newOutlinedLabel(langCN("langCN10047"), 21, sys.yellowColor, 2, sys.fontBold);
        else
            mark = engine::Sprite::create("roleSkill/card_bg_lock.png");
        const bool level = has(entry, "need_level");
        // With a required level the two are stacked: in the 150 high area the mark moves up from
        // 75 to 95 and the level text sits at 50. Without one the mark stays centred.
        mark->setPosition(touch.width / 2, touch.height / 2 + (level ? 20.f : 0.f));
        auto holder = engine::Node::create<engine::Node>();
        holder->setContentSize(touch);
        holder->addChild(mark);
        if (level) {
            auto needLevel = display::newOutlinedLabel(field(entry, "need_level"), 21, sys.yellowColor, 2, sys.fontBold);
            needLevel->setName("needLevel");
            needLevel->setPosition(touch.width / 2, touch.height / 2 - 25);
            holder->addChild(needLevel);
        }
        shown = holder;
    }
    // The art's touch area can reach over the neighbouring tiles: it counts inside its own tile only,
    // and beneath the tile's move button.
    UIButtonOptions options;
    options.scaleAble = 0;
    options.swallowTouches = true;
    options.ableBox = item;
    tile.face = UIButton::create({0, 0, touch.width, touch.height}, [this, slot](UIButton&) { select(slot); }, options);
    tile.face->setName("faceButton");
    tile.face->setTag(slot);
    tile.face->setAnchorPoint({0.5f, 0.5f});
    tile.face->setPosition(140, size.height / 2);
    // Only a card can be selected, so move() is not started from an open or locked slot.
    tile.face->setTouchEnabled(filled);
    shown->setName("face");
    tile.face->addChild(shown, 1);
    tile.frame = engine::Sprite::create("uiHome/choose_1.png");
    tile.frame->setName("selection");
    tile.frame->setPosition(140, size.height / 2);
    // Reads currentIndex, which is how the selection reappears on the right tile after a rebuild.
    tile.frame->setVisible(slot == currentIndex);
    item->addChild(tile.frame, 2);
    item->addChild(tile.face, 3);

    if (filled) {
        // Works on a copy so that `level`, which lives on the entry itself, can join the `base`
        // values without altering the team. If `base` is no object, an empty one takes its place;
        // `level` is added either way, so the block drawn from it is not left blank.
        Json stats = field(entry, "base").is_object() ? field(entry, "base") : Json::object();
        stats["level"] = field(entry, "level");
        // A tile 335 wide gives a block 129 wide, which starts at 200 and ends 6 short of the
        // right edge.
        auto info = createCardBaseInfoNode({size.width - 206, 120}, stats, entry);
        info->setAnchorPoint({0, 1});
        info->setPosition(200, size.height - 5);
        item->addChild(info, 2);
        CaptionOptions caption;
        caption.label = langCN("langCN1001318");
        UIButtonOptions swallow;
        swallow.swallowTouches = true;
        tile.move = display::createLabelButton(sys.btnSmallGreen, caption, [this, slot](UIButton&) { move(slot); },
                                               swallow);
        tile.move->setName("moveButton");
        tile.move->setTag(slot);
        tile.move->setScale(0.8f);
        tile.move->setPosition(140, 32);
        // The selected card has no move button, as it would only swap with itself.
        tile.move->setVisible(slot != currentIndex);
        item->addChild(tile.move, 4);
    }
    // The tile is stored by value, so this comes after its last field is set.
    m_tiles[slot] = tile;
    return item;
}

std::shared_ptr<engine::Node> TeamPositionCtrl::createCardBaseInfoNode(engine::Size size, const Json& stats,
                                                                       const Json& entry)
{
    auto block = engine::Node::create<engine::Node>();
    block->setName("infoBlock");
    block->setContentSize(size);
    // Without stats the caller gets a block of the right size with nothing in it, not null.
    if (!stats.is_object() || stats.empty())
        return block;
    const GameSys& sys = gameSys();
    auto name = display::newNickNameLabel(readString(entry, "name"), 19);
    name->setColor(display::nickNameColor(field(entry, "sort")));
    name->setPosition(size.width / 2, size.height - 16);
    auto plate = engine::Sprite::create("uiHome/team_sub_title_bug.png");
    plate->setPosition(size.width / 2, size.height - 16);
    // Stretches the plate to 15 beyond the name on either side. The width test avoids a division
    // by zero when the picture has no size.
    if (const float width = plate->getContentSize().width; width > 0)
        plate->setScaleX((name->getContentSize().width + 30) / width);
    block->addChild(plate, 0);
    block->addChild(name, 1);
    // At height 120 the rows fall at 65, 42, 19, -4 and -27. The last two lie below the block's
    // own edge but still inside the 188 high tile, where the block's bottom is at 63 and the last
    // row therefore at 36.
    float y = size.height - 55;
    for (const StatRow& row : kStatRows) {
        auto caption = display::newNickNameLabel(langCN(row.caption), 19);
        caption->setColor(row.blue ? sys.blueColor : sys.yellowColor);
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(0, y);
        block->addChild(caption, 1);
        auto value = display::newNickNameLabel(field(stats, row.key), 19);
        value->setName(std::string("stat_") + row.key);
        value->setAnchorPoint({0, 0.5f});
        value->setPosition(caption->getContentSize().width + 5, y);
        block->addChild(value, 1);
        y -= 23;
    }
    return block;
}

// Writes one part per slot however short the team is, so that a part's position gives its slot.
// Cards with bids 12 and 7 in slots 1 and 3 give "12|0|7|0|0|0|0|0". A filled entry with an empty
// `bid` also becomes "0".
std::string TeamPositionCtrl::saveString(const Json& teams)
{
    std::string out;
    for (size_t i = 0; i < TeamSlot::kSlotCount; ++i) {
        const Json& entry = teams.is_array() && i < teams.size() ? teams[i] : Json();
        const bool filled = entry.is_object() && TeamSlot::status(entry) == TeamSlot::kFilled;
        const std::string bid = filled ? readString(entry, "bid") : std::string();
        if (i > 0)
            out += '|';
        out += bid.empty() ? "0" : bid;
    }
    return out;
}

void TeamPositionCtrl::select(int slot)
{
    currentIndex = slot;
    AppContext::get().frame().netDataRequestFinish("teamPositionClick" + std::to_string(slot));
    // Resets the tiles that hold a card before marking the tapped one. The order matters, because
    // this loop also passes over the tapped tile and would undo its marking.
    for (auto& [number, tile] : m_tiles) {
        if (!tile.move)
            continue;
        tile.move->setVisible(true);
        tile.frame->setVisible(false);
    }
    if (const auto found = m_tiles.find(slot); found != m_tiles.end()) {
        if (found->second.move)
            found->second.move->setVisible(false);
        found->second.frame->setVisible(true);
    }
}

// Swaps the selected entry with the one at `slot`. With slot 1 selected, move(4) exchanges indexes
// 0 and 3 and selects slot 4, where the card now is. Whatever the two entries hold changes places
// as a whole.
void TeamPositionCtrl::move(int slot)
{
    if (slot == currentIndex || !currentTeams.is_array())
        return;
    const auto a = static_cast<size_t>(slot) - 1, b = static_cast<size_t>(currentIndex) - 1;
    // Covers a short team, and a slot of 0 as well: subtracting 1 from an unsigned 0 wraps to the
    // largest value, which fails the test.
    if (a >= currentTeams.size() || b >= currentTeams.size())
        return;
    AppContext::get().frame().netDataRequestFinish("teamposButtonClick" + std::to_string(slot));
    std::swap(currentTeams[a], currentTeams[b]);
    // Has to precede updateTeams, which draws the frame and hides the move button according to
    // currentIndex.
    currentIndex = slot;
    updateTeams();
}

void TeamPositionCtrl::save()
{
    // Sends the complete order, not the single swaps, and does so even if nothing was moved.
    sendRequest("cardDoSwap", &TeamPositionCtrl::onSaved, Json{{"sort", saveString(currentTeams)}});
}

void TeamPositionCtrl::onSaved(const Json& /*reply*/)
{
    // The delay runs as an action on this node, so the editor stays on screen for 0.2 s after the
    // reply.
    runAction(engine::Sequence::create({engine::Delay::create(0.2f), engine::Call::create([this] {
                                            const auto keep = shared_from_this();   // closing frees this
                                            close();
                                        })}));
}

void TeamPositionCtrl::close()
{
    // By identity: a second success must not close the view beneath.
    AppContext::get().frame().dismissModelViewCtrl(std::static_pointer_cast<engine::Node>(shared_from_this()));
}

// Like the two lookups below, returns null for a slot without a tile. The pointer is not owning,
// and the next updateTeams replaces the control behind it, so fetch it again after a move.
UIButton* TeamPositionCtrl::faceButton(int slot) const
{
    const auto found = m_tiles.find(slot);
    return found == m_tiles.end() ? nullptr : found->second.face.get();
}

UIButton* TeamPositionCtrl::moveButton(int slot) const
{
    const auto found = m_tiles.find(slot);
    return found == m_tiles.end() ? nullptr : found->second.move.get();
}

engine::Node* TeamPositionCtrl::selectionFrame(int slot) const
{
    const auto found = m_tiles.find(slot);
    return found == m_tiles.end() ? nullptr : found->second.frame.get();
}

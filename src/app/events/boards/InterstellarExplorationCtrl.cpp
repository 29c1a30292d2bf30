/*
 * Runs a board of 7 by 7 tiles with the own face, other players and goods, below a panel of ranks,
 * boss, keys and clocks. init draws a whole record and updateAll redraws one on the same nodes;
 * both then announce the room through sendLobby. Teleport, boss and duel go out as requests, while
 * other players arrive as socket packets whose moves are queued and played singly. m_locked spans
 * a teleport from tap to finished landing, m_own tells check9Role whose neighbours may be
 * challenged, and fight replies wait for onEnter.
 */
#include "app/events/boards/InterstellarExplorationCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/widgets/alert/BannerStack.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/socket/PacketType.h"
#include "app/core/socket/SocketService.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/events/boards/IeGetAwardCtrl.h"
#include "app/widgets/alert/ShowMessage5Ctrl.h"
#include "app/widgets/board/RuleTipsCtrl.h"
#include "app/widgets/clock/CountdownText.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr const char* kGlowPlist = "animation/glow/ButtonEffect.plist";
constexpr float kGlowScale = 2.2f;
constexpr float kGlowFrame = 0.1f;
constexpr float kCostTime = 0.5f;
constexpr float kCostFade = 0.1f;
constexpr float kRulesInset = 10;          // the rules button's right edge, from the screen's
constexpr int kMoveDepth = 20;
constexpr int kCardDepth = 40;
constexpr int kPanelDepth = 30;
constexpr int kDiceReset = 6;
constexpr int kDialogReset = 7;
constexpr float kKeyGapX = 100;
constexpr float kKeyGapY = 40;

// A coordinate of the board: a whole number from 1 to 7, else nothing.
std::optional<int> coordinate(const Json& value)
{
    if (!value.is_number_integer() && !value.is_number_unsigned()) {
        // Whole numbers stored as floats are accepted: 3.0 counts as 3, while 3.5 gives nothing.
        if (!value.is_number_float() || value.get<double>() != static_cast<int>(value.get<double>()))
            return std::nullopt;
    }
    const int n = toInt(value);
    if (n < 1 || n > InterstellarExplorationCtrl::kSide)
        return std::nullopt;
    return n;
}

void toast(const Json& text)
{
    // The text is wrapped as a single text segment, because the banner takes an array of segments.
    BannerStack::showMessage4(Json::array({{{"type", BannerStack::kTextSegment}, {"content", toText(text)}}}));
}

std::string clockText(int seconds)
{
    const auto parts = CountdownText::getString(seconds);
    return parts.time + parts.suffix;
}

}  // namespace

InterstellarExplorationCtrl::InterstellarExplorationCtrl(engine::Size size, Json record)
    : m_size(size), m_record(std::move(record))
{
}

std::string InterstellarExplorationCtrl::keyPicture(const Json& sort)
{
    // Out-of-range sorts take the nearest picture: 0 gives card_99_9101 and 9 gives card_99_9104.
    const int clamped = std::clamp(toInt(sort), 1, 4);
    return "cardOther/card_99_910" + std::to_string(clamped) + "_face.png";
}

void InterstellarExplorationCtrl::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
    setTouchOneByOne();
    auto head = display::addCommonHead(this, display::nameText(field(m_record, "stage_name")),
                                       [this](engine::PictureButton&) { close(); });
    m_title = head.title;
    // The times come before the panel, which reads the boss and teleport times for its first texts
    // and starts the teleport clock.
    takeTimes(m_record);
    buildPanel();
    buildBoard();
    buildTeleport();
    // Needs m_glow from buildPanel, which it shows at once if the boss is already open.
    startBossCountDown();
    startDekaronCountDown();
    // Works on the tiles made by buildBoard; without them getStone gives null and the entries
    // would be skipped.
    initStoneItem(field(m_record, "map"));
    updateNums(m_record);
    // Has to be set before sendLobby, which sends it.
    m_roomId = readInt(m_record, "stage_id");
    sendLobby();
}

void InterstellarExplorationCtrl::takeTimes(const Json& record)
{
    // Each clock starts one below the record's value: 60 begins at 59, and 0 becomes -1. That is
    // why the tests on these times use <= 0 and not == 0.
    m_bossTime = readInt(record, "boss_downtime") - 1;
    m_dekaronTime = readInt(record, "fight_downtime") - 1;
    m_teleportTime = readInt(record, "tx_downtime") - 1;
}

// The event panel, 300 high under the title bar: ranking, boss, keys and clocks.
void InterstellarExplorationCtrl::buildPanel()
{
    const GameSys& sys = gameSys();
    const float top = m_size.height - 100;
    m_panel = engine::Node::create<engine::Node>();
    m_panel->setName("eventPanel");
    m_panel->setContentSize({m_size.width, kPanelHeight});
    m_panel->setPosition(0, top - kPanelHeight);
    addChild(m_panel, 3);
    // The panel is laid out in thirds: ranks on the left, boss in the middle, keys and buttons on
    // the right.
    const float third = m_size.width / 3;

    auto caption = display::newLabel(langCN("langCN1001096"), sys.fontSize24);
    caption->setPosition(third / 2, kPanelHeight - 20);
    m_panel->addChild(caption, 1);
    m_rankList = engine::Node::create<engine::Node>();
    m_rankList->setName("rankList");
    m_rankList->setPosition(10, kPanelHeight - 50);
    m_panel->addChild(m_rankList, 1);
    fillRanks(field(m_record, "curr_rank"));

    m_bossName1 = display::newLabel("", sys.fontSize24);
    m_bossName1->setName("bossSign");
    m_bossName1->setPosition(third * 1.5f, kPanelHeight - 20);
    m_panel->addChild(m_bossName1, 2);
    m_bossName2 = display::newLabel("", sys.fontSize24);
    m_bossName2->setName("bossName");
    m_bossName2->setPosition(third * 1.5f, kPanelHeight - 48);
    m_panel->addChild(m_bossName2, 2);
    // Comes after the two name labels, since showBigFace writes into them as well as placing the
    // picture.
    showBigFace(field(m_record, "boss"));
    CaptionOptions fight;
    fight.label = langCN("langCN1001328");
    m_bossButton = display::createLabelButton(sys.btnSmallRed, fight, [this](UIButton&) { onBossFight(); });
    m_bossButton->setName("bossFight");
    m_bossButton->setAnchorPoint({0.5f, 0.5f});
    m_bossButton->setPosition(third * 1.5f, 60);
    m_panel->addChild(m_bossButton, 2);
    // The frames have to be loaded before a sprite can be made from one of their names in the next
    // line.
    display::addSpriteFramesWithFile(kGlowPlist);
    auto glow = engine::Sprite::createWithSpriteFrameName("ButtonEffect_1.png", {80, 40});
    if (auto animation = display::newAnimation(kGlowPlist, kGlowFrame))
        glow->runAction(engine::RepeatForever::create(animation));
    glow->setScale(kGlowScale);
    glow->setPosition(m_bossButton->getContentSize().width / 2, m_bossButton->getContentSize().height / 2);
    // Hidden until the boss clock finds the time run out.
    glow->setVisible(false);
    glow->setName("glow");
    m_glow = glow;
    m_bossButton->addChild(glow, 5);
    // With time still to run the label starts empty and the clock's tick fills it.
    m_bossTimeLabel = display::newLabel(m_bossTime > 0 ? std::string() : std::string("可挑战"), sys.fontSize18);
    m_bossTimeLabel->setName("bossTime");
    m_bossTimeLabel->setPosition(third * 1.5f, 20);
    m_panel->addChild(m_bossTimeLabel, 2);

    const Json& keys = field(m_record, "box_key");
    size_t index = 0;
    for (const Json& key : keys.is_array() ? keys : Json::array()) {
        // Keys fill two columns, row by row. The third one, index 2, is back in the first column
        // and one row down, at 80 below the panel's top.
        const float x = third * 2 + 30 + kKeyGapX * static_cast<float>(index % 2);
        const float y = kPanelHeight - 40 - kKeyGapY * static_cast<float>(index / 2);
        m_keyPictures.push_back(keyPicture(field(key, "sort")));
        auto icon = engine::Sprite::create(m_keyPictures.back(), {36, 36});
        icon->setPosition(x, y);
        m_panel->addChild(icon, 1);
        auto label = display::newLabel("", sys.fontSize18);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(x + 22, y);
        label->setName("key" + std::to_string(index));
        m_panel->addChild(label, 1);
        m_keyLabels.push_back(label);
        ++index;
    }
    // The labels were made empty; this writes their counts from the same array, so positions
    // match.
    updatekeys(keys);
    m_txLabel = display::newLabel(m_teleportTime <= 0 ? langCN("langCN1001097") : std::string(), sys.fontSize18);
    m_txLabel->setName("txTime");
    m_txLabel->setPosition(third * 2.5f, 110);
    m_panel->addChild(m_txLabel, 1);
    CaptionOptions board;
    board.label = langCN("langCN1001326");
    auto ranking = display::createLabelButton(sys.btnSmallGreen, board, [](UIButton&) {
        ScreenRegistry::Request request;
        request.size = display::size();
        request.args = 4;
        AppContext::get().frame().pushCtrl(AppContext::get().screens().create(screen::RankingCtrl, request));
    });
    ranking->setName("rankingButton");
    ranking->setAnchorPoint({0.5f, 0.5f});
    ranking->setPosition(third * 2 + 50, 50);
    m_panel->addChild(ranking, 1);
    CaptionOptions rules;
    rules.label = langCN("langCN1001327");
    auto rule = display::createLabelButton(sys.btnSmallYellow, rules, [](UIButton&) {
        AppContext::get().frame().presenModelViewCtrl(
            RuleTipsCtrl::create(gameSys().contentSize1.value_or(display::size()), 3));
    });
    rule->setName("rulesButton");
    rule->setAnchorPoint({0.5f, 0.5f});
    // Its right edge 10 inside the panel's (at the third's end less 50 it passed the screen's edge).
    rule->setPosition(m_size.width - rule->getContentSize().width / 2 - kRulesInset, 50);
    m_panel->addChild(rule, 1);
    // Called once m_txLabel exists, as the clock's ticks write to it.
    startTxCountDown();
}

void InterstellarExplorationCtrl::fillRanks(const Json& rows)
{
    // Emptied first, so that updateAll can fill the same node again for a new record.
    m_rankList->removeAllChildren();
    float y = 0;
    for (const Json& row : rows.is_array() ? rows : Json::array()) {
        // A row that is no array or is too short gives empty text instead of an access past its
        // end.
        const auto text = [&row](size_t i) { return row.is_array() && row.size() > i ? toText(row[i]) : std::string(); };
        auto first = display::newLabel(text(0), gameSys().fontSize18);
        first->setAnchorPoint({0, 1});
        first->setPosition(0, y);
        m_rankList->addChild(first);
        auto second = display::newLabel(text(1), gameSys().fontSize18);
        second->setAnchorPoint({0, 1});
        second->setPosition(20, y - kRankRow / 2);
        second->setColor(gameSys().greenColor);
        m_rankList->addChild(second);
        // Rows grow downwards from the node's origin, so y is 0 for the first row and negative
        // after it.
        y -= kRankRow;
    }
}

void InterstellarExplorationCtrl::showBigFace(const Json& boss)
{
    // updateAll calls this again for each new record; the former picture is taken off so that
    // faces do not pile up.
    if (m_bossFace)
        m_bossFace->removeFromParent();
    m_bossName1->setString(display::nameText(field(boss, "sign_name")));
    m_bossName2->setString(display::nameText(field(boss, "name")));
    // A boss without an ico gets picture 301, so a face is still drawn.
    const Json ico = has(boss, "ico") ? field(boss, "ico") : Json(301);
    auto face = display::createBigFace(Json{{"type", 1}, {"ico", ico}}, true);
    face->setScale(kBossScale);
    face->setPosition(m_size.width / 2, kPanelHeight / 2 + 20);
    face->setName("bossFace");
    m_bossFace = face;
    m_panel->addChild(face, 1);
}

void InterstellarExplorationCtrl::updatekeys(const Json& list)
{
    // Callers pass reply fields as they come; a value that is no array leaves the shown counts
    // alone.
    if (!list.is_array())
        return;
    // Counts go to labels by position. The labels were made from the first record, so extra
    // entries are dropped and labels beyond a shorter list keep their old text.
    for (size_t i = 0; i < m_keyLabels.size() && i < list.size(); ++i)
        m_keyLabels[i]->setString(toText(field(list[i], "num")) + "个");
}

void InterstellarExplorationCtrl::buildBoard()
{
    m_board = engine::Node::create<engine::Node>();
    m_board->setName("stones");
    const engine::Size boardSize{kColumnWidth * kSide, kRowHeight * kSide};
    m_board->setContentSize(boardSize);
    m_board->setAnchorPoint({0.5f, 0.5f});
    m_board->setIgnoreAnchorPointForPosition(false);
    const float bottom = 140;
    const float top = m_size.height - 100 - kPanelHeight;
    // Centres the board between 140 and the panel's lower edge. On a screen 1136 high with the 300
    // panel, top is 736 and the centre lies at 438.
    m_board->setPosition(m_size.width / 2, bottom + (top - bottom) / 2);
    // The width test guards the division; the ratio is height over width, 1.5 for 640 by 960, and
    // screens at or below the limit get a smaller board.
    if (m_size.width > 0 && m_size.height / m_size.width <= kSquatAspect)
        m_board->setScale(kSquatScale);
    addChild(m_board, 1);
    for (int x = 1; x <= kSide; ++x)
        for (int y = 1; y <= kSide; ++y) {
            auto stone = engine::Node::create<ExplorationStone>(
                x, y, engine::weakly(this, [](InterstellarExplorationCtrl& self, ExplorationStone& tapped) {
                    self.onFaceTap(tapped);
                }));
            stone->setScale(kTileScale);
            // Row 1 is the top row, though the node's y grows upwards: its tiles lie half a row
            // below the board's top, and those of row 7 half a row above its bottom.
            stone->setPosition(kColumnWidth * (static_cast<float>(x) - 0.5f),
                               boardSize.height - kRowHeight * (static_cast<float>(y) - 0.5f));
            m_board->addChild(stone, 1);
            // Board coordinates start at 1 and the array at 0; getStone makes the same shift when
            // reading.
            m_stones[x - 1][y - 1] = stone;
        }
}

void InterstellarExplorationCtrl::buildTeleport()
{
    const GameSys& sys = gameSys();
    m_teleport = UIButton::newButton("chImage/btn_yxhy.png", [this](UIButton&) { onTeleport(); }, {}, {200, 80});
    m_teleport->setName("teleport");
    m_teleport->setPosition(m_size.width / 2, 60);
    addChild(m_teleport, 2);
    m_nums = display::newLabel("", sys.fontSize18);
    m_nums->setName("nums");
    m_nums->setAnchorPoint({0, 0.5f});
    m_nums->setPosition(m_size.width / 2 + 110, 80);
    addChild(m_nums, 2);
    auto caption = display::newLabel(langCN("langCN10096"), sys.fontSize18);
    caption->setAnchorPoint({0, 0.5f});
    caption->setPosition(m_size.width / 2 + 110, 45);
    addChild(caption, 2);
    auto icon = engine::Sprite::create("uiHome/ico_money_3.png", {30, 30});
    // Icon and price follow the caption's measured width: for a caption 80 wide they stand 205 and
    // 220 right of the screen's middle.
    icon->setPosition(m_size.width / 2 + 125 + caption->getContentSize().width, 45);
    addChild(icon, 2);
    m_price = display::newLabel("", sys.fontSize18);
    m_price->setName("price");
    m_price->setAnchorPoint({0, 0.5f});
    m_price->setPosition(m_size.width / 2 + 140 + caption->getContentSize().width, 45);
    addChild(m_price, 2);
}

ExplorationStone* InterstellarExplorationCtrl::getStone(int x, int y) const
{
    // Points off the board give null, which check9Role relies on for tiles at an edge.
    if (x < 1 || x > kSide || y < 1 || y > kSide)
        return nullptr;
    return m_stones[x - 1][y - 1].get();
}

ExplorationStone* InterstellarExplorationCtrl::getStone(const Json& point) const
{
    const auto x = coordinate(field(point, "x"));
    const auto y = coordinate(field(point, "y"));
    // Both coordinates must be valid. Just x and y are read, so map entries and packets can be
    // passed whole.
    return x && y ? getStone(*x, *y) : nullptr;
}

void InterstellarExplorationCtrl::initStoneItem(const Json& map)
{
    for (const Json& entry : map.is_array() ? map : Json::array()) {
        ExplorationStone* stone = getStone(entry);
        if (!stone)
            continue;
        // Goods and own face are tested apart, so one tile can take both. The face is added
        // second, which makes its record the tile's data().
        if (has(entry, "award"))
            stone->addFace(field(entry, "award"), ExplorationStone::kGoods);
        if (has(entry, "role")) {
            stone->addFace(field(entry, "role"), ExplorationStone::kOwn);
            m_own = Position{stone->x(), stone->y()};
        }
    }
}

void InterstellarExplorationCtrl::updateNums(const Json& record)
{
    // A record without this field leaves both the count and the price as they are.
    if (!has(record, "yxhy_times"))
        return;
    const int times = readInt(record, "yxhy_times");
    // Remaining free turns read as count over total, such as 2/5; with none left the text shows
    // the player's money in place of "{1}", whose length is the 3 below.
    if (times > 0) {
        m_nums->setString(langCN("langCN1001098") + std::to_string(times) + "/" + toText(field(record, "yxhy_t_times")));
    } else {
        std::string text = langCN("langCN1001099");
        if (const auto at = text.find("{1}"); at != std::string::npos)
            text.replace(at, 3, toText(field(USER_DATA(), "v_money3")));
        m_nums->setString(text);
    }
    m_price->setString(" x" + toText(field(record, "yxhy_need_money")));
}

void InterstellarExplorationCtrl::sendLobby()
{
    AppContext::get().socket().exeSocketSendFrom(this, PacketType::s_PK_ClientTxLobby, Json{{"roomid", m_roomId}});
}

void InterstellarExplorationCtrl::updateAll(const Json& record)
{
    m_record = record;
    takeTimes(record);
    showBigFace(field(record, "boss"));
    updatekeys(field(record, "box_key"));
    // All tiles are emptied before the new map is placed; the other way round would wipe out the
    // new faces.
    for (auto& column : m_stones)
        for (auto& stone : column)
            stone->removeAll();
    initStoneItem(field(record, "map"));
    // Set ahead of sendLobby, which would otherwise name the former stage.
    m_roomId = readInt(record, "stage_id");
    m_title->setString(display::nameText(field(record, "stage_name")));
    updateNums(record);
    fillRanks(field(record, "curr_rank"));
    // A boss or duel clock that is already running ignores its start call, but its ticks read the
    // members, so it carries on from the times takeTimes has just set.
    startBossCountDown();
    startDekaronCountDown();
    sendLobby();
}

void InterstellarExplorationCtrl::check9Role(std::optional<Position> position, bool visible)
{
    if (!position)
        return;
    // The eight neighbours, without the tile itself. From (1, 1) just (2, 1), (2, 2) and (1, 2)
    // lie on the board; the others come back null, and tiles without another player have no marker
    // to switch.
    static constexpr int kAround[8][2]{{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}};
    for (const auto& [dx, dy] : kAround)
        if (ExplorationStone* stone = getStone(position->x + dx, position->y + dy))
            if (engine::Node* marker = stone->getWeapon())
                marker->setVisible(visible);
}

void InterstellarExplorationCtrl::addSocket()
{
    AppContext::get().socket().addSocketController(this);
}

void InterstellarExplorationCtrl::removeSocket()
{
    AppContext::get().socket().removeSocketController(this);
}

void InterstellarExplorationCtrl::addOtherItem(const Json& entry)
{
    // The own player is left out, because the own face is placed from the map and from teleport
    // replies.
    if (sameIdAsNumber(field(entry, "uid"), field(USER_DATA(), "uid")))
        return;
    ExplorationStone* stone = getStone(entry);
    if (!stone)
        return;
    stone->removeOtherFace();
    stone->addFace(field(entry, "role"), ExplorationStone::kOther);
}

void InterstellarExplorationCtrl::socketReceiveCallback(int packetType, const Json& body)
{
    // Packets are dropped after the board has been freed, and so are those whose ok is not 1.
    if (isFreed() || readInt(body, "ok") != 1)
        return;
    const Json& data = field(body, "data");
    switch (packetType) {
    case PacketType::r_PK_ClientTxLobby:
        for (const Json& entry : data.is_array() ? data : Json::array())
            addOtherItem(entry);
        // Markers of newly added faces start hidden, so the neighbours of the own tile are gone
        // over once more.
        check9Role(m_own, true);
        break;
    case PacketType::PK_PushTxLogin:
        addOtherItem(data);
        check9Role(m_own, true);
        break;
    case PacketType::PK_PushTxLogout:
        if (ExplorationStone* stone = getStone(data))
            stone->removeOtherFace();
        break;
    case PacketType::PK_PushTxMove:
        if (data.is_object()) {
            m_queue.push_back(data);
            // With a move under way the packet just waits in the queue; the landing of that move
            // starts the next one.
            if (!m_otherMoving)
                startMove();
        }
        break;
    case PacketType::Pk_Delete_Key:
        // This packet carries del and its coordinates in the body itself, not under data.
        if (readInt(body, "del") == 1)
            if (ExplorationStone* stone = getStone(body))
                stone->removeGoods();
        break;
    default:
        break;
    }
}

// Plays the first queued move of another player; the next starts at its landing.
void InterstellarExplorationCtrl::startMove()
{
    while (!m_queue.empty()) {
        // Copied, because pop_front destroys the element in the next line.
        const Json move = m_queue.front();
        m_queue.pop_front();
        ExplorationStone* from = getStone(field(move, "from"));
        ExplorationStone* end = getStone(field(move, "end"));
        if (!from || !end)
            continue;                           // off the board: dropped
        // Stays set until the landing, so packets that arrive meanwhile queue up and do not start
        // a second animation.
        m_otherMoving = true;
        const Json& user = field(move, "user");
        from->removeOtherFace();
        // Besides the tile the move starts from, any other tile still showing this player is
        // cleared, so the face does not appear twice after landing.
        for (auto& column : m_stones)
            for (auto& stone : column)
                if (sameIdAsNumber(field(stone->otherFaceData(), "uid"), field(user, "uid")))
                    stone->removeOtherFace();
        // The landing runs long after this call returns, so the lambda holds its own copy of the
        // move.
        animateMove(user, field(move, "from"), field(move, "end"), [this, move] {
            if (ExplorationStone* landed = getStone(field(move, "end"))) {
                if (readInt(move, "del") == 1)
                    landed->removeGoods();
                landed->addFace(field(move, "user"), ExplorationStone::kOther);
            }
            // Cleared before startMove, which sets it again if another move waits; the reverse
            // order would undo that and let two moves overlap.
            m_otherMoving = false;
            startMove();
            check9Role(m_own, true);
        });
        return;
    }
}

void InterstellarExplorationCtrl::animateMove(const Json& user, const Json& from, const Json& end,
                                              std::function<void()> onLand)
{
    // Both points must be on the board: the tiles are used without a null test, and both callers
    // look them up first.
    ExplorationStone* source = getStone(from);
    ExplorationStone* target = getStone(end);
    const engine::Vec2 start = source->getPosition();
    const engine::Vec2 stop = target->getPosition();
    // Holds user by reference, which is fine while mover is called within this function; it must
    // not be kept for a later action.
    auto mover = [&user] {
        auto node = engine::Node::create<engine::Node>();
        node->setContentSize({ExplorationStone::kSize, ExplorationStone::kSize});
        node->setAnchorPoint({0.5f, 0.5f});
        node->setIgnoreAnchorPointForPosition(false);
        node->setScale(kTileScale);
        // Lets the opacity and fade set on the node reach the face drawn inside it.
        node->setCascadeOpacityEnabled(true);
        auto face = ExplorationStone::drawnFace(user);
        face->setPosition(ExplorationStone::kSize / 2, ExplorationStone::kSize / 2);
        node->addChild(face);
        return node;
    };
    auto moving = mover();
    moving->setName("movingFace");
    moving->setPosition(start);
    // The face lies above its trail: copy i is placed i levels lower.
    m_board->addChild(moving, kMoveDepth + kTrails);
    moving->runAction(engine::MoveTo::create(kMoveTime, stop));
    for (int i = 1; i <= kTrails; ++i) {
        auto copy = mover();
        copy->setName("trail");
        copy->setPosition(start);
        // Later copies are fainter, from 160 for the first to 20 for the eighth. With ten copies
        // the value would be -20 and wrap round in uint8_t.
        copy->setOpacity(static_cast<uint8_t>(180 - 20 * i));
        m_board->addChild(copy, kMoveDepth + kTrails - i);
        // Copy i sets off i delays after the face, then fades while it travels: the third starts
        // at 0.054 s and is gone at 0.354 s.
        copy->runAction(engine::Sequence::create(
            {engine::Delay::create(kTrailDelay * static_cast<float>(i)),
             engine::Spawn::create({engine::MoveTo::create(kMoveTime, stop), engine::FadeOut::create(kMoveTime)}),
             engine::RemoveSelf::create()}));
    }
    // All copies are done at 0.3 + 8 x 0.018 = 0.444 s.
    moving->runAction(engine::Sequence::create(
        {engine::Delay::create(kMoveTime + kTrailDelay * kTrails),
         engine::Call::create(engine::weakly(this, [onLand](InterstellarExplorationCtrl& self) {
             // The board can be freed while a face is travelling. onLand runs before the
             // RemoveSelf step, so the tile has its face by the time the moving one goes.
             if (!self.isFreed())
                 onLand();
         })),
         engine::RemoveSelf::create()}));
}

void InterstellarExplorationCtrl::onTeleport()
{
    if (m_locked)
        return;
    // Locked before the request, so further taps are ignored until the failure handler, the
    // landing or the box panel lets go.
    m_locked = true;
    sendRequest("act_tanxian_rand", &InterstellarExplorationCtrl::onTeleportReply, std::nullopt,
                &InterstellarExplorationCtrl::onTeleportFailure);
}

void InterstellarExplorationCtrl::onTeleportFailure(const Json&)
{
    m_locked = false;
}

void InterstellarExplorationCtrl::onTeleportReply(const Json& reply)
{
    ExplorationStone* from = getStone(field(reply, "from"));
    ExplorationStone* end = getStone(field(reply, "end"));
    if (!from || !end) {
        m_locked = false;                       // nowhere to go on this board
        return;
    }
    if (const int cost = readInt(reply, "const_money3"); cost > 0) {
        auto floatNode = engine::Node::create<engine::Node>();
        floatNode->setName("costFloat");
        // Makes the FadeOut on the empty parent node act on the text and icon inside it.
        floatNode->setCascadeOpacityEnabled(true);
        auto text = display::newLabel("-" + std::to_string(cost), gameSys().fontSize24);
        floatNode->addChild(text);
        auto icon = engine::Sprite::create("uiHome/ico_money_3.png", {30, 30});
        icon->setPosition(text->getContentSize().width / 2 + 20, 0);
        floatNode->addChild(icon);
        floatNode->setPosition(m_teleport->getPosition());
        addChild(floatNode, kPanelDepth);
        floatNode->runAction(engine::Sequence::create({engine::MoveBy::create(kCostTime, {0, kCostRise}),
                                                       engine::FadeOut::create(kCostFade),
                                                       engine::RemoveSelf::create()}));
    }
    const Json& user = field(reply, "user");
    from->removeFace();
    // As for other players, any remaining tile with the own face is cleared as well.
    for (auto& column : m_stones)
        for (auto& stone : column)
            if (sameIdAsNumber(field(stone->faceData(), "uid"), field(user, "uid")))
                stone->removeFace();
    // Hides the markers around the tile being left. This has to use the old position, before m_own
    // changes below.
    check9Role(Position{from->x(), from->y()}, false);
    // Set at the start of the flight, so a packet handled meanwhile shows the markers around the
    // goal and not around the tile left behind.
    m_own = Position{end->x(), end->y()};
    updateNums(reply);
    animateMove(user, field(reply, "from"), field(reply, "end"), [this, reply] { landOwn(reply); });
}

void InterstellarExplorationCtrl::landOwn(const Json& reply)
{
    const Json& landing = field(reply, "msg");
    const int status = readInt(landing, "status");
    ExplorationStone* end = getStone(field(reply, "end"));
    // A copy for the box panel's callback, which runs after reply may be gone.
    const Json endPoint = field(reply, "end");
    // Status 1 opens the box panel and leaves goods and lock to its callbacks. Status 2 shows a
    // message, and status 3 updates the keys, shows a message and takes the goods at once. In each
    // case the own face is placed below.
    if (status == 1) {
        auto panel = BaseCtrl::create<IeGetAwardCtrl>(Json{{"panelType", IeGetAwardCtrl::kBox}, {"data", landing}},
                                                      engine::weakly(this, [endPoint](InterstellarExplorationCtrl& self,
                                                                                      const Json& keys) {
            if (self.isFreed())
                return;
            self.updatekeys(keys);
            self.m_locked = false;
            // The tile is looked up by its point again, so the callback keeps no pointer to it.
            if (ExplorationStone* stone = self.getStone(endPoint))
                stone->removeGoods();
        }));
        // A panel closed without handing anything back releases the lock as well.
        panel->setOnClosedEmpty(engine::weakly(this, [](InterstellarExplorationCtrl& self) { self.m_locked = false; }));
        addChild(panel, kPanelDepth);
    } else if (status == 2) {
        toast(field(landing, "msg"));
    } else if (status == 3) {
        updatekeys(field(landing, "box_key"));
        toast(field(landing, "msg"));
        if (end)
            end->removeGoods();
    }
    if (end) {
        end->addFace(field(reply, "user"), ExplorationStone::kOwn);
        m_own = Position{end->x(), end->y()};
    }
    check9Role(m_own, true);
    // With a box the lock outlives this method; the panel's two callbacks release it.
    if (status != 1)
        m_locked = false;
}

void InterstellarExplorationCtrl::requestFinishAlertCallback(const Json& reply, const std::string& path)
{
    BaseCtrl::requestFinishAlertCallback(reply, path);
    // An empty path frees the teleport lock; with a path it stays as it is.
    if (path.empty())
        m_locked = false;
}

void InterstellarExplorationCtrl::onFaceTap(ExplorationStone& stone)
{
    // A tile whose marker is hidden or absent gets a notice in place of the card. This covers the
    // own face, goods without a player, and players who are not next to the own tile.
    if (!stone.markerShown()) {
        toast(langCN("langCN1001100"));
        return;
    }
    // This position is in the board's coordinates; showUserInfoTips converts it.
    showUserInfoTips(stone.getPosition(), stone.data());
}

// Boss, duels and clocks.

void InterstellarExplorationCtrl::startBossCountDown()
{
    if (m_bossClock.isRunning())
        return;
    // Shows the glow without waiting for the first tick.
    if (m_bossTime <= 0)
        m_glow->setVisible(true);
    m_bossClock.start([this] {
        // The text is written before the test, so the last value is shown too: from 2 the ticks
        // write 2, 1 and 0, and the third stops the clock and lights the glow.
        m_bossTimeLabel->setString(clockText(m_bossTime));
        if (m_bossTime <= 0) {
            m_bossClock.stop();
            m_glow->setVisible(true);
            return;
        }
        --m_bossTime;
        m_glow->setVisible(false);
    });
}

void InterstellarExplorationCtrl::startDekaronCountDown()
{
    if (m_dekaronClock.isRunning() || m_dekaronTime <= 0)
        return;
    m_dekaronClock.start([this] {
        // The label exists while a card is open. Without one the time is still counted down, so a
        // card opened later starts from the right value.
        if (auto label = m_dekaronTimeLabel.lock()) {
            label->setString(clockText(m_dekaronTime));
            if (m_dekaronTime <= 0) {
                m_dekaronClock.stop();
                return;
            }
        }
        --m_dekaronTime;
    });
}

void InterstellarExplorationCtrl::startTxCountDown()
{
    if (m_teleportClock.isRunning() || m_teleportTime <= 0)
        return;
    m_teleportClock.start([this] {
        // Tested before writing, unlike the boss clock, so the ready text takes the place of a
        // zero.
        if (m_teleportTime <= 0) {
            m_txLabel->setString(langCN("langCN1001097"));
            m_teleportClock.stop();
            return;
        }
        m_txLabel->setString(langCN("langCN1001103") + CountdownText::getString(m_teleportTime).time);
        --m_teleportTime;
    });
}

void InterstellarExplorationCtrl::onBossFight()
{
    sendRequest("fight_tanxian_boss", &InterstellarExplorationCtrl::onBossReply);
}

void InterstellarExplorationCtrl::onBossReply(const Json& reply)
{
    m_bossTime = readInt(reply, "boss_downtime") - 1;
    // A reply with fix_time just shows its message. Any other is kept until onEnter runs, where a
    // win opens the dice panel.
    if (has(reply, "fix_time"))
        toast(field(field(reply, "fix_time"), "content"));
    else
        m_fightBossData = reply;
    startBossCountDown();
}

void InterstellarExplorationCtrl::onEnter()
{
    if (!m_fightBossData.is_null()) {
        // Emptied as it is read, so entering the board again does not offer the same roll twice.
        const Json reply = std::exchange(m_fightBossData, Json());
        if (readInt(reply, "iswin") == 1) {
            // The panel gets the whole fight reply, which holds the desc it draws, with the panel
            // type added.
            Json description = reply;
            description["panelType"] = IeGetAwardCtrl::kDice;
            auto onDice = [](InterstellarExplorationCtrl& self, const Json& dice) {
                if (!self.isFreed())
                    self.GetAwardResultData(dice);
            };
            addChild(BaseCtrl::create<IeGetAwardCtrl>(description, engine::weakly(this, onDice)), kPanelDepth);
        }
    } else if (!m_dekaronRoleData.is_null()) {
        // Reached when no boss reply is waiting; the keys from a duel are shown on return to the
        // board and the reply is then dropped.
        updatekeys(field(m_dekaronRoleData, "box_key"));
        m_dekaronRoleData = Json();
    }
    BaseCtrl::onEnter();
}

void InterstellarExplorationCtrl::GetAwardResultData(const Json& diceReply)
{
    // With is_finish at 1 the board is left as it stands; otherwise the dice reply is itself a
    // full record for updateAll.
    if (readInt(diceReply, "is_finish") == 1)
        return;
    // Waiting moves belong to the old board and would otherwise be played on the new one.
    m_queue.clear();
    updateAll(diceReply);
}

void InterstellarExplorationCtrl::showUserInfoTips(engine::Vec2 position, const Json& record)
{
    // One card at a time: m_card and m_dekaronTimeLabel can follow just one.
    closeCard();
    const GameSys& sys = gameSys();
    auto layer = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 0}, m_size);
    layer->setName("cardLayer");
    auto shield = UIButton::newButtonWithNode(
        engine::Node::create<engine::Node>(),
        engine::weakly(this, [](InterstellarExplorationCtrl& self, UIButton&) { self.closeCard(); }), {});
    shield->setName("cardShield");
    // Covers the whole screen beneath the card, so a tap beside the card closes it.
    shield->setContentSize(m_size);
    shield->setAnchorPoint({0, 0});
    layer->addChild(shield, 0);
    // The tile's position passes through world coordinates, which takes the board's place and
    // scale into account.
    const engine::Vec2 centre = convertToNodeSpace(m_board->convertToWorldSpace(position));
    // The picture is 300 high: stretched to the card's 260 by its middle.
    auto box = display::scale9Sprite("uiStage/xq_dt.png", {0, 0, 176, 300}, {20, 20, 136, 260}, kCardSize);
    box->setName("userCard");
    // Centred over the tile (the panel's own anchor is its corner), and kept whole on the
    // screen so that a card over an edge column still shows its buttons.
    box->setAnchorPoint({0.5f, 0.5f});
    const engine::Size half{kCardSize.width / 2, kCardSize.height / 2};
    // The max keeps the upper limit from falling below the lower one, which std::clamp requires,
    // on a screen smaller than the card. For a card 260 high on a screen of 960, y stays between
    // 130 and 830.
    box->setPosition(std::clamp(centre.x, half.width, std::max(half.width, m_size.width - half.width)),
                     std::clamp(centre.y + kCardLift, half.height, std::max(half.height, m_size.height - half.height)));
    layer->addChild(box, 1);
    const Json name = has(record, "nickname") ? field(record, "nickname") : Json(langCN("langCN1009"));
    auto nickname = display::newLabel(display::nameText(name), sys.fontSize18);
    nickname->setName("cardName");
    nickname->setPosition(kCardSize.width / 2, kCardSize.height - 30);
    box->addChild(nickname);
    CaptionOptions lineup;
    lineup.label = langCN("langCN1001332");
    // The record is held by value, as the tile's own data may change while the card is open.
    auto showLineup = [record](InterstellarExplorationCtrl& self, UIButton&) {
        ScreenRegistry::Request request;
        request.size = gameSys().contentSize2;
        request.args = {{"target", record}};
        AppContext::get().frame().presenModelViewCtrl(AppContext::get().screens().create(screen::EnemyFormationCtrl, request));
        // Comes last, because it takes away the card whose button is running this handler.
        self.closeCard();
    };
    auto lineupButton = display::createLabelButton(sys.btnSmallGreen, lineup, engine::weakly(this, showLineup));
    lineupButton->setName("cardLineup");
    lineupButton->setAnchorPoint({0.5f, 0.5f});
    lineupButton->setPosition(kCardSize.width / 2, 150);
    box->addChild(lineupButton);
    CaptionOptions duel;
    duel.label = langCN("langCN1001335");
    auto duelButton = display::createLabelButton(
        sys.btnSmallRed, duel,
        engine::weakly(this, [record](InterstellarExplorationCtrl& self, UIButton&) { self.onDuel(record); }));
    duelButton->setName("cardDuel");
    duelButton->setAnchorPoint({0.5f, 0.5f});
    duelButton->setPosition(kCardSize.width / 2, 90);
    box->addChild(duelButton);
    auto cooldown = display::newLabel(CountdownText::getString(m_dekaronTime).time, sys.fontSize18);
    cooldown->setName("cardCooldown");
    cooldown->setPosition(kCardSize.width / 2, 40);
    box->addChild(cooldown);
    // The duel clock finds the label through this member and refreshes it while the card stays
    // open.
    m_dekaronTimeLabel = cooldown;
    addChild(layer, kCardDepth);
    m_card = layer;
}

void InterstellarExplorationCtrl::closeCard()
{
    if (auto card = m_card.lock())
        card->removeFromParent();
    // Both handles are cleared together, so the duel clock stops writing to the label even if
    // something else still holds it.
    m_card.reset();
    m_dekaronTimeLabel.reset();
}

void InterstellarExplorationCtrl::onDuel(const Json& record)
{
    sendRequest("fight_tanxian_player", &InterstellarExplorationCtrl::onDuelReply, Json{{"ruid", field(record, "uid")}});
}

void InterstellarExplorationCtrl::onDuelReply(const Json& reply)
{
    // Held until onEnter, which takes the new key counts from it.
    m_dekaronRoleData = reply;
    m_dekaronTime = readInt(reply, "fight_downtime");
    closeCard();
    startDekaronCountDown();
}

void InterstellarExplorationCtrl::showAlert(const Json& popup)
{
    BaseCtrl::showAlert(popup);
    const int type = readInt(popup, "type");
    // The base has already had the popup; just types 6 and 7 also open the dialog below.
    if (type != 6 && type != kDialogReset)
        return;
    AppContext::get().frame().presenModelViewCtrl(ShowMessage5Ctrl::create(
        popup, engine::weakly(this, [](InterstellarExplorationCtrl& self, const Json& answer) {
            if (self.isFreed())
                return;
            const int tag = readInt(answer, "type");
            // Answer 6 asks for reset 6 and answer 12, twice kDiceReset, for reset 5; other
            // answers send nothing.
            if (tag == kDiceReset)
                self.onReset(6);
            else if (tag == 2 * kDiceReset)
                self.onReset(5);
        })));
}

void InterstellarExplorationCtrl::onReset(int reset)
{
    // The reply goes straight to updateAll, so it is read as a complete new record.
    sendRequest("act_tanxian_reset_stage", &InterstellarExplorationCtrl::updateAll, Json{{"reset", reset}});
}

void InterstellarExplorationCtrl::close()
{
    freeCustomData();
    AppContext::get().frame().popCtrl();   // which frees the board again, harmlessly
}

void InterstellarExplorationCtrl::freeCustomData()
{
    // close frees the board and popCtrl does so again; the flag turns the second pass into a
    // no-op.
    if (m_freedOnce)
        return;
    m_freedOnce = true;
    // The tick handlers hold a plain this, so the clocks are stopped before the base is freed.
    m_bossClock.stop();
    m_dekaronClock.stop();
    m_teleportClock.stop();
    m_queue.clear();
    m_otherMoving = false;
    m_locked = false;
    m_own.reset();
    m_fightBossData = Json();
    m_dekaronRoleData = Json();
    closeCard();
    BaseCtrl::freeCustomData();
}

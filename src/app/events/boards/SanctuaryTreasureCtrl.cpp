/*
 * Runs a dice board: a 7 x 5 map of tiles, a token that walks it and a strip of stages below. init
 * builds the views and asks for the board; onEntry fills them and creates the throw row. A throw
 * locks its button, rolls the die and walks the token; onWalkEnd unlocks the button, may stamp the
 * last tile and may open the result panel. That panel's next button leads to onStageCleared, which
 * rebuilds the map for the next stage. The strip's cells are built from m_stripList and
 * m_currentStage, so both must be up to date before reloadData.
 */
#include "app/events/boards/SanctuaryTreasureCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/widgets/alert/BannerStack.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/events/boards/DiceRoll.h"
#include "app/events/boards/EventLayout.h"
#include "app/events/boards/SanctuaryResultCtrl.h"
#include "app/widgets/head/HeadView.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr engine::Size kTileSize{98, 98};
constexpr engine::Size kCloseSize{70, 70};
constexpr float kGoalTurn = 90;
constexpr float kGoalTurnTime = 0.5f;
constexpr float kArrowBob = 10;
constexpr float kArrowBobTime = 0.8f;
constexpr float kCellScale = 0.8f;
constexpr float kStripLeft = 32;
// Height of the strip in the bottom panel; initStarView also measures the stage picture's headroom
// from it.
constexpr float kStripBottom = 134;
constexpr float kFrameMargin = 12;
constexpr float kResetInset = 30;
constexpr float kThrowRowY = 72;
constexpr float kStageFaceScale = 0.6f;
constexpr float kStageFaceX = 90;
constexpr float kStageFaceGap = 4;   // between the stage picture's top and the strip
constexpr int kDieDepth = 10;
// Marks the delayed result face on the bottom panel, so that a new throw can stop it by tag.
constexpr int kFaceAppearTag = 0x7d1e;
// Above the tiles (1), the award faces (2) and the goal marker (3), so the token is drawn over
// them all.
constexpr int kTokenDepth = 10;
constexpr int kGoalDepth = 3;
constexpr int kDetailsDepth = 30;

using eventLayout::centred;

std::string valueOrEmpty(const Json& payload, const char* key)
{
    // A missing key gives empty text, so a payload without counts leaves the caption and a bare
    // slash in the times label.
    return has(payload, key) ? toText(field(payload, key)) : std::string();
}

}  // namespace

SanctuaryTreasureCtrl::SanctuaryTreasureCtrl(engine::Size size) : m_size(size) {}

engine::Vec2 SanctuaryTreasureCtrl::tilePosition(int x, int y, engine::Size screen)
{
    // Columns and rows count from 1, and y grows downwards: row 1 is the top one. With a tile
    // pitch T and a screen width W, column 4 of 7 lies at (W - 7T) / 2 + 4T - T / 2 = W / 2, the
    // middle of the screen.
    return {(screen.width - kColumns * kTile) / 2 + kTile * static_cast<float>(x) - kTile / 2,
            screen.height / 2 + kBoardLift - kTile * static_cast<float>(y)};
}

std::shared_ptr<engine::Node> SanctuaryTreasureCtrl::tile(const std::string& key) const
{
    // The map holds weak pointers, since the stones belong to the map node; an unknown key and a
    // stone that is gone both give null.
    const auto found = m_tiles.find(key);
    return found == m_tiles.end() ? nullptr : found->second.lock();
}

void SanctuaryTreasureCtrl::init()
{
    BaseCtrl::init();
    AppContext::get().live().hold(std::static_pointer_cast<SanctuaryTreasureCtrl>(shared_from_this()));
    setContentSize(m_size);
    crateMap();
    addChild(engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha}, m_size), -2);
    setTouchOneByOne();
    buildFrame();
    buildBottomPanel();
    // Sent last, because onEntry writes to the tiles, title, strip and reset label that the calls
    // above create.
    sendRequest("act_duobao", &SanctuaryTreasureCtrl::onEntry);
}

void SanctuaryTreasureCtrl::crateMap()
{
    // Removing the old node takes its tiles, awards, stamps, goal marker and token with it. The
    // caller must then run createTreasureMap and addMoveSprite again, as the new stones are hidden
    // and there is no token.
    if (m_mapNode)
        m_mapNode->removeFromParent();
    m_tiles.clear();
    m_token.reset();
    m_mapNode = engine::Node::create<engine::Node>();
    m_mapNode->setName("mapNode");
    m_mapNode->setContentSize(m_size);
    // On a squat screen the whole map node is scaled and shifted. Tiles, faces and token are its
    // children, so tilePosition needs no change and walks still meet the tiles. The width test
    // keeps a zero width out of the division.
    if (m_size.width > 0 && m_size.height / m_size.width <= kSquatAspect) {
        m_mapNode->setScale(kSquatScale);
        m_mapNode->setPosition(kSquatShift);
    }
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y) {
            auto stone = centred(engine::Sprite::create("uiHome/stone.png", kTileSize), tilePosition(x, y, m_size));
            const std::string key = TreasureMapEntry::key(x, y);
            stone->setName("tile" + key);
            stone->setVisible(false);
            m_mapNode->addChild(stone, 1);
            m_tiles[key] = stone;
        }
    addChild(m_mapNode, 1);
}

void SanctuaryTreasureCtrl::buildFrame()
{
    const float width = m_size.width;
    const float top = m_size.height - kHeadHeight - kBannerRoom;
    // Room left for the picture between the bottom panel and the banner; a very low screen gives 0
    // rather than a negative height.
    const float shown = std::max(0.f, top - kPanelHeight);

    auto background = engine::Sprite::create("uiHome/ac_bg_db.png", {700, 900});
    if (width > 0 && m_size.height / width <= kShortAspect) {
        const auto rect = background->getTextureRect();
        // Moves the rectangle's top down and keeps its lower edge: of a 900 high picture with 600
        // shown, y grows by 300.
        if (rect.size.height > shown)   // the lowest part of the picture only
            background->setTextureRect({rect.origin.x, rect.origin.y + rect.size.height - shown, rect.size.width, shown});
    }
    background->setAnchorPoint({0.5f, 0});
    background->setPosition(width / 2, kPanelHeight);
    background->setName("background");
    m_background = background;
    addChild(background, 0);

    const auto bgSize = background->getContentSize();
    const engine::Size frameSize{bgSize.width + 2 * kFrameMargin, bgSize.height + 2 * kFrameMargin};
    auto frame = display::scale9Sprite("uiHome/list_bg_2.png", {0, 0, 100, 100}, {20, 20, 60, 60}, frameSize);
    frame->setPosition(width / 2 - frameSize.width / 2, kPanelHeight - kFrameMargin);
    addChild(frame, 0);
    // The frame reaches 12 beyond the picture on each side, so its top is 12 above the picture's;
    // the title, banner and close button are placed from this height.
    const float frameTop = kPanelHeight - kFrameMargin + frameSize.height;

    auto plate = centred(engine::Sprite::create("register/register_title.png", {360, 70}), {width / 2, frameTop - 20});
    addChild(plate, 2);
    m_title = centred(display::newLabel("", gameSys().fontSize30, gameSys().fontBold), {width / 2, frameTop - 20});
    m_title->setName("stageTitle");
    addChild(m_title, 3);

    // Centred in the room above the frame, but the centre is kept at least 10 below the head bar
    // when the frame reaches high.
    const float bannerY = std::min(frameTop + kBannerRoom / 2, m_size.height - kHeadHeight - 10);
    addChild(centred(engine::Sprite::create("uiHome/banners.png", {750, 220}), {width / 2, bannerY}), -1);
    addChild(centred(engine::Sprite::create("chImage/word_sydb.png", {300, 70}), {width / 2, bannerY}), 2);

    auto topBar = BaseCtrl::create<HeadView>(weak_from_this());
    topBar->setAnchorPoint({0.5f, 1});
    topBar->setPosition(width / 2, m_size.height);
    m_topBar = topBar;
    addChild(topBar, 5);

    UIButtonOptions options;
    options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png", kCloseSize);
    m_closeButton = UIButton::newButton("uiHome/ico_close_0.png", [this](UIButton&) { close(); }, options, kCloseSize);
    m_closeButton->setName("treasureClose");
    m_closeButton->setPosition(width / 2 + frameSize.width / 2 - kCloseSize.width / 3, frameTop - kCloseSize.height / 3);
    addChild(m_closeButton, 6);
}

void SanctuaryTreasureCtrl::buildBottomPanel()
{
    const float panelWidth = 750;
    m_bottomPanel = engine::Node::create<engine::Node>();
    m_bottomPanel->setName("bottomPanel");
    m_bottomPanel->setContentSize({panelWidth, kPanelHeight});
    m_bottomPanel->setPosition(m_size.width / 2 - panelWidth / 2, 0);
    addChild(m_bottomPanel, 2);

    m_bottomPanel->addChild(display::scale9DarkBg({panelWidth, kPanelHeight}), -1);
    for (const bool right : {false, true}) {
        auto ornament = engine::Sprite::create("uiHome/fwr.png", {60, 60});
        ornament->setAnchorPoint({right ? 1.f : 0.f, 1});
        ornament->setFlippedX(right);
        ornament->setPosition(right ? panelWidth : 0, kPanelHeight);
        m_bottomPanel->addChild(ornament, 1);
    }
    auto stripBg = display::scale9Sprite("uiHome/checkbg.png", {0, 0, 60, 60}, {10, 10, 40, 40},
                                         {kStripSize.width + 10, kStripSize.height + 10});
    stripBg->setPosition(kStripLeft - 5, kStripBottom - 5);
    m_bottomPanel->addChild(stripBg, 0);

    m_tableView = engine::TableView::create(
        std::static_pointer_cast<SanctuaryTreasureCtrl>(shared_from_this()), kStripSize);
    m_tableView->setName("stageStrip");
    m_tableView->setDirection(engine::ScrollView::Direction::Horizontal);
    m_tableView->setPosition(kStripLeft, kStripBottom);
    m_bottomPanel->addChild(m_tableView, 1);

    m_reset = display::newLabel("", gameSys().fontSize24);
    m_reset->setAnchorPoint({1, 0});
    // The label belongs to the board and not to the centred panel, so its x is measured from the
    // screen's right edge; anchored there, longer text grows to the left.
    m_reset->setPosition(m_size.width - kResetInset, kPanelHeight + 4);
    m_reset->setName("resetLabel");
    addChild(m_reset, 3);
}

void SanctuaryTreasureCtrl::onEntry(const Json& payload)
{
    const TreasureStageRecord stage = TreasureStageRecord::read(payload);
    // These fields come first: the cells read m_stripList and m_currentStage, initStarView reads
    // m_stageFace, and onThrow later sends curr_day from m_entry.
    m_entry = stage.payload;
    m_currentStage = stage.stageId;
    m_stageFace = stage.face;
    m_stripList = stage.award;
    createTreasureMap(stage);
    addMoveSprite(stage);
    m_tableView->reloadData();
    m_reset->setString(toText(isAbsent(stage.reset) ? Json(langCN("langCN1001152")) : stage.reset));
    scrollStrip();
    // The throw row must precede initStarView, which writes the times and price labels created
    // with it.
    buildThrowRow(stage);
    initStarView(stage.payload);
    // The entry reply can itself carry a stage-clear record; the panel then opens over the
    // finished board without a throw.
    if (!stage.stageClear.is_null())
        openResultPanel(stage.stageClear, false);
}

void SanctuaryTreasureCtrl::buildThrowRow(const TreasureStageRecord& stage)
{
    const GameSys& sys = gameSys();
    CaptionOptions caption;
    caption.label = langCN("langCN1001323");
    m_throwBtn = display::createLabelButton(sys.btnBigLongRed, caption, [this](UIButton&) { onThrow(); });
    m_throwBtn->setAnchorPoint({0.5f, 0.5f});
    m_throwBtn->setPosition(m_bottomPanel->getContentSize().width / 2 - 20, kThrowRowY);
    m_throwBtn->setName("throwButton");
    m_bottomPanel->addChild(m_throwBtn, 2);
    const auto buttonSize = m_throwBtn->getContentSize();
    m_restingDie = DiceRoll::face(1);
    DiceRoll::putOnButton(*m_throwBtn, m_restingDie, "restingDie");

    // The texts start 16 right of the button, 18 above and 18 below the row's line; the price
    // follows its caption's real width, so a longer caption pushes it along.
    const float right = m_throwBtn->getPositionX() + buttonSize.width / 2 + 16;
    m_times = display::newLabel("", sys.fontSize24);
    m_times->setAnchorPoint({0, 0.5f});
    m_times->setPosition(right, kThrowRowY + 18);
    m_times->setName("timesLabel");
    m_bottomPanel->addChild(m_times, 2);

    auto priceCaption = display::newLabel(langCN("langCN1001153"), sys.fontSize18);
    priceCaption->setAnchorPoint({0, 0.5f});
    priceCaption->setPosition(right, kThrowRowY - 18);
    m_bottomPanel->addChild(priceCaption, 2);
    m_moneyValue = display::newMoney1Node(field(stage.payload, "need_money"), 5, 20, 3);
    m_moneyValue->setAnchorPoint({0, 0.5f});
    m_moneyValue->setPosition(right + priceCaption->getContentSize().width + 6, kThrowRowY - 18);
    m_moneyValue->setName("priceValue");
    m_bottomPanel->addChild(m_moneyValue, 2);
}

void SanctuaryTreasureCtrl::createTreasureMap(const TreasureStageRecord& stage)
{
    // Tiles not named in the stage's map stay hidden, as crateMap left them; an entry without an
    // award shows a bare stone and gets no stamp in this loop.
    for (const TreasureMapEntry& entry : stage.map) {
        auto stone = tile(entry.key());
        if (!stone)
            continue;                               // outside the 7 x 5 board
        stone->setVisible(true);
        if (!entry.hasAward())
            continue;
        UIButtonOptions options;
        options.scaleAble = 0;
        // The award is copied into the handler, because the stage record does not outlive the
        // reply's handling.
        auto face = FaceButton::create(entry.award, [this, award = entry.award](UIButton& button) {
            showDetails(award, button);
        }, options);
        face->setScale(kAwardScale);
        face->setPosition(stone->getPosition());
        face->setName("award" + entry.key());
        m_mapNode->addChild(face, 2);
        if (entry.taken)
            stampTile(entry.key());
    }
    if (stage.map.empty())
        return;
    // The last map entry is the goal; the empty check above guards back().
    const TreasureMapEntry& goal = stage.map.back();
    auto stone = tile(goal.key());
    if (!stone)
        return;
    auto marker = centred(engine::Sprite::create("uiHome/stone_0.png", kTileSize), stone->getPosition());
    marker->setName("goalMarker");
    auto ring = centred(engine::Sprite::create("uiHome/stone_2.png", kTileSize),
                        {kTileSize.width / 2, kTileSize.height / 2});
    ring->setName("goalRing");
    ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(kGoalTurnTime, kGoalTurn)));
    marker->addChild(ring);
    m_mapNode->addChild(marker, kGoalDepth);   // over the tile's face
}

void SanctuaryTreasureCtrl::addMoveSprite(const TreasureStageRecord& stage)
{
    if (auto old = m_token.lock())
        old->removeFromParent();
    auto face = display::createFace(readObject(USER_DATA(), "face"));
    face->setAnchorPoint({0.5f, 0.5f});
    face->setScale(kTokenScale);
    face->setName("token");
    face->setPosition(tilePosition(stage.tokenX, stage.tokenY, m_size));
    m_mapNode->addChild(face, kTokenDepth);
    m_token = face;
}

void SanctuaryTreasureCtrl::refreshTimes(const Json& payload)
{
    // The label exists only after buildThrowRow. A times of 3 and a t_times of 10 give the caption
    // followed by 3/10.
    if (m_times)
        m_times->setString(langCN("langCN1001506") + valueOrEmpty(payload, "times") + "/" +
                           valueOrEmpty(payload, "t_times"));
}

void SanctuaryTreasureCtrl::initStarView(const Json& payload)
{
    refreshTimes(payload);
    if (m_moneyValue)
        m_moneyValue->setString(valueOrEmpty(payload, "need_money"));
    m_title->setString(display::nameText(field(payload, "stage_name")));
    if (m_faceImg)
        m_faceImg->removeFromParent();
    auto face = display::createBigFace(m_stageFace, true);
    // At 0.6, or smaller where the picture would rise into the strip above the throw row.
    const float height = face->getContentSize().height;
    // Twice the distance from the row's centre to 4 below the strip: 2 x (134 - 72 - 4) = 116. A
    // picture 200 high would be 120 at 0.6, so it gets 116 / 200 = 0.58; one 190 high keeps 0.6 at
    // 114. A zero height never reaches the division.
    const float room = 2 * (kStripBottom - kThrowRowY - kStageFaceGap);
    face->setScale(height * kStageFaceScale > room ? room / height : kStageFaceScale);
    face->setAnchorPoint({0.5f, 0.5f});
    face->setPosition(kStageFaceX, kThrowRowY);
    face->setName("stageFace");
    m_faceImg = face;
    m_bottomPanel->addChild(face, 2);
}

size_t SanctuaryTreasureCtrl::numberOfCellsInTableView(engine::TableView&)
{
    // The count is fixed and does not depend on the list; tableCellAtIndex returns a bare cell
    // where an entry is missing.
    return kStripCells;
}

engine::Size SanctuaryTreasureCtrl::cellSizeForTable(engine::TableView&, size_t)
{
    return kCellSize;
}

std::shared_ptr<engine::TableViewCell> SanctuaryTreasureCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // A reused cell still carries another stage's face, stamp and arrow, so it is emptied first.
    auto cell = table.dequeueCell();
    if (cell)
        cell->removeAllChildren();
    else
        cell = engine::TableViewCell::create();
    const Json& entry = element(m_stripList, idx);
    if (!entry.is_object())
        return cell;                                // before the entry reply the strip is empty

    auto content = engine::Node::create<engine::Node>();
    content->setContentSize(kCellSize);
    content->setAnchorPoint({0.5f, 0.5f});
    content->setPosition(kCellSize.width / 2, kCellSize.height / 2);
    content->setScale(kCellScale);
    cell->addChild(content);

    UIButtonOptions options;
    options.ableBox = m_tableView;
    auto face = FaceButton::create(entry, [this, entry](UIButton& button) { showDetails(entry, button); }, options);
    face->setPosition(kCellSize.width / 2, kCellSize.height / 2 + 6);
    face->setName("stripFace");
    content->addChild(face);
    auto title = display::newLabel(Json(display::nameText(field(entry, "title"))), gameSys().fontSize18);
    title->setPosition(kCellSize.width / 2, 12);
    content->addChild(title, 2);
    if (readInt(entry, "status") == kStageCleared) {
        auto stamp = centred(engine::Sprite::create("uiHome/db_get.png", {90, 60}), face->getPosition());
        stamp->setName("clearedStamp");
        content->addChild(stamp, 3);
    }
    // idx counts from 0 and stages from 1: cell 2 belongs to stage 3.
    if (static_cast<int>(idx) + 1 == m_currentStage) {
        auto arrow = centred(engine::Sprite::create("uiHome/ico_arrow.png", {40, 40}),
                             {kCellSize.width / 2, kCellSize.height - 4});
        arrow->setRotation(90);                     // pointing down at the face
        arrow->setName("currentArrow");
        // Down 10 and up 10 cancel out, so the arrow does not drift however long it repeats.
        arrow->runAction(engine::RepeatForever::create(engine::Sequence::create({
            engine::MoveBy::create(kArrowBobTime, {0, -kArrowBob}),
            engine::MoveBy::create(kArrowBobTime, {0, kArrowBob}),
        })));
        content->addChild(arrow, 4);
    }
    return cell;
}

void SanctuaryTreasureCtrl::scrollStrip()
{
    m_tableView->setContentOffset({m_currentStage > kStagesInView ? -kStripScroll : 0, 0});
}

void SanctuaryTreasureCtrl::onThrow()
{
    // Locked until onThrowFailure or, after a reply, onWalkEnd: one throw has to finish before the
    // next.
    m_throwBtn->setTouchEnabled(false);
    sendRequest("duobao_go", &SanctuaryTreasureCtrl::onThrowReply, Json{{"curr_day", field(m_entry, "curr_day")}},
                &SanctuaryTreasureCtrl::onThrowFailure);
}

void SanctuaryTreasureCtrl::onThrowFailure(const Json&)
{
    m_throwBtn->setTouchEnabled(true);
}

void SanctuaryTreasureCtrl::onThrowReply(const Json& payload)
{
    const TreasureThrowResult result = TreasureThrowResult::read(payload);
    // The die: the resting one and the last result go, a new one rolls.
    if (m_restingDie) {
        m_restingDie->removeFromParent();
        m_restingDie.reset();
    }
    if (m_resultFace) {
        m_resultFace->removeFromParent();
        m_resultFace.reset();
    }
    if (auto rolling = m_rollingDie.lock())
        rolling->removeFromParent();
    // The walk's length does not depend on the roll's, so the button can be unlocked before the
    // last result face has appeared. Its pending call is stopped, or it would add an old face over
    // the new roll.
    m_bottomPanel->stopActionByTag(kFaceAppearTag);
    const engine::Vec2 dieAt = m_throwBtn->getPosition() + engine::Vec2{0, DiceRoll::kAboveButton};
    const auto roll = DiceRoll::play(*m_bottomPanel, dieAt, kDieDepth);
    m_rollingDie = roll.die;
    // The result face appears when the roll's duration is over; the number is captured by value,
    // as result is gone by then.
    auto appear = engine::Sequence::create({
        engine::Delay::create(roll.duration),
        engine::Call::create([this, dieAt, number = result.randNum] {
            m_resultFace = DiceRoll::face(number);
            m_resultFace->setPosition(dieAt);
            m_resultFace->setName("resultFace");
            m_bottomPanel->addChild(m_resultFace, kDieDepth);
        }),
    });
    appear->setTag(kFaceAppearTag);
    m_bottomPanel->runAction(appear);

    refreshTimes(result.payload);
    if (result.spent())
        showCost(result.constMoney3);
    // The walk starts at once, beside the roll, and not after it.
    walk(result);
}

void SanctuaryTreasureCtrl::showCost(const Json& amount)
{
    // The common icon and amount, on a shorter rise that ends in a fade.
    auto cost = display::showIconAndNumber(toText(amount), 3, kCostTime);
    // Clears the node's own running actions, so that only the sequence below moves it.
    cost->stopAllActions();
    cost->setName("spentMoney");
    // Lets the fade reach the node's children as well.
    cost->setCascadeOpacityEnabled(true);
    cost->setPosition(m_throwBtn->getPosition() + engine::Vec2{-30, m_throwBtn->getContentSize().height / 2});
    cost->runAction(engine::Sequence::create({
        engine::MoveBy::create(kCostTime, {0, kCostRise}),
        engine::FadeOut::create(kCostFade),
        engine::RemoveSelf::create(),
    }));
    m_bottomPanel->addChild(cost, kDieDepth);
}

void SanctuaryTreasureCtrl::walk(const TreasureThrowResult& result)
{
    engine::Sequence::Parts steps;
    // Each step moves for kStepTime while the token grows to 1 and shrinks back to kTokenScale in
    // two halves, and the sound plays at kStepSoundAt. The parts of a Spawn run together, the
    // steps one after another.
    for (const auto& step : result.line)
        steps.push_back(engine::Spawn::create({
            engine::MoveTo::create(kStepTime, tilePosition(step.x, step.y, m_size)),
            engine::Sequence::create({engine::ScaleTo::create(kStepTime / 2, 1), engine::ScaleTo::create(kStepTime / 2, kTokenScale)}),
            engine::Sequence::create({engine::Delay::create(kStepSoundAt),
                                      engine::Call::create([] { display::Sound(display::SOUND_PATH_KPYD); })}),
        }));
    auto token = m_token.lock();
    // Five tiles give a wait of five times kStepTime. The board then runs the sequence itself, so
    // onWalkEnd is still reached and the throw button unlocked.
    if (!token) {                                   // nothing to walk: the steps' time all the same
        steps.clear();
        steps.push_back(engine::Delay::create(kStepTime * static_cast<float>(result.line.size())));
    }
    steps.push_back(engine::Call::create([this, result] { onWalkEnd(result); }));
    (token ? static_cast<engine::Node&>(*token) : static_cast<engine::Node&>(*this))
        .runAction(engine::Sequence::create(std::move(steps)));
}

void SanctuaryTreasureCtrl::onWalkEnd(const TreasureThrowResult& result)
{
    m_throwBtn->setTouchEnabled(true);
    if (result.hasMsg) {
        BannerStack::showRows(result.msgRows);
        initStarView(result.payload);
        if (result.taken && !result.line.empty())
            stampTile(TreasureMapEntry::key(result.line.back().x, result.line.back().y));
    }
    if (!result.stageClear.is_null())
        openResultPanel(result.stageClear, true);
}

void SanctuaryTreasureCtrl::stampTile(const std::string& key)
{
    // The stamp goes on the award's face if the tile has one, else on the stone. The raw pointer
    // stays good because the map node owns the stone.
    auto* holder = m_mapNode->getChildByName("award" + key);
    if (!holder)
        holder = tile(key).get();
    // One stamp per holder: a tile already stamped stays as it is.
    if (!holder || holder->getChildByName("takenStamp"))
        return;
    const auto size = holder->getContentSize();
    auto stamp = centred(engine::Sprite::create("chImage/stone_get.png", {90, 60}), {size.width / 2, size.height / 2});
    stamp->setName("takenStamp");
    holder->addChild(stamp, 10);
}

void SanctuaryTreasureCtrl::openResultPanel(const Json& record, bool withRevealed)
{
    // closePanel calls this before it removes the panel, so onStageCleared rebuilds the board
    // while the panel still covers it.
    auto onNext = engine::weakly(this, [](SanctuaryTreasureCtrl& self, const Json& reply) { self.onStageCleared(reply); });
    auto panel = withRevealed ? BaseCtrl::create<SanctuaryResultCtrl>(record, onNext, [] {})
                              : BaseCtrl::create<SanctuaryResultCtrl>(record, onNext);
    m_panel = panel;
    addChild(panel, kPanelDepth);
}

void SanctuaryTreasureCtrl::markCurrentCleared()
{
    // Stage ids count from 1: stage 3 is entry 2. An id of 0 or past the list's end changes
    // nothing, and neither does an entry that is no object.
    if (m_currentStage >= 1 && static_cast<size_t>(m_currentStage) <= m_stripList.size() &&
        m_stripList[static_cast<size_t>(m_currentStage - 1)].is_object())
        m_stripList[static_cast<size_t>(m_currentStage - 1)]["status"] = kStageCleared;
}

void SanctuaryTreasureCtrl::onStageCleared(const Json& reply)
{
    // Must come before m_currentStage changes, or the next stage would get the cleared stamp. The
    // strip keeps the list from the entry reply, so the status is updated in place.
    markCurrentCleared();
    const Json& next = field(reply, "next_stage");
    if (!next.is_object()) {
        // The stage is cleared either way, whether the panel came with the board or after a throw.
        m_tableView->reloadData();
        m_tableView->setContentOffset({-kStripScroll, 0});
        return;
    }
    const TreasureStageRecord stage = TreasureStageRecord::read(next);
    m_currentStage = stage.stageId;
    m_stageFace = stage.face;
    // New tiles first, then their faces and the token, since crateMap drops the old ones.
    // m_stageFace is already set for initStarView.
    crateMap();
    createTreasureMap(stage);
    initStarView(stage.payload);
    addMoveSprite(stage);
    m_tableView->reloadData();
    scrollStrip();
}

void SanctuaryTreasureCtrl::showDetails(const Json& award, engine::Node& face)
{
    auto details = engine::Node::create<PropsDetialView>(m_size);
    details->setName("awardDetails");
    const auto box = face.getWorldBoundingBox();
    // The face may lie in the scaled map or the scrolled strip, so its box is taken in world space
    // and turned into the board's; the point is the middle of its right edge.
    const engine::Vec2 point = convertToNodeSpace({box.maxX(), box.midY()});
    details->setInfoNodePosition(point, box.size);
    details->setData(award);
    addChild(details, kDetailsDepth);
}

void SanctuaryTreasureCtrl::close()
{
    if (panelOpen())
        return;                                     // the panel swallows the board's touches until it goes
    AppContext::get().frame().dismissModelViewCtrl();
}

void SanctuaryTreasureCtrl::freeCustomData()
{
    if (m_topBar) {
        m_topBar->freeCustomData();
        m_topBar.reset();
    }
    AppContext::get().live().forget(this);
    BaseCtrl::freeCustomData();
}

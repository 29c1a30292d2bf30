/*
 * Builds the whole sweep result board in init, then lets timed actions and touches drive it. The
 * constructor only parses the reply into m_reply; init takes over the pending level-up, lays out
 * the nodes, starts the experience bar and loads the award strip, for which this object is the
 * table's data source. When the bar has run, its callback updates the level text and may add the
 * level-up notice. A touch that ends without a drag goes to close, which frees the view's data,
 * dismisses the modal and pushes the drawing scene if the reply held a draft.
 */
#include "app/battle/result/FightSweepView.h"

#include "app/core/AppContext.h"
#include "app/core/AppScene.h"
#include "app/core/BaseCtrl.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/reward/DrawingView.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakBinding.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"
#include "engine/label/Label.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/progress/ProgressTo.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "quillkit/display/ProgressBar.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr engine::Size kBoardSize{680, 760};
constexpr engine::Size kPanelSize{520, 300};
// Tag of the item inside a strip cell, by which tableCellAtIndex finds the one left from the
// cell's last use.
constexpr int kItemTag = 2;
constexpr float kStripHeight = 160;

}  // namespace

FightSweepView::FightSweepView(const Json& reply, engine::Size size) : m_reply(SweepReply::fromJson(reply)), m_size(size)
{
}

void FightSweepView::init()
{
    Node::init();
    // Takes the pending level-up and empties the global, so this board is the one to announce it.
    // The callback in runBar reads the copy about 0.8 seconds later.
    lelveUp = LEVEL_UP();
    LEVEL_UP() = Json();
    m_awardList = m_reply.award;
    // shared_from_this needs a shared_ptr that already owns the object, which rules out the
    // constructor. freeCustomData ends this hold with forget.
    AppContext::get().live().hold(std::static_pointer_cast<FightSweepView>(shared_from_this()));
    setContentSize(m_size);
    const float vw = m_size.width;
    const float vh = m_size.height;

    const engine::Size screen{display::width(), display::height()};
    auto dim = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 120}, screen);
    // Centres a screen-sized layer on a view that may be smaller: a 640 wide view on an 800 wide
    // screen puts it at x = -80.
    dim->setPosition(vw / 2 - screen.width / 2, vh / 2 - screen.height / 2);
    addChild(dim);

    contentNode = engine::Node::create<engine::Node>();
    contentNode->setName("contentNode");
    contentNode->setContentSize(m_size);
    // Centre anchor, so the scale from 0 at the end of init grows the board from its middle.
    contentNode->setAnchorPoint({0.5f, 0.5f});
    contentNode->setPosition(vw / 2, vh / 2);
    addChild(contentNode, 1);

    auto board = engine::Sprite::create("fight/board.png", kBoardSize);
    const engine::Size b = board->getContentSize();
    board->setPosition(vw / 2, vh / 2);
    contentNode->addChild(board, 1);
    lightSprite1 = engine::Sprite::create("fight/fight_result_light.png", {700, 700});
    lightSprite1->setPosition(vw / 2, vh / 2 + b.height / 2 - 40);
    contentNode->addChild(lightSprite1, 0);
    auto banner = engine::Sprite::create("chImage/t_sd.png", {400, 120});
    banner->setPosition(vw / 2, vh / 2 + b.height / 2 - 20);
    contentNode->addChild(banner, 1);

    auto panel = engine::Sprite::create("fight/fboard_bg.png", kPanelSize);
    m_panel = panel;
    panel->setName("sweepPanel");
    panel->setPosition(b.width / 2, b.height / 2 + 55);
    panel->setScaleY(0.9f);
    board->addChild(panel);
    const engine::Size p = panel->getContentSize();
    const size_t n = m_reply.money.size();
    for (size_t k = 0; k < n; ++k) {
        // Reads the list backwards while y climbs, so the first entry ends on top. With three
        // entries and a 300 high panel, entry 2 sits at 150, entry 1 at 210 and entry 0 at 270.
        const Json& entry = m_reply.money[n - 1 - k];
        const float y = p.height / 2 + 60 * static_cast<float>(k);
        auto row = engine::Node::create<engine::Node>();
        row->setName("moneyRow");
        row->setPosition(0, y);
        auto name = display::newOutlinedLabel(Json(display::nameText(field(entry, "name"))), 28, gameSys().yellowColor, 2);
        name->setLetterSpacing(-3);
        name->setAnchorPoint({0, 0.5f});
        name->setPosition(45, 0);
        row->addChild(name);
        auto amount = display::createMoneyNode(entry, 70, gameSys().darkColor, 28, {}, 0);
        amount->setAnchorPoint({0, 0.5f});
        amount->setPosition(p.width / 2 - 120, 0);
        row->addChild(amount);
        panel->addChild(row);
        m_moneyRows.push_back(row);
    }
    m_levelLabel = display::newOutlinedLabel(m_reply.level, 28, gameSys().yellowColor, 2);
    m_levelLabel->setName("sweepLevel");
    m_levelLabel->setLetterSpacing(-3);
    m_levelLabel->setAnchorPoint({0, 0.5f});
    m_levelLabel->setPosition(50, p.height / 2 - 60);
    panel->addChild(m_levelLabel);
    auto bar = display::creaeProgress("fight/sd_load_0.png", "fight/sd_load_1.png");
    bar->setAnchorPoint({0, 0});
    bar->setPosition(195, p.height / 2 - 65);
    panel->addChild(bar);
    progressSprite = bar->progress;
    progressSprite->setPercentage(static_cast<float>(m_reply.exp_begin));
    // Needs m_panel, m_levelLabel and progressSprite, all set by now.
    runBar();

    auto plate = engine::Sprite::create("uiStage/stage_titlebg.png", {360, 80});
    plate->setPosition(b.width / 2, b.height / 2 - 60);
    board->addChild(plate);
    auto heading = display::newOutlinedLabel(langCN("langCN1001227"), 30, gameSys().yellowColor, 2, gameSys().fontBold);
    heading->enableShadow(engine::Color4B{0, 0, 0, 255}, {0, -2});
    heading->setPosition(b.width / 2, b.height / 2 - 60);
    board->addChild(heading);

    auto hint = engine::Sprite::create("chImage/goontext.png", {220, 40});
    hint->setPosition(vw / 2, 10);
    hint->setOpacity(0);
    hint->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(1), engine::FadeOut::create(1)})));
    contentNode->addChild(hint, 2);

    auto frame = engine::NineSliceSprite::create("fight/sbg_sd.png", {0, 0, 30, 30}, {10, 10, 10, 10},
                                                 {p.width - 20, kStripHeight});
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(vw / 2 - 2, vh / 2 - 165);
    contentNode->addChild(frame, 2);

    const engine::Size stripSize{p.width - 28, kStripHeight};
    // Lies under the strip but above the board's other parts and swallows touches there, so a tap
    // on an item or between items does not reach the view's own listener and close the board.
    auto guard = UIButton::create({0, 0, stripSize.width, stripSize.height}, {},
                                  UIButtonOptions{.scaleAble = 0, .swallowTouches = true, .ableBox = {}, .selectdSprite = {}});
    guard->setName("stripGuard");
    guard->setAnchorPoint({0.5f, 0.5f});
    guard->setPosition(vw / 2, vh / 2 - 152);
    contentNode->addChild(guard, 4);

    tableview = engine::TableView::create(std::static_pointer_cast<FightSweepView>(shared_from_this()), stripSize);
    tableview->setName("sweepStrip");
    tableview->setDirection(engine::ScrollView::Direction::Horizontal);
    tableview->setPosition(vw / 2 - stripSize.width / 2, vh / 2 - 152 - stripSize.height / 2);
    contentNode->addChild(tableview, 5);
    // tableCellAtIndex records cells only while this flag is set. Cells made later, on scrolling,
    // stay out of m_firstCells and show without a delay.
    m_firstLoad = true;
    tableview->reloadData();
    m_firstLoad = false;
    for (size_t i = 0; i < m_firstCells.size(); ++i) {
        auto& cell = m_firstCells[i];
        cell->setVisible(false);
        // The first cell shows at once and the next ones at 0.4, 0.6 and 0.8 seconds: the step is
        // multiplied by i + 1, so the first gap is twice as long as the others.
        const float delay = i == 0 ? 0 : kCellStep * static_cast<float>(i + 1);
        cell->runAction(engine::Sequence::create({engine::Delay::create(delay), engine::Show::create()}));
    }

    m_touchListener = engine::TouchListener::create();
    m_touchListener->setSwallowTouches(true);
    m_touchListener->onTouchBegan = [this](const engine::Touch& touch) {
        m_touchStart = touch.getLocation();
        m_drag = false;
        // Claiming each touch that gets here keeps it from nodes under the modal, and is what
        // makes the moved and ended callbacks arrive.
        return true;
    };
    m_touchListener->onTouchMoved = [this](const engine::Touch& touch) {
        const engine::Vec2 d = touch.getLocation() - m_touchStart;
        // Compares squares, which saves a root. A move of (9, 12) gives 225, not above 15 * 15,
        // and still counts as a tap; (12, 12) gives 288 and is a drag, which it stays even if the
        // finger returns.
        if (d.x * d.x + d.y * d.y > kDragDistance * kDragDistance)
            m_drag = true;
    };
    m_touchListener->onTouchEnded = [this](const engine::Touch&) {
        if (!m_drag)
            close();
    };
    if (auto* runtime = engine::Runtime::instance())
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_touchListener, this);

    contentNode->setScale(0);
    contentNode->runAction(engine::Sequence::create(
        {engine::EaseAction::create(engine::Ease::BackOut, engine::ScaleTo::create(0.3f, 1)),
         engine::Call::create([this] {
             // The light starts turning only once the 0.3 second pop-in is over.
             lightSprite1->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 270)));
         })}));
}

// Runs alongside the pop-in: 0.2 seconds of delay and 0.6 of bar movement, then the callback.
// Until then the label shows the level text from the reply, afterwards v_level from the user data.
void FightSweepView::runBar()
{
    progressSprite->runAction(engine::Sequence::create(
        {engine::Delay::create(kBarDelay),
         engine::ProgressTo::create(kBarSeconds, static_cast<float>(m_reply.exp_end)), engine::Call::create([this] {
             m_levelLabel->setString("LV " + display::valueText(field(USER_DATA(), "v_level")));
             if (lelveUp.is_null())
                 return;
             const engine::Size p = m_panel->getContentSize();
             auto notice = display::newOutlinedLabel(langCN("langCN1001226"), 30, gameSys().purpleColor, 1, gameSys().fontBold);
             notice->setName("levelUpNotice");
             notice->setPosition(p.width / 2 + 210, p.height / 2 - 56);
             m_panel->addChild(notice);
             m_notice = notice;
         })}));
}

size_t FightSweepView::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_awardList.is_array() ? m_awardList.size() : 0;
}

engine::Size FightSweepView::cellSizeForTable(engine::TableView& /*table*/, size_t /*idx*/)
{
    return kCellSize;
}

std::shared_ptr<engine::TableViewCell> FightSweepView::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = table.dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    if (auto* old = cell->getChildByTag(kItemTag))
        old->removeFromParent();
    // A copy, which the tap handler captures in turn, so the tip shows this face's entry even
    // after freeCustomData has emptied the list. An index past the end gives an empty object.
    const Json entry = idx < numberOfCellsInTableView(table) ? m_awardList[idx] : Json::object();
    NameFaceItemOptions options;
    options.fontSize = 21;
    auto item = display::createNameFaceItem(
        entry, options,
        engine::weakly(this, [entry](FightSweepView& self, UIButton& face) { self.showTip(face, entry); }),
        UIButtonOptions{.scaleAble = 0, .swallowTouches = false, .ableBox = {}, .selectdSprite = {}}, 25);
    item->setTag(kItemTag);
    item->setAnchorPoint({0.5f, 0.5f});
    item->setPosition(47.2f, 64);
    item->setScale(0.8f);
    cell->addChild(item);
    if (m_firstLoad)
        m_firstCells.push_back(cell);
    return cell;
}

void FightSweepView::showTip(engine::Node& face, const Json& entry)
{
    auto tip = engine::Node::create<PropsDetialView>(m_size);
    tip->setName("sweepTip");
    tip->setAnchorPoint({0, 0});
    tip->setPosition(0, 0);
    addChild(tip, 10);
    tip->placeBeside(face);
    tip->setData(entry);
}

void FightSweepView::close()
{
    const Json draft = m_reply.award_draft;
    // Keeps the view alive to the end of this method even if the dismissal drops the last other
    // reference.
    auto keep = shared_from_this();
    freeCustomData();   // a plain node: the modal stack frees controllers only
    // The modal goes before the drawing scene is pushed, so it is not waiting there when that
    // scene ends.
    AppContext::get().frame().dismissModelViewCtrl();
    if (draft.is_null())
        return;
    if (auto* runtime = engine::Runtime::instance())
        runtime->pushScene(createScene(BaseCtrl::create<DrawingView>(draft, true, 2)));
}

// Empties the strip's copy of the awards, after which numberOfCellsInTableView answers 0; m_reply
// keeps its own.
void FightSweepView::freeCustomData()
{
    m_awardList = Json::array();
    AppContext::get().live().forget(this);
    m_touchStart = {};
}

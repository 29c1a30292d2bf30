/*
 * Shows the day's activities as a table and turns a tap on a row into a request, a screen or a
 * quiz. A tap goes from the cell through onRowTap to buttonClick, which looks the code up in a
 * constant table and branches on what the entry opens. Screens built here carry a close callback
 * into updateData, which fetches the list again and reloads the table in place. The quiz
 * alternates between openQuiz, which puts a step panel up, and onStep, which decides what follows
 * it. Replies can arrive after teardown, so their handlers hold the list weakly or check isFreed
 * before acting.
 */
#include "app/events/menus/ActivityOneDay.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/events/menus/ActivityIconCode.h"
#include "app/events/menus/ExamAnswerView.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/shop/FoundationCell.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/WeakBinding.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "platform/log/Log.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <array>

namespace {

using Entry = ActivityOneDay::Entry;
using Opens = ActivityOneDay::Opens;
using Show = ActivityOneDay::Show;
using SizeOf = ActivityOneDay::SizeOf;
namespace code = activityIconCode;

// What the go button of each code opens; a code not listed (106 among them) opens nothing.
constexpr std::array kEntries{
    Entry{code::FestivalGirl, code::FestivalGirl, Opens::Festival, ScreenName{}, Show::Push, SizeOf::None, 0, true},
    Entry{code::Ranking, code::Ranking, Opens::Screen, screen::RankingCtrl, Show::Push, SizeOf::Visible, 1, true},
    Entry{code::ServerArena, code::ServerArena, Opens::Screen, screen::ArenaCtrl, Show::Push, SizeOf::Visible, 0, true},
    Entry{code::TreasureBoard, code::TreasureBoard, Opens::Screen, screen::SanctuaryTreasureCtrl, Show::Modal,
          SizeOf::Visible, 0, true},
    Entry{code::Quiz, code::Quiz, Opens::Quiz, ScreenName{}, Show::Modal, SizeOf::None, 0, false},
    Entry{code::WorldBoss, code::WorldBoss, Opens::Screen, screen::WordBossCtrl, Show::Push, SizeOf::None, 0, false},
    Entry{code::FirstStageSubList, code::LastStageSubList, Opens::SubList, screen::FBactivitiesCtrl, Show::Modal,
          SizeOf::ContentSize3, 0, false},
    Entry{code::Exploration, code::Exploration, Opens::Exploration, screen::InterstellarExplorationCtrl, Show::Push,
          SizeOf::Visible, 0, false},
};

// The modules the list opens or keeps at hand, reset with it in this order.
constexpr const char* kResetModules[]{"YueKaNodeCtrl",         "FoundationCell", "PropsDetialView", "FBactivitiesCtrl",
                                      "SanctuaryTreasureCtrl", "ExamAnswerView", "WordBossCtrl"};

constexpr float kRowHeight = FoundationCell::kRowHeight;
constexpr float kDescSize = 23;
constexpr int kFigurePicture = 330;
constexpr float kFigureScale = 0.8f;
constexpr int kTooltipZ = 10;

}  // namespace

ActivityOneDay::ActivityOneDay(engine::Size size, Json reply) : m_size(size), m_reply(std::move(reply))
{
    // Reads from the member, because the parameter has already been moved from at this point.
    m_rows = readArray(m_reply, "act_list");
}

void ActivityOneDay::init()
{
    BaseCtrl::init();
    setName("ActivityOneDay");
    setContentSize(m_size);
    // Registers the list with the live set; freeCustomData takes it out again with forget, so the
    // two calls belong together.
    AppContext::get().live().hold(std::static_pointer_cast<ActivityOneDay>(shared_from_this()));
    const float w = m_size.width;
    const float h = m_size.height;
    addChild(engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, static_cast<uint8_t>(kDimAlpha)}, m_size),
             -1);
    setTouchOneByOne();

    // Sizes derived by subtraction here and below are held to at least 1, so a very small content
    // size can't produce a zero or negative panel.
    auto board = display::scale9Bg({w, std::max(1.f, h - 100)});
    board->setName("dayBoard");
    board->setPosition(w / 2, h - 100);   // anchored at its top centre: its bottom is the screen's
    addChild(board);

    auto title = engine::Sprite::create("chImage/t_hdrc.png", {320, 70});
    title->setAnchorPoint({0.5f, 0});
    title->setPosition(w / 2, h - 115);
    addChild(title, 2);
    auto banner = engine::Sprite::create("uiHome/banners.png", {750, 220});
    banner->setAnchorPoint({0.5f, 0});
    banner->setPosition(w / 2, h - 190);
    addChild(banner, 1);

    const engine::Size introSize{w / 2 + 70, 110};
    auto intro = display::scale9Sprite("uiHome/team_exchange_bg.png", {0, 0, 36, 36}, {15, 15, 6, 6}, introSize);
    intro->setName("intro");
    intro->setAnchorPoint({0.5f, 1});
    intro->setPosition(w / 2 - 110, h - 184);
    addChild(intro, 2);
    // Without description items the intro strip stays on screen but empty.
    if (const Json& desc = readArray(m_reply, "desc"); !desc.empty()) {
        auto text = display::newRichText({introSize.width - 20, introSize.height - 10});
        text->setName("introText");
        text->setAnchorPoint({0.5f, 0.5f});
        text->setPosition(introSize.width / 2, introSize.height / 2);
        RichTextOptions options;
        options.fontSize = kDescSize;
        display::setRichTextString(RichTextItem::listFromJson(desc), *text->richText, options);
        intro->addChild(text, 1);
    }
    auto figure = display::createBigFace(Json{{"ico", kFigurePicture}, {"type", 1}}, true);
    figure->setName("figure");
    figure->setScale(kFigureScale);
    figure->setAnchorPoint({0.5f, 0.5f});
    // Centres the figure between the intro strip's right edge and the list's right edge. With w =
    // 640 the strip is 390 wide and centred at 210, so it ends at 405 and the figure stands at 405
    // + 235 / 2 = 522.5.
    figure->setPosition(w / 2 - 110 + introSize.width / 2 + (w - (w / 2 - 110 + introSize.width / 2)) / 2,
                        h - 184 - introSize.height / 2);
    addChild(figure, 2);

    auto panel = display::scale9DarkBg({std::max(1.f, w - 40), std::max(1.f, h - 330)});
    panel->setPosition(20, 26);
    addChild(panel, 1);
    const auto self = std::static_pointer_cast<ActivityOneDay>(shared_from_this());
    // The list is its own data source, so the table asks it for the row count, the row size and
    // the cells.
    m_tableView = engine::TableView::create(self, {std::max(1.f, w - 56), std::max(1.f, h - 335)});
    m_tableView->setName("dayList");
    m_tableView->setDirection(engine::ScrollView::Direction::Vertical);
    m_tableView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_tableView->setPosition(28, 28);
    addChild(m_tableView, 2);
    // tableCellAtIndex hands m_tableView to the cells it makes, so the member has to be assigned
    // before the rows are loaded.
    m_tableView->reloadData();

    UIButtonOptions options;
    options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png", {70, 70});
    m_close = UIButton::newButton("uiHome/ico_close_0.png", [](UIButton&) { AppContext::get().frame().popCtrl(); }, options,
                                  {70, 70});
    m_close->setName("closeButton");
    m_close->setPosition(w - m_close->getContentSize().width / 2, h - 100 - m_close->getContentSize().height / 2);
    addChild(m_close, 5);

    // This first call only sets m_loaded: the rows came with the constructor's reply, so no
    // request is sent. From then on the same call fetches.
    updateData();
}

void ActivityOneDay::freeCustomData()
{
    // Undoes the hold made in init before the modules are reset and the base class finishes the
    // teardown.
    AppContext::get().live().forget(this);
    gameState().modules().replace(kResetModules);
    BaseCtrl::freeCustomData();
}

std::span<const char* const> ActivityOneDay::resetModules()
{
    return kResetModules;
}

const ActivityOneDay::Entry* ActivityOneDay::entryFor(int code)
{
    // Both ends of a range count: 103 falls within 101 to 105, while 106 matches no entry and
    // gives null. The first match wins, so ranges must not overlap. The returned pointer refers to
    // the constant table and stays valid for callbacks that run later.
    for (const Entry& entry : kEntries)
        if (code >= entry.first && code <= entry.last)
            return &entry;
    return nullptr;
}

size_t ActivityOneDay::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size ActivityOneDay::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> ActivityOneDay::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // A cell that scrolled out is used again when the table has one. New or recycled, it gets its
    // index, record and tap callback below, so nothing of its former row remains.
    auto cell = std::dynamic_pointer_cast<FoundationCell>(table.dequeueCell());
    if (!cell)
        cell = FoundationCell::create(cellSizeForTable(table, idx), m_tableView);
    cell->setIdx(idx);
    cell->setActivityData(element(m_rows, idx), [this](int kind, UIButton& button) { onRowTap(kind, button); });
    return cell;
}

void ActivityOneDay::onRowTap(int kind, UIButton& button)
{
    // Kind 2 is the go button, whose record carries the icon code to open. Kind 1 shows the
    // tooltip, and other kinds are ignored.
    if (kind == 2) {
        buttonClick(readInt(button.data, "ico"));
        return;
    }
    if (kind != 1)
        return;
    auto tip = engine::Node::create<PropsDetialView>(m_size);
    tip->setName("iconTips");
    // The button's position is relative to its parent inside the cell. It goes through world space
    // into this node's space, because the tooltip is added as a child of the list.
    const engine::Vec2 at = convertToNodeSpace(button.getParent()->convertToWorldSpace(button.getPosition()));
    // The content size ignores scaling, so it is multiplied by the button's scale to get the size
    // as drawn.
    const engine::Size iconSize = button.getContentSize() * button.getScale();
    tip->setInfoNodePosition({at.x + iconSize.width / 2, at.y}, iconSize);
    tip->setTextData(button.data);
    addChild(tip, kTooltipZ);
}

void ActivityOneDay::buttonClick(int code)
{
    // Unknown codes do nothing. While isConnecting is set only guarded entries are refused: a tap
    // on Ranking is dropped, but one on Quiz or WorldBoss still goes through.
    const Entry* entry = entryFor(code);
    if (!entry || (entry->guarded && isConnecting))
        return;
    switch (entry->opens) {
    case Opens::Festival: {
        isConnecting = true;
        // One handler serves both callback places of the request, so the flag is lowered on either
        // outcome, kFestivalGuardClear seconds later. The reply's content is not read here.
        const auto clear = engine::weakly(this, [](ActivityOneDay& self, const Json&) {
            if (!self.isFreed())
                self.clearConnectingAfter(kFestivalGuardClear);
        });
        sendRequest("festival_girl", clear, Json::object(), clear);
        return;
    }
    case Opens::Screen:
        // A boardKind above 0 becomes the screen's argument: Ranking passes 1, while ServerArena,
        // with 0, passes a null Json.
        openScreen(*entry, entry->boardKind > 0 ? Json(entry->boardKind) : Json());
        return;
    case Opens::Exploration:
        // The screen opens only once the reply is there, since the reply is its argument.
        // Capturing entry as a bare pointer works because it points into the constant table.
        sendRequest(
            "act_tanxian",
            engine::weakly(this, [entry](ActivityOneDay& self, const Json& reply) {
                if (!self.isFreed())
                    self.openScreen(*entry, reply);
            }),
            std::nullopt, [](const Json&) { platform::cclog("data error"); });
        return;
    case Opens::Quiz:
        sendRequest("act_exam", engine::weakly(this, [](ActivityOneDay& self, const Json& reply) {
            if (!self.isFreed())
                self.openQuiz(field(reply, "msg"));
        }));
        return;
    case Opens::SubList:
        // Turns the code into a parent_id counted from 1: code 103 gives 103 - 101 + 1 = 3.
        requestActivitySubListById(code - entry->first + 1);
        return;
    }
}

void ActivityOneDay::requestActivitySubListById(int parentId)
{
    // Blocks the guarded entries until an answer comes. The reply handler and the last callback
    // both lower the flag, at once and without the delay the festival request uses.
    isConnecting = true;
    sendRequest(
        "stage_act_sublist",
        engine::weakly(this, [](ActivityOneDay& self, const Json& reply) {
            if (self.isFreed())
                return;
            // Lowered before the screen is built, so the guarded entries work again whatever
            // happens while it opens.
            self.isConnecting = false;
            auto list = AppContext::get().screens().create(
                screen::FBactivitiesCtrl,
                {gameSys().contentSize3.value_or(display::size()), Json{{"contentData", reply}}});
            // The registry returns a plain node, and only a BaseCtrl has a close callback to set.
            // It is set before the screen is presented, so that even an early close refreshes the
            // list.
            if (auto* screen = dynamic_cast<BaseCtrl*>(list.get()))
                screen->closeCtrlCallback = self.refreshOnClose();
            AppContext::get().frame().presenModelViewCtrl(list);
        }),
        Json{{"parent_id", parentId}},
        engine::weakly(this, [](ActivityOneDay& self, const Json&) { self.isConnecting = false; }));
}

void ActivityOneDay::openScreen(const Entry& entry, const Json& args)
{
    ScreenRegistry::Request request;
    request.args = args;
    // SizeOf::None leaves the request's size as constructed. ContentSize3 falls back to the
    // display size while that global has no value.
    if (entry.size == SizeOf::Visible)
        request.size = display::size();
    else if (entry.size == SizeOf::ContentSize3)
        request.size = gameSys().contentSize3.value_or(display::size());
    auto screen = AppContext::get().screens().create(entry.screen, request);
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(screen.get()))
        ctrl->closeCtrlCallback = refreshOnClose();
    if (entry.show == Show::Push)
        AppContext::get().frame().pushCtrl(screen);
    else
        AppContext::get().frame().presenModelViewCtrl(screen);
}

std::function<void(BaseCtrl&)> ActivityOneDay::refreshOnClose()
{
    // The opened screen keeps this callback, so it is bound weakly: it neither keeps the list
    // alive nor touches one that is gone or freed.
    return engine::weakly(this, [](ActivityOneDay& self, BaseCtrl&) {
        if (!self.isFreed())
            self.updateData();
    });
}

void ActivityOneDay::clearConnectingAfter(float seconds)
{
    // The wait runs as an action on this node, so it advances with the node's own actions.
    runAction(engine::Sequence::create({engine::Delay::create(seconds), engine::Call::create([this] {
                                            isConnecting = false;
                                        })}));
}

void ActivityOneDay::updateData()
{
    if (!m_loaded) {
        m_loaded = true;
        return;
    }
    sendRequest("mainday_list", &ActivityOneDay::onDayList);
}

void ActivityOneDay::onDayList(const Json& reply)
{
    m_reply = reply;
    m_rows = readArray(reply, "act_list");
    // The offset is read before the reload and written back after it, so the player stays at the
    // same place in the list. m_rows is replaced earlier still, because the table asks for its
    // count and cells from it.
    const engine::Vec2 offset = m_tableView->getContentOffset();
    m_tableView->reloadData();
    m_tableView->setContentOffset(offset);
}

void ActivityOneDay::openQuiz(const Json& msg)
{
    if (!msg.is_object())
        return;   // no step: nothing opens
    // The panel stores the callback, so a shared pointer in it would keep the list alive as long
    // as the panel. If the list is gone or freed when a step ends, the panel is simply dismissed.
    auto weak = std::weak_ptr<ActivityOneDay>(std::static_pointer_cast<ActivityOneDay>(shared_from_this()));
    auto panel = BaseCtrl::create<ExamAnswerView>(ExamMessage::from(msg), [weak](ExamAnswerView& step, const Json& value) {
        if (auto self = weak.lock(); self && !self->isFreed())
            self->onStep(step, value);
        else
            AppContext::get().frame().dismissModelViewCtrl(step.shared_from_this());
    });
    AppContext::get().frame().presenModelViewCtrl(panel);
}

void ActivityOneDay::onStep(ExamAnswerView& panel, const Json& value)
{
    // A strong reference keeps the panel alive through this method even after the frame has let it
    // go.
    const std::shared_ptr<engine::Node> self = panel.shared_from_this();
    const auto takeOff = [self] { AppContext::get().frame().dismissModelViewCtrl(self); };
    // The panel's close button sends a null value, which ends the chain here.
    if (!value.is_object()) {
        takeOff();
        return;
    }
    // The next step goes on top first; the old panel is taken off by identity under it.
    if (const Json& msg = field(value, "msg"); msg.is_object())
        openQuiz(msg);
    const Json& data = field(value, "data");
    // Without an action there is nothing more to run. For a reply holding just msg, the next panel
    // is already up and only the old one goes.
    if (!has(data, "action")) {
        takeOff();
        return;
    }
    // Action 2 ends the chain: {"data": {"action": 2}} dismisses the panel and then hands the
    // record to executeAction. Other actions ask the server for the next step and leave the panel
    // up until the reply comes.
    if (readInt(data, "action") == 2) {
        takeOff();
        executeAction(data);
        return;
    }
    auto weak = std::weak_ptr<ActivityOneDay>(std::static_pointer_cast<ActivityOneDay>(shared_from_this()));
    // The panel is held weakly as well: if the player closes it before the reply, the reply is
    // dropped and no further step opens.
    std::weak_ptr<engine::Node> weakPanel = self;
    // The request always gets an object: a missing parm, or one of another type, becomes an empty
    // one.
    const Json parm = field(data, "parm").is_object() ? field(data, "parm") : Json::object();
    panel.sendRequest(toText(field(data, "url")),
                      [weak, weakPanel](const Json& reply) {
                          auto step = std::dynamic_pointer_cast<ExamAnswerView>(weakPanel.lock());
                          if (!step || step->isClosed())
                              return;
                          // Here the old panel goes before the next is opened, the reverse of the
                          // msg case above. A reply without a msg object therefore ends the quiz,
                          // since openQuiz ignores it.
                          AppContext::get().frame().dismissModelViewCtrl(step);
                          if (auto list = weak.lock(); list && !list->isFreed())
                              list->openQuiz(field(reply, "msg"));
                      },
                      parm);
}

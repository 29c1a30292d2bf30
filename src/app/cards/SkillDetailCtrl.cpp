/*
 * Drives the skill screen: a strip of cards at the top and, below it, a page table filled from
 * server replies. Choosing a card or a tab sends a request, and its reply replaces m_page and
 * reloads the table; replies to learning and training change that page and play bursts over the
 * first row. m_tab is the tab last asked for, while m_pageTab is the tab of the page being shown,
 * and the rows are built from the latter. Reply handlers are bound with engine::weakly and check
 * isFreed, since the screen may be gone when they run.
 */
#include "app/cards/SkillDetailCtrl.h"

#include "app/cards/SkillDetailCell.h"
#include "app/cards/SkillDetailCell1.h"
#include "app/cards/SkillLearnPage.h"
#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/request/ServerApi.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Runtime.h"
#include "engine/core/WeakBinding.h"
#include "engine/events/EventDispatcher.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr int kBurstDepth = 20;
constexpr int kTipsDepth = 30;
constexpr float kStripTableHeight = 140;

// A record without a cid matches nothing, not even itself, so an empty selection frames no card in
// the strip.
bool sameCid(const Json& a, const Json& b)
{
    return has(a, "cid") && has(b, "cid") && sameIdAsText(field(a, "cid"), field(b, "cid"));
}

}  // namespace

SkillDetailCtrl::SkillDetailCtrl(engine::Size size, Json card, CloseCallback closeCallback)
    : m_size(size), m_card(std::move(card)), m_closeCallback(std::move(closeCallback))
{
}

std::shared_ptr<SkillDetailCtrl> SkillDetailCtrl::live()
{
    return AppContext::get().live().get<SkillDetailCtrl>();
}

// Works on its arguments alone. Say the team holds A, B and C at positions 3, 1 and 2, all
// qualifying, and C is given: sorting yields B, C, A, the strip becomes C, B, A, and the team's
// record of C is selected.
SkillDetailCtrl::Candidates SkillDetailCtrl::chooseCandidates(const Json& card, const Json& team)
{
    Candidates out;
    std::vector<Json> slots;
    for (const Json& slot : team.is_array() ? team : Json::array())
        if (slot.is_object() && readInt(slot, "status") == 0 && readInt(slot, "skill_config") > 0)
            slots.push_back(slot);
    // Stable, so records that share a position keep the team's order.
    std::stable_sort(slots.begin(), slots.end(), [](const Json& a, const Json& b) {
        return readInt(a, "position") < readInt(b, "position");
    });
    out.strip = std::move(slots);

    const bool given = card.is_object() && !card.empty();
    Json standing = given ? card : Json();
    if (given) {
        // The team's own record of the given card stands for it: first in the strip when it qualifies.
        const auto inStrip = std::find_if(out.strip.begin(), out.strip.end(),
                                          [&](const Json& entry) { return sameCid(entry, card); });
        if (inStrip != out.strip.end()) {
            // Copied before the erase, which invalidates `inStrip`.
            standing = *inStrip;
            out.strip.erase(inStrip);
            out.strip.insert(out.strip.begin(), standing);
        } else {
            // A given card that is not among the qualifying records joins the strip only when its
            // position is below 1. Otherwise it stays out of the strip but can still be the
            // selected card.
            if (readInt(card, "position") < 1)
                out.strip.insert(out.strip.begin(), card);
            // The filter above may have dropped the team's record of this card, so the whole team
            // is searched. A match replaces the selection, not the entry in the strip.
            for (const Json& slot : team.is_array() ? team : Json::array())
                if (slot.is_object() && sameCid(slot, card)) {
                    standing = slot;
                    break;
                }
        }
    }
    // A given card without a cid leaves the choice to the front of the strip. With an empty strip
    // as well, `selected` keeps its default and pageParams sends no bid.
    if (given && has(card, "cid"))
        out.selected = standing;
    else if (!out.strip.empty())
        out.selected = out.strip.front();
    return out;
}

// The candidates and the selection must be in place before the tables load, because the data
// source methods read them.
void SkillDetailCtrl::init()
{
    BaseCtrl::init();
    // shared_from_this needs an existing owner, so this cannot move into the constructor.
    // freeCustomData takes the entry out again.
    AppContext::get().live().hold(std::static_pointer_cast<SkillDetailCtrl>(shared_from_this()));
    setName("SkillDetailCtrl");
    setContentSize(m_size);

    Candidates chosen = chooseCandidates(m_card, field(USER_DATA(), "team"));
    m_candidates = std::move(chosen.strip);
    m_selected = std::move(chosen.selected);

    setBackgroundView(engine::Vec2{m_size.width / 2, m_size.height / 2}, 3);

    // The strip: its frame, the back button at its right and the table of cards.
    auto strip = display::scale9Sprite("uiHome/activity_bg_0.png", {}, {20, 20, 20, 20}, {m_size.width, kStripHeight});
    strip->setName("topStrip");
    strip->setPosition(0, m_size.height - kStripHeight);
    addChild(strip, 1);
    auto back = engine::Sprite::create("uiStage/button_ico_back_0.png");
    const engine::Size backPicture = back->getContentSize();
    // The touch area is 40 wider than the picture and as high as the strip.
    const engine::Size backArea{backPicture.width + 40, kStripHeight};
    UIButtonOptions backOptions;
    backOptions.scaleAble = 0;
    auto backButton = UIButton::create({{0, 0}, backArea},
                                       [](UIButton&) { AppContext::get().frame().dismissModelViewCtrl(); },
                                       backOptions);
    backButton->setName("backButton");
    backButton->setAnchorPoint({0, 0});
    backButton->setPosition(m_size.width - backArea.width, m_size.height - kStripHeight);
    back->setPosition(backArea.width / 2, backArea.height / 2);
    backButton->addChild(back);
    addChild(backButton, 3);

    const float stripWidth = std::max(1.f, m_size.width - backArea.width - 20);
    auto inner = display::scale9Sprite("uiHome/activity_bg_1.png", {}, {20, 20, 20, 20},
                                       {stripWidth, kStripHeight - 10});
    inner->setName("stripPanel");
    inner->setPosition(10, m_size.height - kStripHeight + 5);
    addChild(inner, 1);
    tableView1 = engine::TableView::create(std::static_pointer_cast<SkillDetailCtrl>(shared_from_this()),
                                           {stripWidth, kStripTableHeight});
    tableView1->setName("cardStrip");
    tableView1->setDirection(engine::ScrollView::Direction::Horizontal);
    tableView1->setPosition(10, m_size.height - kStripHeight + 5);
    addChild(tableView1, 2);
    // Both tables use this screen as their data source and are told apart by comparison with
    // tableView1, so that member has to be set before the reload.
    tableView1->reloadData();

    setTouchOneByOne();

    tableView = engine::TableView::create(std::static_pointer_cast<SkillDetailCtrl>(shared_from_this()),
                                          {m_size.width - 40, std::max(1.f, m_size.height - kStripHeight)});
    tableView->setName("pageTable");
    tableView->setDirection(engine::ScrollView::Direction::Vertical);
    tableView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    tableView->setPosition(20, 0);
    addChild(tableView, 1);
    // Without a page the table has no rows; they appear with the first reply.
    tableView->reloadData();

    startRequestPageData();
}

void SkillDetailCtrl::freeCustomData()
{
    // The opener's callback first: it may read what the screen still holds.
    if (m_closeCallback)
        m_closeCallback();
    // If another screen has been registered since, its entry must survive the closing of this one.
    if (live().get() == this) {
        AppContext::get().live().forget(this);
        gameState().modules().replace("PropsDetialView");
    }
    BaseCtrl::freeCustomData();
}

// Stays an empty object when the selected record has no bid, as with no selection at all.
Json SkillDetailCtrl::pageParams() const
{
    Json params = Json::object();
    if (has(m_selected, "bid"))
        params["bid"] = field(m_selected, "bid");
    return params;
}

// The tab picks both the request and the reader of its reply. The two callbacks share `answered`,
// so the closing one can tell whether a reply came. Going from tab 1 to tab 2, for example, m_tab
// is already 2 when the request leaves and returns to 1 if none arrives.
void SkillDetailCtrl::requestPage(int tab, int restoreTab)
{
    auto answered = std::make_shared<bool>(false);
    sendRequest(
        tab == 2 ? "switchLearn" : "roleskilltrain",
        engine::weakly(this, [tab, answered](SkillDetailCtrl& self, const Json& payload) {
            *answered = true;
            if (self.isFreed())
                return;
            // Page and tabs change together before the reload, which takes row count, row kind and
            // heights from them.
            self.m_page = tab == 2 ? SkillLearnPage::read(payload) : SkillTrainPage::read(payload);
            self.m_pageTab = tab;
            self.m_tab = tab;
            if (self.tableView)
                self.tableView->reloadData();
        }),
        pageParams(), {},
        engine::weakly(this, [answered, restoreTab](SkillDetailCtrl& self) {
            // Not answered: the tab recorded for this request goes back, so the bar answers again.
            if (!*answered)
                self.m_tab = restoreTab;
        }));
}

// m_tab is not touched before sending, so it serves as its own restore value and moves to 1 only
// with the reply.
void SkillDetailCtrl::startRequestPageData()
{
    requestPage(1, m_tab);
}

void SkillDetailCtrl::startRequestPageDataByLearn()
{
    requestPage(2, m_tab);
}

// m_tab changes at once, so a second tap on the same segment is ignored while the request runs.
// m_pageTab waits for the reply, and until then the old page stays drawn with its own kind of
// rows.
void SkillDetailCtrl::switchTapBack(int tab)
{
    if (tab == m_tab)
        return;
    const int before = m_tab;
    m_tab = tab;
    requestPage(tab, before);
}

// Both tabs are checked when the reply arrives: m_tab shows whether the user has asked for another
// tab meanwhile, m_pageTab whether a book page is on screen.
void SkillDetailCtrl::skillDetailCtrlUpdatByBuy()
{
    sendRequest("switchLearn",
                engine::weakly(this, [](SkillDetailCtrl& self, const Json& payload) {
                    // The training tab's rows cannot draw a book list: its page stays as it is.
                    if (self.isFreed() || self.m_tab != 2 || self.m_pageTab != 2)
                        return;
                    self.m_page = SkillLearnPage::read(payload);
                    self.redrawBookRow();
                }),
                pageParams());
}

// bookBid and cid come from the tapped book, whereas bid is that of the selected card and is left
// out if the record has none.
void SkillDetailCtrl::learnSendMsg(const Json& type, const Json& bookBid, const Json& cid)
{
    Json params{{"type", type}};
    if (has(m_selected, "bid"))
        params["bid"] = field(m_selected, "bid");
    params["book_bid"] = bookBid;
    params["cid"] = cid;
    sendRequest(
        "learnBook",
        engine::weakly(this, [](SkillDetailCtrl& self, const Json& payload) {
            if (!self.isFreed())
                self.r_learnSendMsg(payload);
        }),
        params);
}

// The new page is stored first, so a row that is scrolled out at this moment gets the new data
// when it is built again.
void SkillDetailCtrl::r_learnSendMsg(const Json& payload)
{
    m_page = SkillLearnPage::read(payload);
    m_pageTab = 2;
    m_tab = 2;
    // The rows are redrawn in place; the table keeps its heights.
    if (SkillDetailCell* first = firstRow()) {
        first->setData(m_page->card_info, m_page->need_item_num, m_page->have_item_num,
                       engine::weakly(this, [](SkillDetailCtrl& self, UIButton& face) { self.showTips(face); }));
        // Has to follow setData, which replaces the faces the burst is aimed at. Without a payload
        // playBurst stops after the sprites and the sound.
        playBurst(first, std::nullopt);
    }
    redrawBookRow();
}

// Sends a finished request's reply to the handling that the direct replies get. Training is
// recognised by the reply's `from`, learning by the path; non-object replies are dropped.
void SkillDetailCtrl::requestFinishAlertCallback(const Json& reply, const std::string& path)
{
    if (!reply.is_object())
        return;
    if (readString(reply, "from") == "do_role_skill_train") {
        if (SkillDetailCell* first = firstRow())
            playBurst(first, reply);
        return;
    }
    const ServerApi& api = AppContext::get().serverApi();
    const auto learnPath = api.path("learnBook");
    // The path may be the request's key or the path that ServerApi maps it to, so both are
    // compared.
    if (path == "learnBook" || (learnPath && path == *learnPath))
        r_learnSendMsg(reply);
}

SkillDetailCell1::Learn SkillDetailCtrl::learnHandler()
{
    return engine::weakly(this, [](SkillDetailCtrl& self, const Json& type, const Json& bookBid, const Json& cid) {
        self.learnSendMsg(type, bookBid, cid);
    });
}

// Null when there is no table, or when row 0 is not at hand or is of another type; callers have to
// test it.
SkillDetailCell* SkillDetailCtrl::firstRow() const
{
    return tableView ? dynamic_cast<SkillDetailCell*>(tableView->cellAtIndex(0)) : nullptr;
}

void SkillDetailCtrl::redrawBookRow()
{
    if (!m_page || !tableView)
        return;
    auto* row = dynamic_cast<SkillDetailCell1*>(tableView->cellAtIndex(1));
    if (!row)
        return;                                   // scrolled out: it is drawn anew when it comes back
    row->setData(SkillLearnPage::books(*m_page), 0, 0,
                 engine::weakly(this, [](SkillDetailCtrl& self, UIButton& face) { self.showTips(face); }),
                 learnHandler());
}

// The bid is that of the page on screen, not of m_selected. If another strip card was tapped and
// its page is still on the way, training goes to the card the user sees.
void SkillDetailCtrl::onTrain(SkillDetailCell& cell)
{
    const Json bid = m_page ? field(m_page->card_info, "bid") : Json();
    Json params = Json::object();
    if (!isAbsent(bid))
        params["bid"] = bid;
    // The row is held weakly because a reload may discard it before the reply arrives.
    sendRequest(
        "doroleskilltrain",
        engine::weakly(this, [row = std::weak_ptr<engine::Node>(cell.shared_from_this())](SkillDetailCtrl& self,
                                                                                         const Json& payload) {
            if (self.isFreed())
                return;
            // Over the tapped row; a reload meanwhile put another first row in its place.
            auto* tapped = dynamic_cast<SkillDetailCell*>(row.lock().get());
            if (!tapped || !tapped->getParent())
                tapped = self.firstRow();
            if (tapped)
                self.playBurst(tapped, payload);
        }),
        params);
}

// The targets are read before anything else, since the reload at the end replaces the row they are
// measured on. For the same reason `cell` must not be used after that reload.
void SkillDetailCtrl::playBurst(SkillDetailCell* cell, const std::optional<Json>& payload)
{
    if (!cell)
        return;
    const std::vector<engine::Vec2> targets = cell->runSkillAnimation();
    for (size_t i = 0; i < targets.size(); ++i) {
        const engine::Vec2 at = convertToNodeSpace(targets[i]);
        auto sprite = engine::Sprite::create();
        sprite->setName("burst");
        // The main skill gets the larger burst. A target at (100, 300) puts it at (100, 260),
        // while for any later target the same point would give (160, 240).
        if (i == 0) {
            sprite->setScale(1.5f);
            sprite->setPosition(at.x, at.y - 40);
        } else {
            sprite->setPosition(at.x + 60, at.y - 60);
        }
        // The sprite belongs to the screen, so the table's reload below leaves it running.
        sprite->runAction(engine::Sequence::create({display::newAnimation(kBurstPlist, 0.1f), engine::RemoveSelf::create()}));
        addChild(sprite, kBurstDepth);
    }
    display::Sound(display::SOUND_PATH_LIANHUA);
    // From here on the call handles a training result, which only a training page can take in.
    if (!payload || m_pageTab != 1)
        return;
    // Without a runtime only the notifications are skipped; the page is still updated.
    if (auto* runtime = engine::Runtime::instance()) {
        runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_detail);
        runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_equipList, std::string("1"));
    }
    // The result goes into the page before the reload, which draws the rows from it.
    if (m_page)
        m_page->takeTraining(*payload);
    if (tableView)
        tableView->reloadData();
}

// The face must still have a parent, as its box is converted through that parent.
void SkillDetailCtrl::showTips(UIButton& face)
{
    auto tips = engine::Node::create<PropsDetialView>(m_size);
    tips->setName("skillTips");
    tips->setAnchorPoint({0, 0});
    // With anchor and position at zero, the tip's coordinates coincide with the screen's, so
    // `point` can be passed on unchanged.
    tips->setPosition(0, 0);
    addChild(tips, kTipsDepth);
    const Json& record = face.data;
    const engine::Rect box = face.getBoundingBox();
    const engine::Vec2 centre = convertToNodeSpace(face.getParent()->convertToWorldSpace({box.midX(), box.midY()}));
    // Book faces carry the mark set in createContentNodeByLearn. For a box of 100 by 120 centred
    // at (200, 300) a book's tip points at the upper right corner, (250, 360), and any other at
    // (300, 300).
    const bool book = m_pageTab == 2 && readString(record, "from") == "cell1";
    const engine::Vec2 point = book ? engine::Vec2{centre.x + box.size.width / 2, centre.y + box.size.height / 2}
                                    : engine::Vec2{centre.x + box.size.width, centre.y};
    tips->setInfoNodePosition(point, box.size);
    tips->setData(record);
}

// Takes the card by value: the caller passes the data of a strip button, and the reload below may
// destroy that button.
void SkillDetailCtrl::selectStripCard(Json card)
{
    m_selected = std::move(card);
    if (tableView1) {
        // The offset is put back after the reload so that the strip stays where the user scrolled
        // it.
        const engine::Vec2 offset = tableView1->getContentOffset();
        tableView1->reloadData();
        tableView1->setContentOffset(offset);
    }
    if (m_tab == 2)
        startRequestPageDataByLearn();
    else
        startRequestPageData();
}

size_t SkillDetailCtrl::numberOfCellsInTableView1()
{
    return m_candidates.size();
}

std::shared_ptr<engine::Node> SkillDetailCtrl::createItem(const Json& card, size_t index, engine::TableView& table)
{
    UIButtonOptions options;
    // Weak, because the table's cells hold this button and a strong reference back would keep them
    // all alive.
    options.ableBox = std::weak_ptr<engine::Node>(std::static_pointer_cast<engine::Node>(table.shared_from_this()));
    auto button = UIButton::create(
        {{0, 0}, {118, 118}},
        [this](UIButton& tapped) {
            if (auto* frame = tapped.getChildByName("chooseFrame"))
                frame->setVisible(true);
            // Must stay the last step: the strip is reloaded inside, after which `tapped` may no
            // longer exist.
            selectStripCard(tapped.data);
        },
        options);
    button->setName("stripCard" + std::to_string(index + 1));
    button->data = card;
    auto face = display::createFace(card);
    face->setPosition(59, 59);
    button->addChild(face);
    auto frame = engine::Sprite::create("uiHome/choose_0.png");
    frame->setName("chooseFrame");
    frame->setPosition(59, 59);
    // The frame is created for unselected cards too, so that a tap can show it at once.
    frame->setVisible(sameCid(card, m_selected));
    button->addChild(frame, 2);
    return button;
}

std::shared_ptr<engine::TableViewCell> SkillDetailCtrl::tableCellAtIndex1(engine::TableView& table, size_t idx)
{
    auto cell = table.dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    // A dequeued cell still carries its earlier item. An index past the candidates leaves the cell
    // empty.
    cell->removeAllChildren();
    cell->setContentSize(kStripCell);
    if (idx < m_candidates.size()) {
        auto item = createItem(m_candidates[idx], idx, table);
        item->setPosition((kStripCell.width - 118) / 2, (kStripCell.height - 118) / 2);
        cell->addChild(item);
    }
    return cell;
}

// Row 0 is the card row, so entry n of skill_list is row n + 1. Without a page not even the card
// row exists.
size_t SkillDetailCtrl::numberOfCellsInTableView(engine::TableView& table)
{
    if (&table == tableView1.get())
        return numberOfCellsInTableView1();
    return m_page ? 1 + m_page->skill_list.size() : 0;
}

engine::Size SkillDetailCtrl::cellSizeForTable(engine::TableView& table, size_t idx)
{
    if (&table == tableView1.get())
        return cellSizeForTable1();
    const float width = table.getViewSize().width;
    if (idx == 0 || !m_page)
        return {width, m_pageTab == 2 ? SkillDetailCell::kLearnHeight : SkillDetailCell::kTrainHeight};
    // Measuring builds the entry's content once per call, so asking for sizes is not cheap.
    return {width, SkillDetailCell1::getCellHeight(element(m_page->skill_list, idx - 1), width - 30, m_pageTab)};
}

std::shared_ptr<engine::TableViewCell> SkillDetailCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    if (&table == tableView1.get())
        return tableCellAtIndex1(table, idx);
    const engine::Size size = cellSizeForTable(table, idx);
    const auto onFaceTap = engine::weakly(this, [](SkillDetailCtrl& self, UIButton& face) { self.showTips(face); });
    // Page cells are built anew every time; none is reused.
    if (idx == 0) {
        // The row gets m_pageTab rather than m_tab, so during a pending switch it still fits the
        // page it draws, and its bar reports the segment that builds its body.
        auto cell = engine::Node::create<SkillDetailCell>(
            size,
            engine::weakly(this, [](SkillDetailCtrl& self, SkillDetailCell& row) { self.onTrain(row); }),
            engine::weakly(this, [](SkillDetailCtrl& self, int tab) { self.switchTapBack(tab); }), m_pageTab);
        if (m_page)
            cell->setData(m_page->card_info, m_page->need_item_num, m_page->have_item_num, onFaceTap);
        return cell;
    }
    auto cell = engine::Node::create<SkillDetailCell1>(size, m_pageTab);
    // The two zeros fill parameters that SkillDetailCell1::setData ignores.
    cell->setData(m_page ? element(m_page->skill_list, idx - 1) : Json(), 0, 0, onFaceTap, learnHandler());
    return cell;
}

/*
 * Shows the chapter list in two modes, 1 for normal chapters and 2 for elite copies, and opens
 * what the player taps. switchList empties the rows and gets the new list from the store or by a
 * request, and both ways end in segmentClickDataUpdate, which fills and redraws the table. How
 * many rows are visible and which are locked is worked out from STAGEDATA while drawing, so
 * progress shows without a new list. Taps and later callbacks look the tab up through live(), so
 * they do nothing once it is gone.
 */
#include "app/stages/FBCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/KeptFightAlert.h"
#include "app/core/login/VersionedCache.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/head/HeadView1.h"
#include "app/stages/CopyAwardCtrl.h"
#include "app/stages/CopyDetailCtrl.h"
#include "app/stages/StageCtrl.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "app/core/state/MyCustomEvent.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"

#include <algorithm>

namespace {
constexpr float kListInsetX = 10;
constexpr float kFirstListLess = 94;          // the list at construction
constexpr float kListLess = 64;               // the list after a switch
constexpr float kInfoInsetX = 60;
constexpr float kInfoDrop = 200;
constexpr float kBackgroundScale = 2;
constexpr float kBarLeft = 210;               // the segment bar's left edge
constexpr float kBarDrop = 188;               // its lower edge, under the tab's top
constexpr int kTipDepth = 10;
constexpr int kStageModalTag = 11;
constexpr int kCellType = 1;
}  // namespace

FBCtrl::FBCtrl(engine::Size size, Json opts) : m_size(size), m_opts(std::move(opts)) {}

std::shared_ptr<FBCtrl> FBCtrl::live()
{
    return AppContext::get().live().get<FBCtrl>();
}

int FBCtrl::mode()
{
    const auto tab = live();
    // Without a tab the answer is 1, so callers that check for mode 2 also stop when the tab is
    // gone.
    return tab ? tab->m_mode : 1;
}

VersionedCache FBCtrl::normalCache()
{
    // A list's version and its text lie under two separate keys, with a pair for each mode.
    return {AppContext::get().store(), gameSys().KEY_STAGE_NORMAL_CACHE, gameSys().KEY_STAGE_NORMAL_CACHE_TEXT};
}

VersionedCache FBCtrl::copyCache()
{
    return {AppContext::get().store(), gameSys().KEY_STAGE_COPY_CACHE, gameSys().KEY_STAGE_COPY_CACHE_TEXT};
}

// Returns the version to send and the stored list, if it can be used. Text that is empty, does not
// decode or is not an object gives version 0 and no list, whatever version is stored. With version
// "12" beside broken text the request therefore carries 0, and does not claim a list the client
// cannot show.
std::pair<Json, std::optional<Json>> FBCtrl::cacheCheck(const std::string& text, const std::string& version)
{
    if (text.empty())
        return {Json(0), std::nullopt};
    auto decoded = decodeJson(text);
    if (!decoded || !decoded->is_object())
        return {Json(0), std::nullopt};
    return {Json(version), std::move(decoded)};
}

void FBCtrl::storeList(VersionedCache cache, const ChapterListReply& reply)
{
    // A reply that is not fit for storing leaves the earlier entry untouched.
    if (!reply.storable())
        return;
    const std::string text = reply.whole.dump();
    if (toText(reply.serVer).empty())
        cache.saveText(text);                     // an empty version keeps the stored one
    else
        cache.save(reply.serVer, text);
}

void FBCtrl::init()
{
    BaseCtrl::init();
    m_firstEntry = true;
    setContentSize(m_size);
    setName("FBCtrl");
    setfbbg(1);

    m_topBar = BaseCtrl::create<HeadView1>(weak_from_this());
    m_topBar->setPosition(m_size.width / 2, m_size.height - HeadView1::kSize.height / 2);   // placed by its centre
    addChild(m_topBar, 3);
    // From here live() and mode() answer for this tab.
    AppContext::get().live().hold(std::static_pointer_cast<FBCtrl>(shared_from_this()));

    reloadList(kFirstListLess);

    // The label and the table have to exist before the segment bar is made: its first callback can
    // find a stored list and run straight through segmentClickDataUpdate, which writes to both.
    m_infoLabel = display::newLabel(Json(""), 26);
    m_infoLabel->setDimensions({m_size.width - kInfoInsetX, 0});
    m_infoLabel->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    m_infoLabel->setAnchorPoint({0.5f, 1});
    m_infoLabel->setPosition(m_size.width / 2, m_size.height - kInfoDrop);
    addChild(m_infoLabel, 2);

    // The node's enter event runs the re-entry too (the stack calls onEnter as well).
    setOnEnterHandler([this] { onEnter(); });
    // The chapter map pushed above the tab asks for the next chapter by an event.
    if (auto* runtime = engine::Runtime::instance())
        m_nextChapter = runtime->getEventDispatcher().addCustomEventListener(
            NEXT_STAGE_CHAPTER, engine::weakly(this, [](FBCtrl& self, const engine::NamedEvent&) {
                if (live().get() == &self)   // a tab being replaced leaves it to its successor
                    replaceStageCtrl();
            }));

    display::SegmentBarOptions bar;
    bar.image = "uiHome/table_0.png";
    bar.selectedImage = "uiHome/table_1.png";
    bar.offset = {0, 0};
    bar.showBg = false;
    // An index out of range is pulled to the nearest list: 0 becomes 1 and 5 becomes 2. A missing
    // one is 1.
    bar.index = std::clamp(readInt(m_opts, "index", 1), 1, 2);
    // The bar selects its index now and calls back before the tab is entered.
    m_segmentBar = display::newSegementBar({Json(langCN("langCN1001071")), Json(langCN("langCN1001072"))},
                                           [this](int index) { switchList(index); }, bar);
    m_segmentBar->setPosition(kBarLeft, m_size.height - kBarDrop);
    addChild(m_segmentBar, 2);
}

void FBCtrl::freeCustomData()
{
    // The dispatcher belongs to the runtime and not to the tab, so the listener is taken out by
    // hand. The runtime itself may already be gone at this point.
    if (auto* runtime = engine::Runtime::instance(); runtime && m_nextChapter)
        runtime->getEventDispatcher().removeEventListener(m_nextChapter);
    m_nextChapter.reset();
    if (m_topBar)
        m_topBar->freeCustomData();
    AppContext::get().live().forget(this);
    // The modules of the screens this tab opens start again with the next tab.
    static constexpr const char* kOpened[] = {"FBListCell", "StageCtrl", "CopyDetailCtrl", "FBactivitiesCtrl",
                                              "UserInfoView", "CopyAwardCtrl", "PropsDetialView"};
    gameState().modules().replace(kOpened);
    BaseCtrl::freeCustomData();
}

void FBCtrl::setfbbg(int mode)
{
    // The old picture is removed first, or each switch would leave another one behind the list.
    if (m_background)
        m_background->removeFromParent();
    auto background = engine::Sprite::create(mode == 2 ? "uiStage/fb_bg_1.png" : "uiStage/fb_bg.png");
    background->setScale(kBackgroundScale);
    background->setAnchorPoint({0.5f, 1});
    background->setPosition(m_size.width / 2, m_size.height);
    addChild(background, -10);
    m_background = background;
}

// Builds a new table in place of the old one, since the view's height differs between construction
// and a switch: at a height of 800 it is 706 at first and 736 later. The table draws from m_rows
// at once, so the caller has to set or clear the rows beforehand.
void FBCtrl::reloadList(float heightLess)
{
    if (m_table)
        m_table->removeFromParent();
    const engine::Size view{m_size.width - kListInsetX, m_size.height - heightLess};
    m_table = engine::TableView::create(std::static_pointer_cast<FBCtrl>(shared_from_this()), view);
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::BottomUp);
    m_table->setPosition(kListInsetX / 2, 0);
    addChild(m_table, 1);
    m_table->reloadData();
}

void FBCtrl::switchList(int mode)
{
    // The mode is set before anything is drawn, because the row count and the cells depend on it.
    m_mode = mode;
    setfbbg(mode);
    // The old list's rows must not stay under the new mode while its request is on the way.
    m_rows.clear();
    reloadList(kListLess);
    if (mode == 1) {
        VersionedCache cache = normalCache();
        // A usable stored list ends the switch here, with no request. The copy list below differs:
        // it asks the server each time and sends its version along.
        if (auto [version, reply] = cacheCheck(cache.text(), cache.version()); reply) {
            segmentClickDataUpdate(*reply);
            return;
        }
        sendRequest("partNormalList", &FBCtrl::onChapterList);
        return;
    }
    VersionedCache cache = copyCache();
    const auto [version, reply] = cacheCheck(cache.text(), cache.version());
    // The version is 0 when no usable list is stored, even if a version string is.
    sendRequest("stageCopyList", &FBCtrl::onCopyList, Json{{"cli_ver", version}});
}

void FBCtrl::onChapterList(const Json& payload)
{
    if (m_mode != 1 || isFreed())
        return;                                   // the player has left this list
    const ChapterListReply reply = ChapterListReply::from(payload);
    storeList(normalCache(), reply);
    segmentClickDataUpdate(reply.whole);
}

void FBCtrl::onCopyList(const Json& payload)
{
    // A late copy reply would otherwise put copies into the normal list, or touch a tab that has
    // been freed.
    if (m_mode != 2 || isFreed())
        return;
    const ChapterListReply reply = ChapterListReply::from(payload);
    if (reply.hasList) {
        storeList(copyCache(), reply);
        segmentClickDataUpdate(reply.whole);
        return;
    }
    // The version is current: the stored list stands. Without one, no rows and the reply's info.
    VersionedCache cache = copyCache();
    const auto [version, cached] = cacheCheck(cache.text(), cache.version());
    segmentClickDataUpdate(cached ? *cached : reply.whole);
}

void FBCtrl::segmentClickDataUpdate(const Json& payload)
{
    // The payload may be a fresh reply or a stored one. Both have the same whole form, so both are
    // parsed here.
    const ChapterListReply reply = ChapterListReply::from(payload);
    m_rows = reply.list;
    m_tips = reply.partTips;
    MSG_NEW_POSITION() = Json();                  // a pending fight-end message goes with a new list
    m_table->reloadData();
    tableViewAddContentSize();
    const size_t count = visibleRowCount();
    // The reply's info text stands in for the list only when no row is visible, which can also
    // happen with rows loaded if STAGEDATA allows none of them.
    m_infoLabel->setString(count == 0 ? reply.info : "");
    // onEnter compares against this count to find out whether progress has added rows since.
    m_lastCount = count;
}

void FBCtrl::tableViewAddContentSize()
{
    // Adds the band to whatever height the container has now, so each call has to follow a
    // reloadData. Two calls in a row would add two bands.
    const engine::Size content = m_table->getContainerSize();
    m_table->setContainerSize({content.width, content.height + kBand});
    // The newest rows and the band above them in sight.
    m_table->setContentOffset(m_table->minContainerOffset());
}

void FBCtrl::onEnter()
{
    AppContext::get().frame().netDataRequestFinish("fubenzhandouFinish");
    if (m_table) {
        const size_t count = visibleRowCount();
        // Progress changes the count: when `normal_current` goes from 4 to 5, the visible rows go
        // from 6 to 7. The list is then redrawn and moves to the newest rows. A count that was
        // never stored is treated the same way.
        if (!m_lastCount || count != *m_lastCount) {
            m_lastCount = count;
            m_table->reloadData();
            tableViewAddContentSize();
        } else if (m_firstEntry) {
            m_firstEntry = false;
        } else {
            // The offset is read before the reload, because tableViewAddContentSize moves the
            // list. Putting it back afterwards leaves the player at the row they came from.
            const engine::Vec2 offset = m_table->getContentOffset();
            m_table->reloadData();
            tableViewAddContentSize();
            m_table->setContentOffset(offset);
        }
    }
    KeptFightAlert::showOnNextFrame(*this);
}

size_t FBCtrl::visibleRowCount() const
{
    const Json& data = STAGEDATA();
    const size_t total = m_rows.size();
    // `normal_current` is a position counted from 0, so + 2 covers the chapters up to the current
    // one and one locked chapter after it. With 3, positions 0 to 4 show, five rows, or fewer if
    // the list is shorter.
    const int shown = m_mode == 1 ? readInt(data, "normal_current") + 2 : readInt(data, "copy_limit");
    // A negative number is raised to 0 before the cast, which would otherwise turn it into a huge
    // size and show the whole list.
    return std::min(total, static_cast<size_t>(std::max(shown, 0)));
}

ChapterRowState FBCtrl::getState(size_t /*rowTotal*/, size_t position)
{
    // Uses the mode of the live tab, while the tab's own cells pass m_mode to stateFor directly.
    return stateFor(mode(), position);
}

ChapterRowState FBCtrl::stateFor(int mode, size_t position)
{
    const Json& data = STAGEDATA();
    const auto p = static_cast<int>(position);
    if (mode == 1) {
        // With `normal_current` at 3, positions 0 to 2 are open, 3 is current and 4 is locked.
        // visibleRowCount ends the list at 4, so no row follows the locked one.
        const int current = readInt(data, "normal_current");
        if (p == current)
            return ChapterRowState::Current;
        return p == current + 1 ? ChapterRowState::Locked : ChapterRowState::Open;
    }
    // `copy_disable` is the first locked position, and it is checked first, so a locked copy is
    // never marked as current. With a `copy_limit` of 6 and a `copy_disable` of 4, positions 0 to
    // 3 can be open or current, and 4 and 5 are shown locked.
    if (p >= readInt(data, "copy_disable"))
        return ChapterRowState::Locked;
    // The has check keeps a missing `copy_new` from being taken for a position.
    if (has(data, "copy_new") && readInt(data, "copy_new") == p)
        return ChapterRowState::Current;
    return ChapterRowState::Open;
}

int FBCtrl::getStarNumber(int mode, size_t position)
{
    // Only normal chapters have a star count; a copy always gets 0.
    if (mode != 1)
        return 0;
    return toInt(element(readArray(STAGEDATA(), "normal_star"), position));   // the first entry is the first chapter
}

size_t FBCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return visibleRowCount();
}

engine::Size FBCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> FBCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // The cast gives null when there is no cell to reuse or it is of another class, and a new one
    // is made. A reused cell still holds its earlier row until setData replaces it.
    std::shared_ptr<FBListCell> cell = std::dynamic_pointer_cast<FBListCell>(table.dequeueCell());
    if (!cell || cell->cellType != kCellType)
        cell = engine::Node::create<FBListCell>(
            engine::Size{table.getViewSize().width, kRowHeight},
            [](FBListCell& tapped, FBListCell::Tap tap, engine::Node* node) { cellSelectedIndex(tapped, tap, node); },
            std::weak_ptr<engine::Node>(m_table));
    cell->cellType = kCellType;
    if (idx < m_rows.size())
        cell->setData(m_rows[idx], getStarNumber(m_mode, idx), stateFor(m_mode, idx), m_mode, idx);
    return cell;
}

void FBCtrl::cellSelectedIndex(FBListCell& cell, FBListCell::Tap tap, engine::Node* node)
{
    // A tap that arrives after the tab has gone finds no live one and is dropped.
    auto tab = live();
    if (!tab)
        return;
    switch (tap) {
    case FBListCell::Tap::TipFace:
        if (node)
            tab->showTip(cell, *node);
        return;
    case FBListCell::Tap::Box:
        tab->openCopyBox(cell);
        return;
    case FBListCell::Tap::Row:
        // Normal rows need only their id to ask for the chapter's map, which is pushed above the
        // tab. Copy rows open a modal instead.
        if (tab->m_mode == 1)
            tab->openChapter(cell.row().id, false);
        else
            tab->openCopy(cell.row());
        return;
    }
}

void FBCtrl::showTip(FBListCell& cell, engine::Node& face)
{
    auto tip = engine::Node::create<PropsDetialView>(m_size);
    // The tip needs the face's size as drawn, while convertToWorldSpace below takes the face's own
    // unscaled coordinates. A face 100 wide at scale 0.5 counts as 50, and its tip points 25 to
    // the right of the centre.
    const engine::Size size = face.getContentSize() * face.getScale();
    const engine::Vec2 centre = convertToNodeSpace(face.convertToWorldSpace(
        {face.getContentSize().width / 2, face.getContentSize().height / 2}));
    tip->setInfoNodePosition({centre.x + size.width / 2, centre.y}, size);
    // The key is the digit 2 followed by the row's partSort, so partSort 3 looks up "23". A
    // missing record gives the tip an empty object.
    const Json& record = field(m_tips, "2" + std::to_string(cell.row().partSort));
    tip->setData(record.is_object() ? record : Json::object());
    addChild(tip, kTipDepth);
}

void FBCtrl::openCopyBox(FBListCell& cell)
{
    const ChapterRecord& row = cell.row();
    // The box's state is looked up by the copy's id as text. copyClaimCallback writes its result
    // into the same table, so opening the box again shows the claimed state.
    const int state = readInt(readObject(STAGEDATA(), "copy_award_once"), row.idText());
    AppContext::get().frame().presenModelViewCtrl(
        CopyAwardCtrl::create(Json{{"id", row.id}}, copyClaimCallback(cell), state));
}

std::function<void(const Json&)> FBCtrl::copyClaimCallback(FBListCell& cell)
{
    // The cell is held weakly and the copy's id is copied now, because by the time of the claim
    // the cell may be gone or show another row.
    return [weak = std::weak_ptr<FBListCell>(std::static_pointer_cast<FBListCell>(cell.shared_from_this())),
            id = cell.row().idText()](const Json& reply) {
        if (mode() != 2)
            return;
        const int state = readInt(reply, "award_once");
        Json& boxes = STAGEDATA()["copy_award_once"];
        // The entry below needs an object to be written into, so a missing or unfit table is
        // replaced with an empty one.
        if (!boxes.is_object())
            boxes = Json::object();
        boxes[toText(field(reply, "id"), "1")] = state;
        // The cell may have been handed to another copy since.
        if (auto shown = weak.lock(); shown && shown->row().idText() == id)
            shown->updateCopyBox(shown->row(), state);
    };
}

void FBCtrl::openCopy(const ChapterRecord& row)
{
    // Neither this handler nor the sweep callback holds the tab. After a sweep the tab that is
    // live then is redrawn, and only if it shows copies.
    sendRequest("stagecopyinfo", [](const Json& reply) {
        // After a sweep the copy list shows the new fights left.
        auto modal = CopyDetailCtrl::create(reply, false, [] {
            if (auto tab = live(); tab && tab->m_mode == 2)
                tab->m_table->reloadData(true);
        });
        modal->setTag(kStageModalTag);
        AppContext::get().frame().presenModelViewCtrl(modal);
    }, Json{{"id", isAbsent(row.id) ? Json("") : row.id}});
}

void FBCtrl::openChapter(const Json& id, bool replace)
{
    // The next chapter replaces the map that asked for it, only while that map is still on top.
    std::weak_ptr<engine::Node> asking;
    if (replace)
        asking = AppContext::get().frame().getTopCtrl();
    sendRequest("stageNormalSubList", engine::weakly(this, [replace, asking](FBCtrl&, const Json& reply) {
        // Two requests can be on the way for one map. The first reply replaces that map, and the
        // second then finds another controller on top and is dropped.
        if (replace) {
            const auto top = AppContext::get().frame().getTopCtrl();
            // The check on `top` is needed as well: with no top controller and the asking map
            // gone, both pointers would be null and compare equal.
            if (!top || top != asking.lock())
                return;
        }
        auto map = StageCtrl::create(readObject(reply, "stage"));
        // The map gets its data before it is put on the stack.
        map->initStageCtrlWithData(reply);
        if (replace)
            AppContext::get().frame().replaceCtrl(map);
        else
            AppContext::get().frame().pushCtrl(map);
    }), Json{{"id", id}});
}

void FBCtrl::replaceStageCtrl()
{
    auto tab = live();
    // The empty list has to be ruled out first, since size() - 1 below would wrap around to a huge
    // index.
    if (!tab || tab->m_rows.empty())
        return;
    const auto current = static_cast<size_t>(std::max(readInt(STAGEDATA(), "normal_current"), 0));
    // Past the end the last chapter is taken: with 10 rows and a `normal_current` of 10 the index
    // is 9. A negative position was raised to 0 above.
    const ChapterRecord& row = tab->m_rows[std::min(current, tab->m_rows.size() - 1)];
    tab->openChapter(row.id, true);
}

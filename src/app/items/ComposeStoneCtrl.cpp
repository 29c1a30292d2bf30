/*
 * Lists stone levels on the left and the stones of the chosen level in a grid on the right, and
 * asks the server to compose a tapped stone. Both tables use this object as their data source, and
 * the callbacks tell them apart by address. Entering sends "stone" with the version of the cached
 * recipes; the reply sets the levels, the owned counts and the limit, and selects the first level
 * with a red dot. A compose reply replaces only the counts, after which both tables redraw in
 * place. m_changed remembers that a request may have altered the stones, and closing then tells
 * other screens by events.
 */
#include "app/items/ComposeStoneCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/items/ListReload.h"
#include "app/items/StoneRecipeCache.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/face/NameFace.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <cmath>

namespace {

constexpr engine::Vec2 kLevelOrigin{20, 30};
constexpr float kLevelShorter = 60;
constexpr float kPanelRight = 30;
constexpr float kPanelShorter = 40;
constexpr float kGridShorter = 9;
constexpr float kGridDrop = 2;
constexpr float kInfoRight = 30;
constexpr float kInfoDrop = 8;
constexpr const char* kLevelImage = "uiHome/table_0.png";
constexpr const char* kLevelChosenImage = "uiHome/table_1.png";
constexpr const char* kRedDot = "uiHome/ico_new_msg.png";
constexpr float kDotInset = 15;
constexpr float kFaceDrop = 10;
constexpr engine::Vec2 kCountInset{18, 45};
constexpr float kButtonScale = 0.8f;
constexpr float kButtonDrop = 28;             // the compose button's centre below the face

// The owned count of a stone under a key (0 without one).
int ownedUnder(const Json& myStone, const Json& key)
{
    const std::string text = toText(key);
    // An entry without a usable key counts as none owned, and no empty key is looked up.
    if (text.empty())
        return 0;
    return readInt(field(myStone, text), "num");
}

}  // namespace

ComposeStoneCtrl::ComposeStoneCtrl(engine::Size size) : m_size(size) {}

std::shared_ptr<ComposeStoneCtrl> ComposeStoneCtrl::live()
{
    return AppContext::get().live().get<ComposeStoneCtrl>();
}

int ComposeStoneCtrl::combinLimit(const Json& reply)
{
    const auto limit = asInt64(field(reply, "combin_limit"));
    // An absent, zero or negative limit becomes kDefaultLimit. The cap of 1 << 30, which is
    // 1073741824, is applied before the cast, so a huge value cannot overflow the int.
    return limit && *limit > 0 ? static_cast<int>(std::min<std::int64_t>(*limit, 1 << 30)) : kDefaultLimit;
}

// A level is marked as soon as one stone in its "right" list is owned at least limit times. With a
// limit of 4, owning 3 gives 3 / 4 = 0 and no mark, and owning 4 gives 1. The count is looked up
// under cid here, whereas the grid uses ico.
bool ComposeStoneCtrl::isMarked(const Json& level, const Json& myStone, int limit)
{
    // Keeps the division below from meeting a zero.
    if (limit <= 0)
        return false;
    for (const Json& entry : readArray(level, "right"))
        if (ownedUnder(myStone, field(entry, "cid")) / limit > 0)
            return true;
    return false;
}

// The result is 0 when the first level is marked, when no level is and when there are no levels,
// so a caller cannot tell these apart; selecting the first level suits all three.
size_t ComposeStoneCtrl::firstMarked(const Json& levels, const Json& myStone, int limit)
{
    if (!levels.is_array())
        return 0;
    for (size_t i = 0; i < levels.size(); ++i)
        if (isMarked(levels[i], myStone, limit))
            return i;
    return 0;
}

void ComposeStoneCtrl::init()
{
    BaseCtrl::init();
    AppContext::get().live().hold(std::static_pointer_cast<ComposeStoneCtrl>(shared_from_this()));
    setName("ComposeStoneCtrl");
    setContentSize(m_size);
    setBackgroundView();
    const display::CommonHead head = display::addCommonHead(this, Json(langCN("langCN1001047")),
                                                            [this](engine::PictureButton&) { closeClick(); });
    const float underHead = m_size.height - head.size.height;
    auto self = std::static_pointer_cast<ComposeStoneCtrl>(shared_from_this());

    const engine::Size levelView{kLevelWidth, std::max(0.0f, underHead - kLevelShorter)};
    m_levelTable = engine::TableView::create(self, levelView);
    m_levelTable->setName("levelList");
    m_levelTable->setDirection(engine::ScrollView::Direction::Vertical);
    m_levelTable->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_levelTable->setPosition(kLevelOrigin);
    addChild(m_levelTable, 1);

    // The panel shares its top with the level list and is 40 shorter, which leaves room for the
    // info line below it. With 1000 under the head, the list is 940 high and ends at 970, the
    // panel is 900 high at y 70, and the info line's top is at 62.
    const float levelTop = kLevelOrigin.y + levelView.height;
    const float panelX = kLevelOrigin.x + kLevelWidth;
    const engine::Size panelSize{std::max(0.0f, m_size.width - kPanelRight - panelX),
                                 std::max(0.0f, levelView.height - kPanelShorter)};
    auto panel = display::scale9ListBg3(panelSize);
    panel->setName("stonePanel");
    panel->setPosition(panelX, levelTop - panelSize.height);
    panel->setVisible(false);                     // until the first stone reply
    addChild(panel, 1);
    m_panel = panel;

    // The grid leaves 2 free above and 7 below: in a panel 900 high it is 891 high and sits at 900
    // - 2 - 891 = 7.
    const engine::Size gridView{panelSize.width, std::max(0.0f, panelSize.height - kGridShorter)};
    m_gridTable = engine::TableView::create(self, gridView);
    m_gridTable->setName("stoneGrid");
    m_gridTable->setDirection(engine::ScrollView::Direction::Vertical);
    m_gridTable->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_gridTable->setPosition(0, panelSize.height - kGridDrop - gridView.height);
    m_panel->addChild(m_gridTable, 1);

    m_infoLabel = display::newLabel(Json(""), 24);
    m_infoLabel->setName("infoLabel");
    m_infoLabel->setColor({255, 0, 0});
    m_infoLabel->setAlignment(engine::TextHAlign::Right, engine::TextVAlign::Top);
    // Anchored at its top right corner, so a longer text grows to the left and down, away from the
    // screen's edge and the panel.
    m_infoLabel->setAnchorPoint({1, 1});
    m_infoLabel->setPosition(m_size.width - kInfoRight, levelTop - panelSize.height - kInfoDrop);
    addChild(m_infoLabel, 2);

    m_levelTable->reloadData();
    m_gridTable->reloadData();
}

void ComposeStoneCtrl::onEnter()
{
    BaseCtrl::onEnter();
    // The one shown is the live one.
    AppContext::get().live().hold(std::static_pointer_cast<ComposeStoneCtrl>(shared_from_this()));
    cacheRequest();
}

void ComposeStoneCtrl::freeCustomData()
{
    // Once forgotten, this screen is no longer the one live() finds, and that happens before the
    // base class tears it down.
    AppContext::get().live().forget(this);
    BaseCtrl::freeCustomData();
}

void ComposeStoneCtrl::cacheRequest()
{
    StoneRecipeCache cache(AppContext::get().store());
    // The answer pairs the version to send with the cached recipes. The recipes travel in the
    // callback, so onStones hands keep() the copy taken when the request was made, even if the
    // store changes in the meantime.
    StoneRecipeCache::Ask ask = cache.ask();
    sendRequest(
        "stone",
        engine::weakly(this, [cached = ask.cached](ComposeStoneCtrl& self, const Json& reply) {
            if (!self.isFreed())
                self.onStones(reply, cached);
        }),
        Json{{"cli_ver", ask.cliVer}});
}

void ComposeStoneCtrl::onStones(const Json& reply, const std::optional<Json>& cached)
{
    m_panel->setVisible(true);
    StoneRecipeCache cache(AppContext::get().store());
    // Levels, counts and limit all have to be in place before the reload and firstMarked, since
    // the red dots are worked out from the three together.
    m_levels = cache.keep(reply, cached);
    m_myStone = readObject(reply, "my_stone");
    m_limit = combinLimit(reply);
    m_infoLabel->setString(readString(reply, "info"));
    m_levelTable->reloadData();
    // Every stone reply chooses the level anew, so a level the player had picked is not kept when
    // the screen is entered again.
    selectLevel(firstMarked(m_levels, m_myStone, m_limit));
}

void ComposeStoneCtrl::selectLevel(size_t index)
{
    // Set before the reload, because levelCell compares its index with it to pick the image. The
    // level list keeps its offset so the tapped row stays put, while the grid gets new entries and
    // reloads in full.
    m_selected = index;
    ListReload::keepingOffset(*m_levelTable);     // the chosen row's image
    m_entries = readArray(element(m_levels, index), "right");
    m_gridTable->reloadData();
}

void ComposeStoneCtrl::compose(const Json& entry)
{
    // Drops taps while a compose request is on its way, so a double tap cannot use up stones
    // twice.
    if (m_busy)
        return;
    m_busy = true;
    // The request's cid is the entry's ico, the same key under which gridCell finds the count and
    // the button status.
    sendRequest(
        "combinstone",
        engine::weakly(this, [](ComposeStoneCtrl& self, const Json& payload) {
            if (!self.isFreed())
                self.onComposed(payload);
        }),
        Json{{"cid", field(entry, "ico")}}, {},
        engine::weakly(this, [](ComposeStoneCtrl& self) { self.m_busy = false; }));   // also when the road handles the status itself
}

void ComposeStoneCtrl::onComposed(const Json& payload)
{
    m_changed = true;
    m_busy = false;
    // The reply's counts replace the old ones as a whole. Levels, entries and limit stay as the
    // "stone" reply set them, which is why both tables can redraw at their present offset.
    m_myStone = readObject(payload, "my_stone");
    refreshCounts();
}

void ComposeStoneCtrl::refreshCounts()
{
    ListReload::keepingOffset(*m_gridTable);
    ListReload::keepingOffset(*m_levelTable);     // the red dots
}

void ComposeStoneCtrl::requestFinishAlertCallback(const Json& reply, const std::string& path)
{
    BaseCtrl::requestFinishAlertCallback(reply, path);
    // Set whatever the reply holds, so closing may announce a change even if the counts stayed the
    // same. Without a my_stone the numbers on screen remain.
    m_changed = true;
    m_busy = false;
    if (!isFreed() && has(reply, "my_stone")) {
        m_myStone = readObject(reply, "my_stone");
        refreshCounts();
    }
}

void ComposeStoneCtrl::closeClick()
{
    // The events go out before the pop, and only after a compose or an alert reply, so merely
    // looking at the list causes no reload elsewhere.
    if (m_changed)
        if (auto* runtime = engine::Runtime::instance()) {
            runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_stoneDetail);
            runtime->getEventDispatcher().dispatchCustomEvent(MY_CUSTOM_EVENT::need_refresh_equipList, std::string("1"));
        }
    AppContext::get().frame().popCtrl();
}

size_t ComposeStoneCtrl::numberOfCellsInTableView(engine::TableView& table)
{
    if (&table == m_levelTable.get())
        return m_levels.size();
    // A grid cell is a whole row of up to kPerRow stones, so this counts rows and not stones.
    return gridRows(m_entries.size());
}

engine::Size ComposeStoneCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, &table == m_levelTable.get() ? kLevelRowHeight : kGridRowHeight};
}

std::shared_ptr<engine::TableViewCell> ComposeStoneCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    return &table == m_levelTable.get() ? levelCell(table, idx) : gridCell(table, idx);
}

std::shared_ptr<engine::TableViewCell> ComposeStoneCtrl::levelCell(engine::TableView& table, size_t idx)
{
    auto cell = table.dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    // A recycled cell still holds the button of another level, so it is emptied and built from
    // scratch.
    cell->removeAllChildren();
    const engine::Size size = cellSizeForTable(table, idx);
    const Json& level = element(m_levels, idx);

    UIButtonOptions options;
    options.ableBox = m_levelTable;
    auto button = UIButton::newButton(idx == m_selected ? kLevelChosenImage : kLevelImage,
                                      [this, idx](UIButton&) { selectLevel(idx); }, options);
    button->setName("levelButton");
    button->setPosition(size.width / 2, size.height / 2);
    cell->addChild(button);
    const engine::Size buttonSize = button->getContentSize();

    auto caption = display::newOutlinedLabel(field(level, "info"), 23, display::nickNameColor(field(level, "sort")));
    caption->setPosition(buttonSize.width / 2, buttonSize.height / 2);
    button->addChild(caption, 1);

    auto dot = engine::Sprite::create(kRedDot);
    dot->setName("redDot");
    dot->setScale(0.5f);
    dot->setPosition(buttonSize.width - kDotInset, buttonSize.height - kDotInset);
    // The dot is added to every level and only hidden when unmarked. Its state is fixed when the
    // cell is built, so new counts show up only after the level table reloads.
    dot->setVisible(isMarked(level, m_myStone, m_limit));
    button->addChild(dot, 2);
    return cell;
}

std::shared_ptr<engine::TableViewCell> ComposeStoneCtrl::gridCell(engine::TableView& table, size_t idx)
{
    auto cell = table.dequeueCell();
    if (!cell)
        cell = engine::TableViewCell::create();
    cell->removeAllChildren();
    const engine::Size size = cellSizeForTable(table, idx);
    const GameSys& sys = gameSys();
    UIButtonOptions options;
    options.ableBox = m_gridTable;

    for (size_t j = 0; j < kPerRow; ++j) {
        // With three stones to a row, row 2 starts at entry 6 and holds 6, 7 and 8; a last row
        // that is not full ends at the break.
        const size_t index = idx * kPerRow + j;
        if (index >= m_entries.size())
            break;
        // A copy, which the tap callbacks keep by value, because choosing another level replaces
        // m_entries.
        const Json entry = m_entries[index];
        auto face = display::createNameFaceWithInfo(
            entry, 1, 18, [this, entry](UIButton& tapped) { showTip(tapped, entry); }, options);
        face->setName("stoneFace");
        face->setAnchorPoint({0.5f, 1});
        // The centres lie at 1/6, 3/6 and 5/6 of the width, for example 100, 300 and 500 of 600.
        // The 6 is twice three stones, so a different kPerRow needs a different divisor.
        face->setPosition(size.width / 6 * static_cast<float>(2 * j + 1), size.height - kFaceDrop);
        cell->addChild(face, 1);
        // Taken after anchor and position are set, since it is the face's box in the cell's
        // coordinates, and the count and the button are placed in the cell by it.
        const engine::Rect box = face->getBoundingBox();

        const Json& owned = field(m_myStone, toText(field(entry, "ico")));
        if (has(owned, "num")) {
            auto count = display::newOutlinedLabel(Json("x" + std::to_string(readInt(owned, "num"))), 22,
                                                   sys.WhiteColor);
            count->setName("stoneCount");
            count->setAnchorPoint({1, 0});
            count->setPosition(box.maxX() - kCountInset.x, box.minY() + kCountInset.y);
            cell->addChild(count, 2);
        }
        const int status = readInt(owned, "btn_status");
        // The server decides whether a stone gets a button: 1 gives a yellow one, 2 a red one, and
        // any other status none. Both send the same request, and the owned count is not checked
        // here.
        if (status == 1 || status == 2) {
            CaptionOptions caption;
            caption.label = langCN("langCN1001306");
            auto button = display::createLabelButton(status == 1 ? sys.btnSmallYellow : sys.btnSmallRed, caption,
                                                     [this, entry](UIButton&) { compose(entry); }, options);
            button->setName("composeButton");
            button->setScale(kButtonScale);
            // The button never sinks below 28, so it stays within the row: a face ending at 70
            // puts it at 42, and one ending at 40 would give 12 and is raised to 28.
            button->setPosition(box.midX(), std::max(box.minY() - kButtonDrop, kButtonDrop));
            cell->addChild(button, 2);
        }
    }
    return cell;
}

void ComposeStoneCtrl::showTip(const engine::Node& face, const Json& entry)
{
    auto tips = engine::Node::create<PropsDetialView>(m_size);
    tips->setName("itemTips");
    tips->setAnchorPoint({0, 0});
    // Added before the conversion below, which depends on where the tip stands in the node tree.
    addChild(tips, 10);
    const engine::Size faceSize = face.getContentSize();
    // The face sits in a scrolled table cell and the tip directly on this screen, so the face's
    // centre goes through world space to reach the tip's own coordinates.
    tips->setInfoNodePosition(tips->convertToNodeSpace(face.convertToWorldSpace({faceSize.width / 2, faceSize.height / 2})));
    tips->setData(entry);
}

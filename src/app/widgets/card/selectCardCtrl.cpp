/*
 * Shows a modal list of records, tracks the ticked rows and hands them to the opener on confirm.
 * setSelctedData needs the views made by init; it fills the rows and restores earlier picks. A tap
 * goes from a cell through rightButtonClick to pickRow on the live picker, which updates both
 * m_picks and the row's `curSelected`. The two must stay in step: m_picks holds order and count,
 * while `curSelected` tells a redrawn cell whether to show its mark.
 */
#include "app/widgets/card/selectCardCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/card/PickerListReply.h"
#include "app/widgets/card/SaleCardCell.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/views/TableView.h"
#include "quillkit/alert/AlertView.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <array>


namespace {

constexpr float kBoardMargin = 80;                // above and below the board
constexpr float kPanelInset = 44;
constexpr float kPanelShorter = 200;
constexpr float kButtonY = 150;

// The title of each mode; any other mode takes the dismantle title.
struct ModeTitle {
    int mode;
    const char* title;
};
// Only modes 4 and 10 have a title different from the fallback in titleFor.
constexpr std::array kModeTitles{
    ModeTitle{1, "langCN1001154"}, ModeTitle{3, "langCN1001154"}, ModeTitle{4, "langCN1001155"},
    ModeTitle{5, "langCN1001154"}, ModeTitle{10, "langCN1001156"},
};

}  // namespace

selectCardCtrl::selectCardCtrl(Callback callback, int mode, Json preselection)
    : selectedCallback(std::move(callback)), currentNumber(mode),
      m_preselection(preselection.is_array() ? std::move(preselection) : Json::array())
{
    // The picker below has to be noted before init registers this one, after which live() would
    // return this picker itself.
    if (auto below = live(); below && !below->isFreed())
        m_below = below;
}

std::shared_ptr<selectCardCtrl> selectCardCtrl::create(Callback callback, int mode, const Json& preselection)
{
    return BaseCtrl::create<selectCardCtrl>(std::move(callback), mode, preselection);
}

std::shared_ptr<selectCardCtrl> selectCardCtrl::live()
{
    return AppContext::get().live().get<selectCardCtrl>();
}

// Modes 4 and 5 ignore limitCount, so limitFor(4, 10) is 1. A limitCount of 0 is kept as 0 and
// allows no pick; only an unset one becomes 6.
int selectCardCtrl::limitFor(int mode, std::optional<int> limitCount)
{
    if (mode == 4 || mode == 5)
        return 1;
    return limitCount.value_or(kDefaultLimit);
}

std::string selectCardCtrl::titleFor(int mode)
{
    for (const ModeTitle& row : kModeTitles)
        if (row.mode == mode)
            return langCN(row.title);
    return langCN("langCN1001154");
}

Json selectCardCtrl::pickList()
{
    const auto picker = live();
    return picker ? picker->picks() : Json::array();
}

const Json& selectCardCtrl::shownRows()
{
    // Static, so that the returned reference stays valid when no picker is live. Otherwise the
    // reference points into the live picker and must not outlive it.
    static const Json kNone = Json::array();
    const auto picker = live();
    return picker ? picker->m_rows : kNone;
}

Json selectCardCtrl::picks() const
{
    Json picks = Json::array();
    // Rows ticked in the order 5, 2 come out as 5, 2. They are copies and carry their
    // `curSelected` flag along.
    for (const size_t index : m_picks)
        picks.push_back(element(m_rows, index));
    return picks;
}

void selectCardCtrl::init()
{
    setTouchOneByOne();
    BaseCtrl::init();
    // Registered here and not in the constructor, where shared_from_this has no owner yet.
    AppContext::get().live().hold(std::static_pointer_cast<selectCardCtrl>(shared_from_this()));
    setName("selectCardCtrl");
    auto* runtime = engine::Runtime::instance();
    m_size = runtime ? runtime->getVisibleSize() : engine::Size{750, 1334};
    setContentSize(m_size);
    const GameSys& sys = gameSys();

    alphaLayer = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 200}, m_size);
    addChild(alphaLayer, -2);

    // On a 750 by 1334 screen the board is 1174 high and the panel 706 by 974, from y 200 up to
    // 1174, with the confirm button below it at 165. The max calls keep heights from going
    // negative on a very low screen.
    const engine::Size board{m_size.width, std::max(0.f, m_size.height - 2 * kBoardMargin)};
    display::scale9MsgBg(this, board, Json(titleFor(currentNumber)), {m_size.width / 2, m_size.height - kBoardMargin},
                         [this](engine::MenuItem&) { close(); });

    const engine::Size panelSize{board.width - kPanelInset, std::max(0.f, board.height - kPanelShorter)};
    auto panel = display::scale9DarkBg(panelSize);
    panel->setOpacity(204);
    const float panelTop = m_size.height - kBoardMargin - 80;
    panel->setPosition((m_size.width - panelSize.width) / 2, panelTop - panelSize.height);
    addChild(panel);

    const engine::Size listSize{panelSize.width - 8, std::max(0.f, panelSize.height - 6)};
    tableView = engine::TableView::create(std::static_pointer_cast<selectCardCtrl>(shared_from_this()), listSize);
    tableView->setName("pickerList");
    tableView->setDirection(engine::ScrollView::Direction::Vertical);
    tableView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    tableView->setPosition((m_size.width - listSize.width) / 2, panelTop - 3 - listSize.height);
    addChild(tableView, 1);
    // There are no rows yet; setSelctedData loads the table again once it has them.
    tableView->reloadData();

    CaptionOptions caption;
    caption.label = langCN("langCN1001014");
    confirmButton = display::createLabelButton(sys.btnBigLongYellow, caption, [this](UIButton&) { confirm(); });
    confirmButton->setName("confirmButton");
    confirmButton->setPosition(m_size.width / 2, kBoardMargin + kButtonY / 2 + 10);
    addChild(confirmButton, 2);

    infoLabel = display::newNickNameLabel("", infoLableTextSize);
    infoLabel->setName("infoLabel");
    infoLabel->setTextColor(engine::Color4B(sys.yellowColor, 255));
    infoLabel->setDimensions({m_size.width - 60, 0});
    infoLabel->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    infoLabel->setAnchorPoint({0, 1});
    infoLabel->setPosition(30, panelTop - 10);
    addChild(infoLabel, 2);
}

void selectCardCtrl::freeCustomData()
{
    // Only the live picker hands the mark back. If the lower one is freed first, the upper stays
    // live, and the isFreed check later stops it from reviving the lower one.
    if (live().get() == this) {
        AppContext::get().live().forget(this);
        if (auto below = m_below.lock(); below && !below->isFreed())
            AppContext::get().live().hold(below);
    }
    m_below.reset();
    BaseCtrl::freeCustomData();
}

void selectCardCtrl::setSelctedData(const Json& data)
{
    PickerListReply reply = PickerListReply::from(data);
    m_rows = std::move(reply.list);
    if (m_rows.empty())
        infoLabel->setString(display::valueText(reply.info));
    // The old picks are indices into the replaced rows and mean nothing in the new ones.
    m_picks.clear();
    for (const Json& wanted : m_preselection) {
        // An entry without a `bid` is skipped, as it could otherwise match a row that also lacks
        // one.
        const Json& bid = field(wanted, "bid");
        if (isAbsent(bid))
            continue;
        // Picks follow the order of the preselection, not of the rows: bids 9, 4 against rows 4,
        // 7, 9 give indices 2, 0. An entry whose row is gone is dropped.
        for (size_t i = 0; i < m_rows.size(); ++i)
            if (m_rows[i].is_object() && field(m_rows[i], "bid") == bid) {
                m_rows[i]["curSelected"] = true;
                m_picks.push_back(i);
                break;
            }
    }
    // Reloaded after the flags are set, because the cells read `curSelected` while being filled.
    tableView->reloadData();
}

void selectCardCtrl::toast(const std::string& text)
{
    AlertView::create({{"message", text}}, {}, AlertView::kTextToast)->show(this);
}

void selectCardCtrl::rightButtonClick(size_t index, engine::Node& selectedState)
{
    if (const auto picker = live())
        picker->pickRow(index, selectedState);
}

// The cell has already flipped its mark, so the decision rests on the row's `curSelected`, and
// each refusal must hide the mark again. Lock and limit are checked only when ticking; a picked
// row can always be unticked.
void selectCardCtrl::pickRow(size_t index, engine::Node& selectedState)
{
    if (index >= m_rows.size() || !m_rows[index].is_object())
        return;
    Json& row = m_rows[index];
    const bool picked = readBool(row, "curSelected");
    if (!picked) {
        if (readBool(row, "check_lock")) {
            toast(readString(row, "warn"));
            selectedState.setVisible(false);
            return;
        }
        const int limit = limitFor(currentNumber, limitCount);
        // The count is compared as an int, so that a negative limit refuses every pick instead of
        // turning into a huge unsigned number.
        if (static_cast<int>(m_picks.size()) >= limit) {
            toast(display::subStitute(Json(langCN("langCN1001157")), limit));
            selectedState.setVisible(false);
            return;
        }
    }
    // Flag and index list change together. Removal keeps the order of the rest: {3, 0, 5} without
    // 0 becomes {3, 5}.
    row["curSelected"] = !picked;
    if (!picked)
        m_picks.push_back(index);
    else
        m_picks.erase(std::remove(m_picks.begin(), m_picks.end(), index), m_picks.end());
}

void selectCardCtrl::confirm()
{
    // Without a callback the button does nothing and the picker stays open.
    if (!selectedCallback)
        return;
    // The callback may dismiss this picker or replace selectedCallback, so the picker is kept
    // alive and both callback and picks are copied first. An empty pick is passed on as an empty
    // array.
    const auto keep = shared_from_this();
    const Callback callback = selectedCallback;
    const Json picks = this->picks();
    callback(currentNumber, picks);
    close();
}

void selectCardCtrl::close()
{
    const auto keep = shared_from_this();
    AppContext::get().frame().dismissModelViewCtrl(keep);
}

size_t selectCardCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size selectCardCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> selectCardCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = std::dynamic_pointer_cast<SaleCardCell>(table.dequeueCell());
    // The cell's callback holds no picker; a tap looks up the live one when it happens.
    if (!cell)
        cell = SaleCardCell::create(cellSizeForTable(table, idx),
                                    [](size_t index, engine::Node& mark) { rightButtonClick(index, mark); }, tableView);
    // Runs for new and reused cells alike. The picker's mode is also the cell's mode, so mode 10
    // brings the locked look.
    cell->setData(element(m_rows, idx), currentNumber);
    return cell;
}

/*
 * Shows the collections as a table under a two-part segment bar. Choosing a segment sends a list
 * request, and its reply fills the list and reloads the table, which then asks this class for its
 * rows: the description first, then one row per set. A tap on a set's claim button comes back
 * through faceButtonClick and sends a claim, whose reply replaces the same list. Replies that
 * arrive after the screen is freed are dropped.
 */
#include "app/shops/exchange/GetCollectCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/shops/exchange/DimmedContent.h"
#include "app/shops/exchange/GetPurpleCell.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr uint8_t kDimAlpha = 160;
constexpr float kCloseInset = 50;
constexpr float kBarX = 10;
constexpr float kBarDrop = 70;
constexpr float kBoardNarrower = 20;
constexpr float kBoardShorter = 81;
constexpr float kListNarrower = 60;
constexpr float kListShorter = 109;
constexpr float kListRaise = 14;
constexpr float kTextNarrower = 60;
constexpr float kPanelNarrower = 26;
constexpr float kDescriptionSize = 30;
constexpr const char* kDescriptionRow = "description";
constexpr const char* kSetRow = "set";

// The description as row 0 shows it: left-aligned, wrapped to the list.
std::shared_ptr<engine::Label> descriptionLabel(const std::string& text, float listWidth)
{
    // The same label serves to measure row 0 and to draw it, so both uses must pass the same list
    // width or the text would wrap differently from its measured height.
    auto label = display::newOutlinedLabel(Json(text), kDescriptionSize, gameSys().yellowColor, 3);
    // The width is fixed and the height follows the text. On a page 750 wide the list is 690 wide
    // and the text wraps at 630.
    label->setDimensions({listWidth - kTextNarrower, 0});
    label->setHorizontalAlignment(engine::TextHAlign::Left);
    return label;
}

}  // namespace

GetCollectCtrl::GetCollectCtrl(engine::Size size, Json options, int firstSegment, CloseCallback onClose)
    : m_size(size), m_options(std::move(options)), m_firstSegment(firstSegment == 2 ? 2 : 1),
      m_onClose(std::move(onClose))
{
}

// Dropping the callback releases whatever it captured, and a close after this point notifies
// nobody.
void GetCollectCtrl::freeCustomData()
{
    m_onClose = nullptr;
    BaseCtrl::freeCustomData();
}

void GetCollectCtrl::init()
{
    BaseCtrl::init();
    const float width = m_size.width;
    const float height = m_size.height;
    m_content = DimmedContent::add(*this, m_size, kDimAlpha);

    UIButtonOptions closeOptions;
    closeOptions.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png");
    m_closeButton = UIButton::newButton("uiHome/ico_close_0.png", [this](UIButton&) { close(); }, closeOptions);
    m_closeButton->setName("closeButton");
    m_closeButton->setPosition(width - kCloseInset, height - kCloseInset);
    m_content->addChild(m_closeButton, 5);

    auto board = display::scale9Bg({width - kBoardNarrower, height - kBoardShorter});   // anchored at its top centre
    board->setName("board");
    board->setPosition(width / 2, height - kBoardShorter);
    m_content->addChild(board, 0);
    // The table takes this screen as its data source through shared_from_this, which needs an
    // owning shared pointer to exist already; that rules out doing this in the constructor.
    m_table = engine::TableView::create(std::static_pointer_cast<GetCollectCtrl>(shared_from_this()),
                                        {width - kListNarrower, height - kListShorter});
    m_table->setName("collectTable");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_table->setPosition(kListNarrower / 2, kListRaise);
    m_content->addChild(m_table, 2);

    std::vector<Json> titles;
    for (const Json& title : readArray(m_options, "subTitles"))
        titles.push_back(title);
    // The bar has two segments, so missing captions are filled with empty ones: a single caption
    // "A" becomes "A" and "".
    while (titles.size() < 2)
        titles.emplace_back("");
    display::SegmentBarOptions bar;
    bar.showBg = false;
    bar.kerning = -3;
    bar.index = m_firstSegment;
    m_segmentBar = display::newSegementBar(titles, [this](int item) { selectSegment(item); }, bar);
    m_segmentBar->setName("segmentBar");
    m_segmentBar->setPosition(kBarX, height - kBarDrop);
    m_content->addChild(m_segmentBar, 3);
}

void GetCollectCtrl::selectSegment(int segment)
{
    // Anything but 2 counts as the first segment. The server's type is not the segment number:
    // segment 1 asks for type 1 and segment 2 for type 3, and a claim sends the same numbers as
    // gtype.
    m_segment = segment == 2 ? 2 : 1;
    startRequestData(Json{{"type", m_segment == 2 ? 3 : 1}});
}

void GetCollectCtrl::startRequestData(const Json& params)
{
    m_params = params;
    sendRequest("shoptopcard_part", &GetCollectCtrl::onList, params);
}

void GetCollectCtrl::onList(const Json& payload)
{
    if (isFreed())
        return;
    // Until this is set the table has no rows at all; afterwards even an empty list shows the
    // description row.
    m_loaded = true;
    m_listData = readArray(payload, "list");
    m_titleDes = readString(payload, "title");
    m_table->reloadData();
}

void GetCollectCtrl::faceButtonClick(UIButton& /*button*/, const Json& record, int kind)
{
    // The cell's claim button sends its whole set with kind 2, while a face sends its member with
    // kind 1. A set without a group_id cannot be claimed.
    if (kind != 2 || !has(record, "group_id"))
        return;   // a member's face claims nothing
    sendRequest("shopexchange_card_part", &GetCollectCtrl::onClaim,
                Json{{"group_id", field(record, "group_id")}, {"gtype", m_segment == 2 ? 3 : 1}});
}

void GetCollectCtrl::onClaim(const Json& payload)
{
    if (isFreed())
        return;
    m_loaded = true;
    m_listData = readArray(payload, "list");
    // The reply brings the whole list again, but the description changes only if the reply carries
    // a title.
    if (has(payload, "title"))
        m_titleDes = readString(payload, "title");
    m_table->reloadData(true);
}

void GetCollectCtrl::close()
{
    // The callback is copied to a local before it runs, so it stays alive even if running it leads
    // to m_onClose being cleared. It runs before the page is dismissed.
    if (auto onClose = m_onClose)
        onClose(true);
    AppContext::get().frame().dismissModelViewCtrl();
}

float GetCollectCtrl::setRowHeight(const Json& set, int segment)
{
    const size_t members = readArray(set, "list").size();
    const auto perLine = static_cast<size_t>(membersPerLine(segment));
    // Rounds up to whole lines. Seven members at five per line give (7 + 4) / 5 = 2 lines and a
    // height of 180 + 2 * 140 = 460; a set without members keeps the bare 180. The cell lays its
    // faces out with the same line height and members per line, so these must change together.
    const size_t lines = (members + perLine - 1) / perLine;
    return kSetBaseHeight + kMemberLineHeight * static_cast<float>(lines);
}

float GetCollectCtrl::descriptionHeight()
{
    return descriptionLabel(m_titleDes, m_table->getViewSize().width)->getContentSize().height + kDescriptionPadding;
}

size_t GetCollectCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    // The extra row is the description, so three sets make four rows and row idx shows set idx -
    // 1.
    return m_loaded ? m_listData.size() + 1 : 0;
}

engine::Size GetCollectCtrl::cellSizeForTable(engine::TableView& table, size_t idx)
{
    const float width = table.getViewSize().width;
    if (idx == 0)
        return {width, descriptionHeight()};
    return {width, setRowHeight(element(m_listData, idx - 1), m_segment)};
}

std::shared_ptr<engine::TableViewCell> GetCollectCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    const engine::Size size = cellSizeForTable(table, idx);
    if (idx == 0) {
        // The two kinds of row are reused under separate identifiers, because a set row must come
        // back as a GetPurpleCell.
        auto cell = table.dequeueCell(kDescriptionRow);
        if (!cell) {
            cell = engine::Node::create<engine::TableViewCell>();
            cell->setIdentifier(kDescriptionRow);
        }
        // A reused cell still holds the old panel and text, so its content is built anew.
        cell->removeAllChildren();
        cell->setContentSize(size);
        auto panel = display::scale9DarkBg({size.width - kPanelNarrower, size.height});
        panel->setPosition(kPanelNarrower / 2, 0);
        cell->addChild(panel, 0);
        auto label = descriptionLabel(m_titleDes, size.width);
        label->setName("description");
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(kTextNarrower / 2, size.height / 2);
        cell->addChild(label, 1);
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<GetPurpleCell>(table.dequeueCell(kSetRow));
    if (!cell) {
        cell = GetPurpleCell::create(size, m_table);
        cell->setIdentifier(kSetRow);
    }
    // The size has to be set before setMemberList, which lays everything out from it; a reused
    // cell may still have the height of a set with more or fewer lines.
    cell->setContentSize(size);
    cell->setMemberList(element(m_listData, idx - 1), engine::weakly(this, [](GetCollectCtrl& self, UIButton& button, const Json& record, int kind) { self.faceButtonClick(button, record, kind); }), m_segment);
    return cell;
}

/*
 * Shows one tier's drafts as a list over a darkened screen and hands the picked one to a callback.
 * init() builds the list empty and asks for the drafts; onDrafts() fills m_rows, from which the
 * table methods then serve the rows. A tap on a face goes to draftTap(), which either opens a
 * detail panel or fetches the draft's detail, passes both to the callback and closes the screen.
 */
#include "app/items/StolePaperCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/items/StolePaperView.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr engine::Size kHeader{500, 90};
constexpr float kHeaderDrop = 25;
constexpr float kTitleDrop = 60;
constexpr float kListTop = 120;
constexpr float kListShorter = 190;
constexpr float kListNarrower = 10;
constexpr int kTipsZ = 100;

}  // namespace

StolePaperCtrl::StolePaperCtrl(Callback callback, int tier) : m_callback(std::move(callback)), m_tier(tier) {}

void StolePaperCtrl::init()
{
    setTouchOneByOne();
    BaseCtrl::init();
    setName("StolePaperCtrl");
    m_size = display::size();
    setContentSize(m_size);
    const GameSys& sys = gameSys();
    addChild(engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 200}, m_size), -2);

    auto header = engine::Sprite::create("uishop/get_title.png", kHeader);
    header->setName("header");
    header->setAnchorPoint({0.5f, 1});
    header->setPosition(m_size.width / 2, m_size.height - kHeaderDrop);
    addChild(header, 1);
    auto title = display::newLabel(langCN("langCN1001179"), 35, sys.fontBold);
    title->setName("titleLabel");
    title->setPosition(m_size.width / 2, m_size.height - kTitleDrop);
    addChild(title, 2);

    UIButtonOptions options;
    options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png", {50, 50});
    m_close = UIButton::newButton("uiHome/ico_close_0.png", [this](UIButton&) { close(); }, options, {50, 50});
    m_close->setName("closeButton");
    const engine::Size headerSize = header->getContentSize();
    // Puts the button against the header's right edge, level with its middle. On a screen 640
    // wide, with a header of 500 and a button of 50, its centre is at 320 + 250 + 25 = 595.
    m_close->setPosition(m_size.width / 2 + headerSize.width / 2 + m_close->getContentSize().width / 2,
                         m_size.height - kHeaderDrop - headerSize.height / 2);
    addChild(m_close, 2);

    const engine::Size listSize{m_size.width - kListNarrower, m_size.height - kListShorter};
    // The table needs a shared pointer to this object as its source, which exists only once
    // construction is over.
    m_table = engine::TableView::create(std::static_pointer_cast<StolePaperCtrl>(shared_from_this()), listSize);
    m_table->setName("draftList");
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    // The list's top lies 120 below the screen's. At a height of 960 it is 770 high and starts at
    // 960 - 120 - 770 = 70, so the bottom margin is 70 at any height.
    m_table->setPosition(kListNarrower / 2, m_size.height - kListTop - listSize.height);
    addChild(m_table, 1);
    m_table->reloadData();

    sendRequest("equip_draft", &StolePaperCtrl::onDrafts, Json{{"sort", m_tier}});
}

void StolePaperCtrl::freeCustomData()
{
    // Drops whatever the callback captured, and draftTap() then finds it empty and skips the call.
    m_callback = nullptr;
    BaseCtrl::freeCustomData();
}

void StolePaperCtrl::onDrafts(const Json& reply)
{
    if (isFreed())
        return;
    m_rows = readArray(reply, "list");
    // The reload must follow the assignment at once, so that the table's row count and m_rows
    // agree.
    m_table->reloadData();
}

void StolePaperCtrl::draftTap(UIButton& face)
{
    // Copied because the reply comes later, when the row may have been reused for another draft.
    const Json draft = face.data;
    // Status 0 only shows the detail panel; the other values pick the draft.
    if (readInt(draft, "status") == 0) {
        auto tips = engine::Node::create<PropsDetialView>(m_size);
        tips->setName("draftTips");
        addChild(tips, kTipsZ);
        tips->setData(draft);
        tips->placeBeside(face);
        return;
    }
    sendRequest("equip_choose_draft", engine::weakly(this, [draft](StolePaperCtrl& self, const Json& detail) {
        if (self.isFreed())
            return;
        // A local copy keeps the function alive while it runs, even if the call leads to
        // m_callback being cleared.
        if (auto callback = self.m_callback)
            callback(draft, detail);
        self.close();
    }), Json{{"equip_draft_id", field(draft, "ico")}});
}

void StolePaperCtrl::close()
{
    // Holds the object until the dismissal returns, in case that releases the last other
    // reference.
    const auto keep = shared_from_this();
    AppContext::get().frame().dismissModelViewCtrl(keep);
}

size_t StolePaperCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rows.size();
}

engine::Size StolePaperCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, StolePaperView::kRowHeight};
}

std::shared_ptr<engine::TableViewCell> StolePaperCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // The cast gives null both when no row is waiting for reuse and when it is of another type; a
    // new row is made in either case.
    auto row = std::dynamic_pointer_cast<StolePaperView>(table.dequeueCell("drafts"));
    if (!row)
        row = StolePaperView::create(cellSizeForTable(table, idx));
    // Data and tap handler are set for new and reused rows alike, since a reused one still carries
    // its former draft.
    row->setCellData(m_rows.at(idx), [this](UIButton& face) { draftTap(face); }, m_table);
    return row;
}

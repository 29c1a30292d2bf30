/*
 * Shows a titled list of rule paragraphs fetched from the server. The kind selects a table row
 * that supplies both the request name and the title; init() shows an empty table at once, then
 * sends the request. onRules() stores the reply and reloads the table, which asks back for row
 * count, sizes and cells. Row sizes and cell contents both rely on createContentLabel(), so the
 * measured height matches the drawn text.
 */
#include "app/widgets/board/RuleTipsCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/FrameServices.h"
#include "data/JsonRead.h"
#include "app/core/state/LangCN.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

#include <array>
#include <string_view>

namespace {

// With titleIsTextId set, title is a key for langCN; otherwise it is the finished text and is
// shown as it stands.
struct RuleKind {
    int kind;
    std::string_view request;                     // the serverApi name
    std::string_view title;
    bool titleIsTextId;
};

constexpr std::array kKinds{
    RuleKind{1, "mainhelp", "langCN1001090", true},
    RuleKind{2, "wbbawardrule", "奖励规则", false},
    RuleKind{3, "act_tanxian_rule", "奖励规则", false},
    RuleKind{4, "guild_act_boss_award_rule", "奖励规则", false},
    RuleKind{5, "guild_rule", "公会争霸", false},
};

// Returns null for a kind that is not listed; requestName() and titleText() turn that into an
// empty string.
const RuleKind* kindRow(int kind)
{
    for (const auto& row : kKinds)
        if (row.kind == kind)
            return &row;
    return nullptr;
}

constexpr engine::Color4B kDim{0, 0, 0, 180};
constexpr float kTableInsetX = 40;                // the table is narrower than the board
constexpr float kTableInsetY = 95;
constexpr float kTableTop = 80;                   // below the board's top
constexpr float kTitleLeft = 22;
constexpr float kTitleDrop = 35;
constexpr float kParagraphDrop = 88;
constexpr float kPanelInsetX = 30;
constexpr float kPanelExtraY = 25;
constexpr float kTextSize = 28;

}  // namespace

RuleTipsCtrl::RuleTipsCtrl(engine::Size size, int kind) : m_size(size), m_kind(kind) {}

std::string RuleTipsCtrl::requestName(int kind)
{
    const RuleKind* row = kindRow(kind);
    return row ? std::string(row->request) : std::string();
}

std::string RuleTipsCtrl::titleText(int kind)
{
    const RuleKind* row = kindRow(kind);
    if (!row)
        return {};
    return row->titleIsTextId ? langCN(row->title) : std::string(row->title);
}

void RuleTipsCtrl::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
    setTouchOneByOne();

    const engine::Size screen = display::size();
    auto dim = Node::create<engine::ColorLayer>(kDim, engine::Size{screen.width, screen.height * 2});
    // The dim is twice the screen's height and centred on the dialog, so it reaches past the
    // screen when the dialog stands off centre. For a 600 x 800 dialog on a 640 x 1136 screen it
    // starts at (-20, -736) and ends at y 1536.
    dim->setPosition(m_size.width / 2 - screen.width / 2, m_size.height / 2 - screen.height);
    addChild(dim, -1);

    display::scale9MsgBg(this, m_size, Json(titleText(m_kind)), {m_size.width / 2, m_size.height},
                         [this](engine::MenuItem&) { closeButtonCallback(); });

    const engine::Size tableSize{m_size.width - kTableInsetX, m_size.height - kTableInsetY};
    // The dialog is the table's data source. shared_from_this() needs an existing shared owner, so
    // this belongs in init() and cannot move to the constructor.
    m_table = engine::TableView::create(std::static_pointer_cast<RuleTipsCtrl>(shared_from_this()), tableSize);
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    // The insets leave 20 on each side and 95 - 80 = 15 below the table, whatever the dialog's
    // size.
    m_table->setPosition(kTableInsetX / 2, m_size.height - kTableTop - tableSize.height);
    addChild(m_table);
    m_table->reloadData();

    const std::string request = requestName(m_kind);
    // An unlisted kind has nothing to ask for: the dialog stays open with an empty title and an
    // empty table.
    if (request.empty())
        return;
    sendRequest(request, &RuleTipsCtrl::onRules);
}

void RuleTipsCtrl::onRules(const Json& payload)
{
    // The reply can arrive after the dialog was closed and freed; it must not touch the table
    // then.
    if (isFreed())
        return;
    // A reply that is not an array counts as an empty list, so the table callbacks can index
    // m_rules by row.
    m_rules = payload.is_array() ? payload : Json::array();
    // The generation is part of the cell identifiers, so it has to change before the reload;
    // otherwise cells built from the former rules could be reused.
    ++m_generation;
    if (m_table)
        m_table->reloadData();
}

void RuleTipsCtrl::closeButtonCallback()
{
    // The help list lives on the home tab's stack: going back to the root frees
    // it and shows the root again with its bars. The other kinds are modal.
    if (m_kind == 1)
        AppContext::get().frame().popRootCtrl();
    else
        AppContext::get().frame().dismissModelViewCtrl();
}

std::shared_ptr<engine::Label> RuleTipsCtrl::createContentLabel(const std::string& text)
{
    auto label = display::newLabel(Json(text), kTextSize);
    label->setColor(gameSys().whiteColor);
    // A height of 0 lets the label grow with its wrapped lines; paragraphHeight() reads the result
    // back as the content size.
    label->setDimensions({kParagraphWidth, 0});
    label->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    label->setAnchorPoint({0.5f, 1});
    return label;
}

float RuleTipsCtrl::paragraphHeight(const Json& entry)
{
    const std::string content = readString(entry, "content");
    if (content.empty())
        return 0;                                 // an empty paragraph takes no room
    // Builds a throwaway label just to measure it. A change of font or width in
    // createContentLabel() therefore alters the row heights too.
    return createContentLabel(content)->getContentSize().height;
}

size_t RuleTipsCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_rules.size();
}

engine::Size RuleTipsCtrl::cellSizeForTable(engine::TableView& table, size_t idx)
{
    return {table.getViewSize().width, kRowBase + paragraphHeight(element(m_rules, idx))};
}

std::shared_ptr<engine::TableViewCell> RuleTipsCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // In generation 2, row 3 is "2:3". An identifier stands for one paragraph of one reply, so a
    // dequeued cell already holds the right text and is returned without refilling.
    const std::string identifier = std::to_string(m_generation) + ":" + std::to_string(idx);
    if (auto cell = table.dequeueCell(identifier))
        return cell;

    const Json& entry = element(m_rules, idx);
    const engine::Size size = cellSizeForTable(table, idx);
    auto cell = engine::TableViewCell::create(identifier);
    cell->setContentSize(size);

    const std::string content = readString(entry, "content");
    const float paragraph = paragraphHeight(entry);
    // The panel grows with the paragraph from the row's bottom, while title and text are placed
    // from the row's top. As the row grows by the same amount, the gaps between them stay fixed.
    auto panel = display::scale9ListBg3({size.width - kPanelInsetX, paragraph + kPanelExtraY});
    panel->setPosition(kPanelInsetX / 2, 0);
    cell->addChild(panel);

    auto title = display::newLabel(Json(display::nameText(field(entry, "title"))), kTextSize);
    title->setColor(gameSys().yellowColor);
    title->enableOutline(2, engine::Label::kBlack);
    title->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Centre);
    title->setAnchorPoint({0, 0.5f});
    title->setPosition(kTitleLeft, size.height - kTitleDrop);
    cell->addChild(title);

    auto text = createContentLabel(content);
    text->setPosition(size.width / 2, size.height - kParagraphDrop);
    cell->addChild(text);
    return cell;
}

/*
 * Shows a damage total above a scrolling list that this view supplies with cells itself. setData
 * updates the total, appends unseen rows to m_rows and reloads the table, which then asks back
 * through the data source methods for the count, size and content of its cells. A row is an array:
 * element 1 is its key and the first value put into its text, element 0 the second value, element
 * 2 its colour.
 */
#include "app/raids/panels/MyHurtView.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/raids/panels/WorldBossViews.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>

namespace {

constexpr float kInset = 20;
constexpr engine::Size kDivider{205, 4};
constexpr float kCaptionSize = 22;
constexpr float kValueSize = 25;
constexpr float kRowSize = 22;

}  // namespace

void MyHurtView::init()
{
    setContentSize(kSize);
    addChild(WorldBossViews::box(kSize));
    auto caption = WorldBossViews::label(langCN("langCN1001286"), kCaptionSize, gameSys().yellowColor);
    caption->setAnchorPoint({0, 1});
    caption->setPosition(kInset, kSize.height - kInset);
    addChild(caption);
    // No outline here, which also leaves the letter spacing at its default.
    m_value = WorldBossViews::label(Json(), kValueSize, gameSys().WhiteColor, false);
    m_value->setName("myHurtValue");
    m_value->setAnchorPoint({0, 1});
    m_value->setPosition(kInset, kSize.height - kInset - 30);
    addChild(m_value);
    auto divider = engine::Sprite::create("uiHome/line_gold.png", kDivider);
    const engine::Size drawn = divider->getContentSize();
    // Stretches the picture to 205 by 4 whatever its own size: one 410 wide gets scale 0.5. A zero
    // size falls back to 1 instead of dividing by zero.
    divider->setScale(drawn.width > 0 ? kDivider.width / drawn.width : 1, drawn.height > 0 ? kDivider.height / drawn.height : 1);
    divider->setPosition(kSize.width / 2, kInset + kListSize.height + 8);
    addChild(divider);
    // shared_from_this needs a shared_ptr that already owns the view, so the table cannot be made
    // in the constructor.
    m_list = engine::TableView::create(std::static_pointer_cast<MyHurtView>(shared_from_this()), kListSize);
    m_list->setDirection(engine::ScrollView::Direction::Vertical);
    // Index 0 lies at the bottom, so appending to m_rows puts the newest row on top without
    // reordering.
    m_list->setVerticalFillOrder(engine::TableView::FillOrder::BottomUp);
    m_list->setPosition((kSize.width - kListSize.width) / 2, kInset / 2);
    addChild(m_list);
}

std::string MyHurtView::rowText(const Json& row)
{
    return display::subStitute(langCN("langCN1001287"), element(row, 1), element(row, 0));
}

void MyHurtView::setData(const Json& myAtk)
{
    if (!myAtk.is_object())
        return;
    m_value->setString(toText(field(myAtk, "t_atk")));
    // Without an array here the total is still updated and the rows already held stay.
    const Json& rows = field(myAtk, "atk_record");
    if (rows.is_array()) {
        for (const Json& row : rows) {
            if (!row.is_array())
                continue;
            const std::string key = toText(element(row, 1));
            // Rows are compared by the text of their key, so the number 7 and the string "7" count
            // as one key if toText writes them alike. A row with an empty key is added each time.
            const bool shown = !key.empty() && std::any_of(m_rows.begin(), m_rows.end(), [&](const Json& held) {
                return toText(element(held, 1)) == key;
            });
            if (!shown)
                m_rows.push_back(row);
        }
    }
    m_list->reloadData();
    m_list->setContentOffset(m_list->minContainerOffset());   // the newest rows, at the top
}

size_t MyHurtView::numberOfCellsInTableView(engine::TableView&)
{
    return m_rows.size();
}

engine::Size MyHurtView::cellSizeForTable(engine::TableView&, size_t)
{
    // A constant height: 30 in a list 115 high shows three full rows and part of a fourth.
    return {kListSize.width, kRowHeight};
}

std::shared_ptr<engine::TableViewCell> MyHurtView::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // A reused cell still carries the text and colour of its former row, so both are set again
    // below; only a new cell gets a label, later found by its name.
    auto cell = table.dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
        auto text = WorldBossViews::label(Json(), kRowSize, gameSys().WhiteColor);
        text->setName("row");
        text->setAnchorPoint({0, 0.5f});
        text->setPosition(0, kRowHeight / 2);
        cell->addChild(text);
    }
    if (auto* text = dynamic_cast<engine::Label*>(cell->getChildByName("row"))) {
        const Json& row = m_rows.at(idx);
        text->setString(rowText(row));
        text->setColor(WorldBossViews::lineColor(element(row, 2)));
    }
    return cell;
}

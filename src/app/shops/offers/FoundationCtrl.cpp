/*
 * Runs the foundation page: an info text, a buy area and a table of rewards to claim. `init`
 * builds the frame with an empty table and requests the data; `onFund` stores the list, builds the
 * info and buy area once, sets the bought state, and reloads and scrolls the table. Buying
 * replaces the whole list with the reply's, while claiming changes one row locally. `m_list` is
 * unset until the first answer, so its readers test it before use.
 */
#include "app/shops/offers/FoundationCtrl.h"

#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/shops/offers/OfferPageHeader.h"
#include "app/widgets/reward/RewardState.h"
#include "app/widgets/shop/FoundationCell.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/label/Label.h"
#include "engine/label/RichText.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/RichTextHolder.h"
#include "quillkit/display/RichTextItem.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <vector>

namespace {

constexpr float kInfoTextSize = 22;
constexpr float kBuyInset = 130;                  // the buy area's centre from the right edge
constexpr float kBuyDrop = 345;
constexpr float kPriceRaise = 55;
constexpr float kPriceTextSize = 24;

// Colour belongs to a whole item, so every change of colour within a line needs a segment of its
// own.
RichTextItem segment(const std::string& text, std::optional<engine::Color3B> color = std::nullopt)
{
    RichTextItem item;
    item.content = text;
    item.color = color;
    return item;
}

RichTextItem lineBreak()
{
    RichTextItem item;
    item.type = RichTextItem::kLineBreak;
    return item;
}

}  // namespace

FoundationCtrl::FoundationCtrl(engine::Size size) : m_size(size) {}

void FoundationCtrl::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
    m_background = OfferPageHeader::build(*this, m_size, "chImage/word_czjj.png", 330);
    // The table needs a shared pointer to its data source, so it is created here and not in the
    // constructor, where `shared_from_this` cannot work yet.
    m_tableView = engine::TableView::create(std::static_pointer_cast<FoundationCtrl>(shared_from_this()),
                                            OfferPageHeader::listSize(m_size));
    m_tableView->setName("fundTable");
    m_tableView->setDirection(engine::ScrollView::Direction::Vertical);
    m_tableView->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_tableView->setPosition(OfferPageHeader::listOrigin(m_size));
    addChild(m_tableView, 3);
    // No list has arrived yet, so this loads zero rows; `onFund` reloads with the real ones.
    m_tableView->reloadData();
    sendRequest("licai", &FoundationCtrl::onFund);
}

void FoundationCtrl::freeCustomData()
{
    gameState().modules().replace("FoundationCell");
    BaseCtrl::freeCustomData();
}

void FoundationCtrl::onFund(const Json& payload)
{
    // The answer can come after the page was freed, and must not fill or build anything then.
    if (isFreed())
        return;
    m_payload = payload;
    m_list = readArray(payload, "list");
    if (!m_info)
        buildInfo(payload);   // once, from the first answer
    // Has to follow `buildInfo`, which creates the nodes that are shown or hidden here.
    applyBuyState(field(payload, "button"));
    m_tableView->reloadData();
    // Comes after the reload because it reads the container's height, which depends on the loaded
    // rows.
    scrollToClaimable();
}

void FoundationCtrl::buildInfo(const Json& payload)
{
    const Json& title = field(payload, "title");
    // `toText` lets the server's value go into the text as it is; the built-in number is used only
    // when the key is absent.
    const std::string num = has(title, "num") ? toText(field(title, "num")) : std::to_string(kDefaultNum);
    const std::string vip =
        has(title, "vip_limit") ? toText(field(title, "vip_limit")) : std::to_string(kDefaultVipLimit);
    // The two breaks make three lines, of two, three and one segments, before any wrapping.
    const std::vector<RichTextItem> lines{
        segment(langCN("langCN1001077")),
        segment(langCN("langCN1001078"), gameSys().yellowColor),
        lineBreak(),
        segment(langCN("langCN1001079")),
        segment(num + langCN("langCN10036"), gameSys().redColor),
        segment(langCN("langCN1001080")),
        lineBreak(),
        segment(display::subStitute(Json(langCN("langCN1001081")), vip), gameSys().greenColor),
    };
    // The text area leaves 10 free on each side: a board of 400 by 200 gives 380 by 180, centred
    // at 200, 100.
    const engine::Size board = m_background->getContentSize();
    auto info = display::newRichText({board.width - 20, board.height - 20});
    info->setName("fundInfo");
    RichTextOptions options;
    options.fontSize = kInfoTextSize;
    display::setRichTextString(lines, *info->richText, options);
    info->setAnchorPoint({0.5f, 0.5f});
    info->setPosition(board.width / 2, board.height / 2);
    m_background->addChild(info, 1);
    // Also marks the info as built: `onFund` does not build it again and `applyBuyState` starts to
    // take effect.
    m_info = info;

    // The centre on which the whole buy area hangs. In a page of 900 by 640 it is 770, 295; the
    // price line is then at height 350, with the icon at 730 and the number at 790, and the
    // heading at 380.
    const engine::Vec2 buy{m_size.width - kBuyInset, m_size.height - kBuyDrop};
    CaptionOptions caption;
    caption.label = Json(langCN("langCN1001319"));
    m_buttonItem_phb = display::createLabelButton(gameSys().btnBigLongRed, caption,
                                                  [this](UIButton&) { buyFoundation(); });
    m_buttonItem_phb->setName("buyButton");
    m_buttonItem_phb->setPosition(buy);
    addChild(m_buttonItem_phb, 4);

    m_priceLabelText = display::newLabel(Json(langCN("langCN1001082")), kPriceTextSize);
    m_priceLabelText->setPosition(buy.x, buy.y + kPriceRaise + 30);
    addChild(m_priceLabelText, 4);
    m_dialogImg = engine::Sprite::create("uiHome/ico_money_3.png", {40, 40});
    m_dialogImg->setPosition(buy.x - 40, buy.y + kPriceRaise);
    addChild(m_dialogImg, 4);
    m_priceLabel = display::newLabel(Json(kPrice), kPriceTextSize);
    m_priceLabel->setName("price");
    m_priceLabel->setColor(gameSys().redColor);
    m_priceLabel->setPosition(buy.x + 20, buy.y + kPriceRaise);
    addChild(m_priceLabel, 4);
    m_buyFoundationLabel = display::newLabel(Json(langCN("langCN1001083")), kPriceTextSize);
    m_buyFoundationLabel->setName("bought");
    // Shares its position with the buy button; `applyBuyState` makes sure that only one of the two
    // is visible.
    m_buyFoundationLabel->setPosition(buy);
    addChild(m_buyFoundationLabel, 4);
}

void FoundationCtrl::applyBuyState(const Json& button)
{
    if (!m_info)
        return;
    // Only the value 3 counts as bought; any other shows the price and the button.
    const bool bought = toInt(button) == 3;
    m_priceLabelText->setVisible(!bought);
    m_priceLabel->setVisible(!bought);
    m_dialogImg->setVisible(!bought);
    m_buttonItem_phb->setVisible(!bought);
    // Touch is switched together with visibility, so an answer with another state restores both.
    m_buttonItem_phb->setTouchEnabled(!bought);
    m_buyFoundationLabel->setVisible(bought);
}

void FoundationCtrl::scrollToClaimable()
{
    // The list moves only while the player's `remind` data has `award_licai` at 1. The test of
    // `m_list` also protects the dereference below.
    if (readInt(readObject(USER_DATA(), "remind"), "award_licai") != 1 || !m_list)
        return;
    const auto found = std::find_if(m_list->begin(), m_list->end(),
                                    [](const Json& row) { return readInt(row, "button") == RewardState::kClaimable; });
    if (found == m_list->end())
        return;   // the list stays at its top
    // The height of the rows above the first claimable one. The offset view minus total shows row
    // 0 at the top, and adding this height brings the found row there. With rows 100 high, a view
    // of 500 and ten rows, index 3 gives -500 + 300 = -200; index 8 would give 300 and is capped
    // at 0.
    const float above = static_cast<float>(found - m_list->begin()) * OfferPageHeader::kRowHeight;
    const float view = m_tableView->getViewSize().height;
    const float total = m_tableView->getContainer()->getContentSize().height;
    const float top = std::min(0.0f, view - total + above);
    // The lower bound keeps the offset from falling below the table's own minimum.
    m_tableView->setContentOffset({0, std::max(m_tableView->minContainerOffset().y, top)});
}

void FoundationCtrl::buyFoundation()
{
    sendRequest("licai_buy", &FoundationCtrl::onBuy);
}

void FoundationCtrl::onBuy(const Json& payload)
{
    if (isFreed())
        return;
    // The reply brings a complete list, because a purchase can change the state of many rows.
    // `m_payload` keeps the first answer, and no claimable row is searched for.
    m_list = readArray(payload, "list");
    applyBuyState(field(payload, "button"));
    m_tableView->reloadData();
}

void FoundationCtrl::claim(FoundationCell& row)
{
    // The record and the index are copied now, since the table may give this cell to another row
    // before the answer comes.
    const Json record = row.curCellData();
    const size_t index = row.getIdx();
    const auto weakRow = std::weak_ptr<FoundationCell>(std::static_pointer_cast<FoundationCell>(row.shared_from_this()));
    sendRequest("licai_award", engine::weakly(this, [weakRow, index](FoundationCtrl& self, const Json&) {
        // The list may have been replaced by a shorter one, hence the range test. The stored row
        // is changed first, so a row that has scrolled away is drawn as claimed when it returns.
        // If the cell of index 4 now shows index 9, only the list changes.
        if (self.isFreed() || !self.m_list || index >= self.m_list->size())
            return;
        (*self.m_list)[index]["button"] = RewardState::kClaimed;
        if (auto cell = weakRow.lock(); cell && cell->getIdx() == index)   // only that row's state node
            cell->createStateNode(RewardState::kClaimed, {});
    }), Json{{"level", field(record, "level")}});
}

size_t FoundationCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    // Answers the reload in `init`, when there is no list yet.
    return m_list ? m_list->size() : 0;
}

engine::Size FoundationCtrl::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    return {table.getViewSize().width, OfferPageHeader::kRowHeight};
}

std::shared_ptr<engine::TableViewCell> FoundationCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    auto cell = std::dynamic_pointer_cast<FoundationCell>(table.dequeueCell());
    if (!cell)
        cell = FoundationCell::create(cellSizeForTable(table, idx), m_tableView);
    // `claim` reads this index to find the record and to recognise the cell again, so it is
    // renewed for reused cells too.
    cell->setIdx(idx);
    // Without a list the cell receives a null record. The data is set on each call, as a dequeued
    // cell still holds its former row.
    cell->setData(m_list ? element(*m_list, idx) : Json(), engine::weakly(this, [](FoundationCtrl& self, FoundationCell& row) { self.claim(row); }));
    return cell;
}

/*
 * Turns a stored or requested catalogue into a category tree and a map from sub-category id to
 * goods rows, and draws both as tables. Entering the view loads the data; building from it makes
 * the first selection, and taps on the tree drive the later ones. One object is the data source of
 * both tables, so the callbacks tell them apart by comparing with the tree. The tables count and
 * draw a flattened entry list and a row array, so each must be brought up to date before its table
 * reloads.
 */
#include "app/shops/market/GoldCoinView.h"

#include "app/core/AppContext.h"
#include "app/core/login/VersionedCache.h"
#include "app/core/state/AppGlobals.h"
#include "app/shops/market/BaoxiangCell.h"
#include "app/shops/market/MarketGoodsList.h"
#include "app/shops/market/ShopRowLight.h"
#include "app/widgets/shop/ShopBuy.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kTreeShorter = 20;
constexpr float kTreeBottom = 20;
constexpr float kPanelNarrower = 210;
constexpr float kPanelShorter = 26;

// Built anew for each use but with the same two store keys, so what onReply saves is what loadData
// reads on a later entry.
VersionedCache goldCache()
{
    return VersionedCache(AppContext::get().store(), gameSys().KEY_GOLDMARKET_CACHE,
                          gameSys().KEY_GOLDMARKET_CACHE_TEXT);
}

std::shared_ptr<engine::Label> entryTitle(const std::string& text, engine::Color3B color)
{
    auto label = display::newLabel(Json(text), 24);
    label->setColor(color);
    label->enableOutline(2);
    return label;
}

}  // namespace

// A target that is not an object becomes an empty one, so the later lookups in it simply find no
// wanted category and no row to light.
GoldCoinView::GoldCoinView(engine::Size size, Json target, std::function<void()> onPurchase)
    : m_size(size), m_target(target.is_object() ? std::move(target) : Json::object()),
      m_onPurchase(std::move(onPurchase))
{
}

void GoldCoinView::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
    // The tables need a shared pointer to this view, which exists only once a shared_ptr owns it;
    // that is why they are made here and not in the constructor.
    auto self = std::static_pointer_cast<GoldCoinView>(shared_from_this());

    m_tree = engine::TableView::create(self, {kTreeWidth, m_size.height - kTreeShorter});
    m_tree->setName("categoryTable");
    m_tree->setDelegate(self);
    m_tree->setDirection(engine::ScrollView::Direction::Vertical);
    m_tree->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_tree->setPosition(0, kTreeBottom);
    addChild(m_tree, 1);

    // The panel is 210 narrower than the view, so its x works out at 210, which leaves 10 between
    // it and the 200 wide tree.
    const engine::Size panel{m_size.width - kPanelNarrower, m_size.height - kPanelShorter};
    m_panel = display::scale9DarkBg(panel);
    m_panel->setName("goodsPanel");
    m_panel->setPosition(m_size.width - panel.width, 0);
    addChild(m_panel, 1);
    m_goods = MarketGoodsList::create(*m_panel, self);
}

void GoldCoinView::onEnter()
{
    BaseCtrl::onEnter();
    loadData();
}

// Empties what the tables count, so a table that still asks gets zero cells. Dropping m_onPurchase
// here does not affect a purchase already sent, as its reply handler holds its own copy.
void GoldCoinView::freeCustomData()
{
    m_categories.clear();
    m_entries.clear();
    m_values = Json::object();
    m_rows = Json::array();
    m_waiting = false;
    m_onPurchase = nullptr;
    BaseCtrl::freeCustomData();
}

// Stored text that is empty or does not decode falls through to the request, whose reply then
// replaces it.
void GoldCoinView::loadData()
{
    const std::string text = goldCache().text();
    if (!text.empty()) {
        if (const auto cached = decodeJson(text)) {
            buildFrom(*cached);
            return;
        }
    }
    sendRequest("market_gold", &GoldCoinView::onReply);
}

// A reply that comes after the view was freed is neither stored nor shown.
void GoldCoinView::onReply(const Json& payload)
{
    if (isFreed())
        return;
    VersionedCache cache = goldCache();
    const Json& version = field(payload, "ser_ver");
    // A reply without a usable version leaves the stored version as it is, while the text is
    // replaced in either case.
    if (!isAbsent(version) && !toText(version).empty())
        cache.saveVersion(version);
    cache.saveText(payload.dump());
    buildFrom(payload);
}

// Replaces the whole catalogue, then makes a selection through selectCategory. The entries hold
// indexes into the categories, so they are rebuilt before the tree reloads. An empty catalogue
// stops before the selection.
void GoldCoinView::buildFrom(const Json& reply)
{
    m_categories.clear();
    for (const Json& item : readArray(reply, "items")) {
        Category category{toText(field(item, "id")), toText(field(item, "name")), false, {}};
        for (const Json& sub : readArray(item, "subitems"))
            category.subs.push_back({toText(field(sub, "subid")), toText(field(sub, "subname"))});
        m_categories.push_back(std::move(category));
    }
    const Json& values = field(reply, "values");
    m_values = values.is_object() ? values : Json::object();
    refreshEntries();
    if (m_tree)
        m_tree->reloadData();
    if (m_categories.empty())
        return;

    // The target may name its category and sub-category by either of two keys, and the cate_id and
    // scate_id forms win when both are there. Ids are compared as text, so a number 3 in the
    // target matches an id given as "3". Without a match the first category is chosen.
    const Json& cate = has(m_target, "cate_id") ? field(m_target, "cate_id") : field(m_target, "item_id");
    const Json& sub = has(m_target, "scate_id") ? field(m_target, "scate_id") : field(m_target, "subitem_id");
    m_wantedSub = isAbsent(sub) ? "" : toText(sub);
    size_t chosen = 0;
    if (!isAbsent(cate))
        for (size_t i = 0; i < m_categories.size(); ++i)
            if (m_categories[i].id == toText(cate)) {
                chosen = i;
                break;
            }
    selectCategory(chosen);
}

// Flattens the tree into its visible lines. With category 0 open and holding two subs, and
// category 1 closed, the entries are {0,-1}, {0,0}, {0,1}, {1,-1}.
void GoldCoinView::refreshEntries()
{
    m_entries.clear();
    for (size_t i = 0; i < m_categories.size(); ++i) {
        m_entries.push_back({i, -1});
        if (m_categories[i].open)
            for (size_t s = 0; s < m_categories[i].subs.size(); ++s)
                m_entries.push_back({i, static_cast<int>(s)});
    }
}

// The first call opens the category and also picks a sub-category and shows its goods. Later calls
// only fold the tree and leave the goods on the right as they are until a sub-category is tapped.
void GoldCoinView::selectCategory(size_t category)
{
    if (category >= m_categories.size())
        return;
    Category& chosen = m_categories[category];
    if (!m_selectedOnce) {
        m_selectedOnce = true;
        m_lastCategory = static_cast<int>(category);
        chosen.open = true;
        refreshEntries();
        if (chosen.subs.empty()) {
            if (m_tree)
                m_tree->reloadData();
            return;                              // a category without sub-categories shows no goods
        }
        size_t sub = 0;
        // The sub-category the target asked for is taken if this category has it; otherwise index
        // 0 stands, which exists because the empty case has already returned.
        for (size_t s = 0; s < chosen.subs.size(); ++s)
            if (!m_wantedSub.empty() && chosen.subs[s].id == m_wantedSub) {
                sub = s;
                break;
            }
        m_selectedSub = chosen.subs[sub].id;
        showGoods(m_selectedSub);
        return;
    }
    // Keeps at most one category open. With 0 open, a tap on 1 closes 0 and opens 1; a second tap
    // on 1 skips this step and the toggle below closes it. The bounds check covers an index
    // remembered from an earlier, longer catalogue.
    if (m_lastCategory >= 0 && static_cast<size_t>(m_lastCategory) != category
        && static_cast<size_t>(m_lastCategory) < m_categories.size())
        m_categories[static_cast<size_t>(m_lastCategory)].open = false;
    chosen.open = !chosen.open;
    m_lastCategory = static_cast<int>(category);
    refreshEntries();
    if (m_tree)
        m_tree->reloadData();
}

// A tap on the sub-category already selected does nothing, so the goods list keeps its scroll
// position.
void GoldCoinView::selectSub(size_t category, size_t sub)
{
    if (category >= m_categories.size() || sub >= m_categories[category].subs.size())
        return;
    const std::string& id = m_categories[category].subs[sub].id;
    if (id == m_selectedSub)
        return;
    m_selectedSub = id;
    showGoods(id);
}

// Expects m_selectedSub to be set already, because the tree reload at the start redraws the
// highlight from it.
void GoldCoinView::showGoods(const std::string& subId)
{
    if (m_tree)
        m_tree->reloadData();
    const Json& rows = field(m_values, subId);
    // A sub-category with no array under its id gives an empty list instead of keeping the
    // previous rows.
    m_rows = rows.is_array() ? rows : Json::array();
    if (!m_goods)
        return;
    m_goods->reloadData();
    // Scrolling comes after the reload, when the list already has the new rows. The target is
    // kept, so this is tried again for each sub-category shown.
    if (has(m_target, "shop_id"))
        ShopRowLight::scrollToLit(*m_goods, m_rows, field(m_target, "shop_id"));
}

size_t GoldCoinView::numberOfCellsInTableView(engine::TableView& table)
{
    return &table == m_tree.get() ? m_entries.size() : m_rows.size();
}

engine::Size GoldCoinView::cellSizeForTable(engine::TableView& table, size_t /*idx*/)
{
    if (&table == m_tree.get())
        return {kTreeWidth, kEntryHeight};
    return {table.getViewSize().width, ShopRowLight::kRowHeight};
}

// Goods rows are reused through the "goods" identifier, so setData hands over the row's data and
// both button handlers each time. The handlers are bound weakly and do not keep this view alive.
std::shared_ptr<engine::TableViewCell> GoldCoinView::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    const engine::Size size = cellSizeForTable(table, idx);
    if (&table != m_tree.get()) {
        auto row = std::dynamic_pointer_cast<BaoxiangCell>(table.dequeueCell("goods"));
        if (!row)
            row = BaoxiangCell::create(size, "goods");
        UIButtonOptions faceOptions;
        faceOptions.ableBox = m_goods;
        row->setData(ShopRowLight::drawingCopy(m_rows.at(idx), field(m_target, "shop_id")), 0,
                     engine::weakly(this, [](GoldCoinView& self, UIButton& face) { self.showDetail(face); }),
                     faceOptions,
                     engine::weakly(this, [](GoldCoinView& self, UIButton& buy) { self.buyButtonClick(buy); }),
                     m_goods);
        return row;
    }
    // Tree entries are drawn afresh each time: they are few and change with every tap.
    auto cell = engine::TableViewCell::create();
    cell->setContentSize(size);
    // An index past the entries gives a blank cell of the right size.
    if (idx >= m_entries.size())
        return cell;
    const Entry& entry = m_entries[idx];
    const Category& category = m_categories[entry.category];
    const GameSys& sys = gameSys();
    if (entry.sub < 0) {
        auto marker = engine::Sprite::create(category.open ? "uiHome/table_1.png" : "uiHome/table_0.png");
        marker->setName(category.open ? "openMarker" : "closedMarker");
        marker->setPosition(size.width / 2, size.height / 2);
        cell->addChild(marker, 0);
        auto title = entryTitle(category.title, category.open ? sys.yellowColor : sys.whiteColor);
        title->setName("entryTitle");
        title->setPosition(size.width / 2, size.height / 2);
        cell->addChild(title, 1);
        return cell;
    }
    const SubCategory& sub = category.subs[static_cast<size_t>(entry.sub)];
    // The highlight goes by id, the same id showGoods uses as the key into the values.
    const bool selected = sub.id == m_selectedSub;
    auto line = engine::Sprite::create("uiHome/line_gold.png");
    line->setPosition(size.width / 2, 2);
    cell->addChild(line, 0);
    if (selected) {
        auto light = engine::Sprite::create("uiHome/team_sub_title_bug.png");
        light->setName("selectedLight");
        light->setPosition(size.width / 2, size.height / 2);
        cell->addChild(light, 0);
    }
    auto title = entryTitle(sub.title, selected ? sys.yellowColor : sys.whiteColor);
    title->setName("entryTitle");
    title->setPosition(size.width / 2, size.height / 2);
    cell->addChild(title, 1);
    return cell;
}

void GoldCoinView::tableCellTouched(engine::TableView& table, engine::TableViewCell& cell)
{
    if (&table != m_tree.get() || cell.getIdx() >= m_entries.size())
        return;
    // Taken as a copy because selectCategory rebuilds m_entries, which would leave a reference
    // dangling.
    const Entry entry = m_entries[cell.getIdx()];
    if (entry.sub < 0)
        selectCategory(entry.category);
    else
        selectSub(entry.category, static_cast<size_t>(entry.sub));
}

void GoldCoinView::showDetail(UIButton& face)
{
    if (m_goods)
        MarketGoodsList::showDetail(*m_panel, *m_goods, face);
}

// Sends one purchase at a time: m_waiting blocks further taps until the reply or the failure
// handler clears it. A row that is disabled or lacks its shop id or type sends nothing.
void GoldCoinView::buyButtonClick(UIButton& button)
{
    const Json& row = field(button.data, "cellData");
    if (m_waiting || readInt(row, "disable") == 1 || isAbsent(field(row, "shop_id")) || isAbsent(field(row, "type")))
        return;
    m_waiting = true;
    // A weak pointer is checked inside the handler, and not wrapped around all of it, because the
    // purchase must be reported even when this view is gone. Only the flag needs the view.
    std::weak_ptr<GoldCoinView> weak = std::static_pointer_cast<GoldCoinView>(shared_from_this());
    ShopBuy::send(
        ShopBuy::frameOf(*this), ShopBuyFrom::GoldMarket, row,
        [weak, onPurchase = m_onPurchase](const Json&) {
            if (onPurchase)
                onPurchase();   // counted for the frame also when this tab has been left
            if (auto self = weak.lock(); self && !self->isFreed())
                self->m_waiting = false;
        },
        engine::weakly(this, [](GoldCoinView& self, const Json&) { self.m_waiting = false; }));
}

/*
 * Lays out one long scroll page from a draw ranking record and builds it anew after a draw. init
 * makes the dimmed content node once; initCtor empties it, adds head, background and scroll view,
 * and passes the record to refreshData, which measures the parts of varying height before it
 * places anything. updateInfo and showList fill the parts that depend on the remaining free draws
 * and the chosen list, using nodes that refreshData made. drawTen sends the request, and onDraw
 * merges the answer into m_record and goes back to initCtor.
 */
#include "app/shops/offers/PayActivityCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/shops/exchange/DimmedContent.h"
#include "app/widgets/face/BigFace.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/rank/ArenaRankCell.h"
#include "data/JsonRead.h"
#include "engine/clip/ScissorClip.h"
#include "engine/label/Label.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/ScrollView.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr uint8_t kDimAlpha = 180;
constexpr float kShorter = 80;                  // the default size: the screen less this high
constexpr float kRaise = 40;
// This height also fixes the gap above the lists: the button is 380 down and the bar 200 below it,
// at 580, so the bar's position is 40 above the list frame. A change to one of the three moves
// them apart.
constexpr float kFixedHeight = 620;             // the part of the scroll content above the lists
constexpr float kListPadding = 40;
constexpr float kNameX = 170;
constexpr float kNameDrop = 90;
constexpr float kNameWidth = 60;
// The name starts 90 below the top and the text's frame 350 - 30 = 320 below it. The 230 between
// them hold five whole lines of 40, so a change to those drops changes this count too.
constexpr size_t kNameLines = 5;                // the name's lines of 40 above the event text's frame
constexpr float kFaceRight = 40;
constexpr float kFaceDrop = 190;
constexpr float kCountDrop = 50;
constexpr float kCountBox = 300;
constexpr float kCountInset = 10;
constexpr float kTextDrop = 350;
constexpr float kTextFrameRise = 30;
constexpr float kTextNarrower = 110;
constexpr float kTextGrowth = 60;
constexpr float kButtonDrop = 380;
constexpr float kBarBelowButton = 200;
constexpr float kFrameNarrower = 20;
constexpr float kRowsNarrower = 60;
constexpr float kBlockGap = 20;
constexpr float kGoldLineScale = 0.94f;
constexpr size_t kShownAwards = 5;
constexpr const char* kBox = "uiHome/tip_fight_bg.png";

std::shared_ptr<engine::NineSliceSprite> boxFrame(engine::Size size)
{
    return display::scale9Sprite(kBox, {0, 0, 76, 76}, {30, 30, 16, 16}, size);
}

std::shared_ptr<engine::Label> nameStyleLabel(const Json& text)
{
    auto label = display::newNickNameLabel(text, static_cast<float>(gameSys().fontSize24));
    label->setColor(gameSys().yellowColor);
    return label;
}

}  // namespace

PayActivityCtrl::PayActivityCtrl(std::optional<engine::Size> size, Json record)
{
    const engine::Size screen = display::size();
    // An explicit size is used as it is; the 80 comes off only when no size was given.
    m_size = size.value_or(engine::Size{screen.width, screen.height - kShorter});
    m_record = DrawRankingRecord(std::move(record));
}

void PayActivityCtrl::freeCustomData()
{
    gameState().modules().replace("CopyDetailCtrl");
    BaseCtrl::freeCustomData();
}

void PayActivityCtrl::init()
{
    BaseCtrl::init();
    // The dimmed content is added once and outlives the rebuilds; initCtor replaces what is inside
    // it.
    m_content = DimmedContent::add(*this, m_size, kDimAlpha, kRaise);
    initCtor();
}

void PayActivityCtrl::initCtor()
{
    // Clearing the content first lets this method run again for each accepted draw without
    // stacking a second page on the first.
    m_content->removeAllChildren();
    // These pointers would keep the removed nodes alive. An empty m_rows also makes showList
    // return early until refreshData has made the new rows node.
    m_rows.reset();
    m_segmentBar.reset();
    const float width = m_size.width;
    // The page's area is what the head leaves: a content 1000 high gives 1000 - 82 = 918 for the
    // background, the scroll view and the frame.
    const float below = m_size.height - kTitleHeight;

    display::addNewCommonHead(m_content.get(), Json(langCN("langCN1001110")),
                              [](engine::MenuItem&) { AppContext::get().frame().dismissModelViewCtrl(); });
    // The background is scaled to the width alone, so its height may go past the area; the clip
    // cuts it there and keeps it 2 inside the frame's edges.
    auto clip = engine::ScissorClip::create({2, 2, width - 4, below - 4});
    m_content->addChild(clip, 0);
    auto background = engine::Sprite::create("register/register_bg.png");
    // A picture without a width keeps its own scale, as the division below would otherwise be by
    // zero.
    if (const float pictureWidth = background->getContentSize().width; pictureWidth > 0)
        background->setScale(width / pictureWidth);
    background->setPosition(width / 2, below / 2);
    clip->addChild(background);

    m_scroll = engine::ScrollView::create({width, below});
    m_scroll->setName("pageScroll");
    m_scroll->setDirection(engine::ScrollView::Direction::Vertical);
    m_content->addChild(m_scroll, 1);
    auto frame = display::scale9Sprite("uiHome/list_bg_2.png", {0, 0, 53, 53}, {17, 17, 18, 18}, {width, below});
    frame->setName("listFrame");
    m_content->addChild(frame, 2);

    refreshData(m_record.data());
}

std::shared_ptr<engine::Node> PayActivityCtrl::getActivityIntroductiontNode(const Json& text) const
{
    auto label = display::newLabel(text, 26);
    // The width is fixed and the height left open, so a long text wraps and grows downwards. The
    // size must be read after this call, since the box is measured from the wrapped text.
    label->setDimensions({m_size.width - kTextNarrower, 0});
    const engine::Size textSize = label->getContentSize();
    auto box = boxFrame({textSize.width + kTextGrowth, textSize.height + kTextGrowth});
    box->setName("introduction");
    label->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
    box->addChild(label);
    return box;
}

std::shared_ptr<engine::Node> PayActivityCtrl::getActivityRankNode(const Json& awards, int kind) const
{
    // The rows are 60 narrower than the page, the width that the ranking rows in showList use as
    // well.
    const float width = m_size.width - kRowsNarrower;
    std::vector<TitleValueRow> rows;
    const Json& list = awards.is_array() ? awards : Json::array();
    // At most five awards are shown and the rest are passed over. Awards that are not an array
    // give no rows, and the block keeps its heading.
    for (size_t i = 0; i < std::min(list.size(), kShownAwards); ++i)
        rows.push_back({"", readString(list[i], "content"), std::nullopt, gameSys().WhiteColor});
    auto text = display::newNodeText(rows, width);
    // Kind 1 takes the server's heading and every other value the all-server one; the node name
    // below follows the same test.
    auto heading = nameStyleLabel(Json(langCN(kind == 1 ? "langCN1001111" : "langCN1001112")));
    heading->setAnchorPoint({0, 1});
    const float headingHeight = heading->getContentSize().height;
    const float textHeight = text->getContentSize().height;
    auto block = engine::Node::create<engine::Node>();
    block->setName(kind == 1 ? "serverAwards" : "allServerAwards");
    // The height is the sum of both parts, with the heading hung from the top and the text
    // standing on the bottom. refreshData reads this height for the page and hangs the block by
    // its top centre.
    block->setContentSize({width, headingHeight + textHeight});
    block->setAnchorPoint({0.5f, 1});
    heading->setPosition(0, headingHeight + textHeight);
    block->addChild(heading);
    text->setPosition(0, 0);
    block->addChild(text);
    return block;
}

// Builds the scroll content in two passes. Positions count down from the top while y grows
// upwards, so the total height has to be known first; the introduction and both award blocks are
// therefore made and measured ahead of the rest.
void PayActivityCtrl::refreshData(const Json& record)
{
    auto* page = m_scroll->getContainer();
    page->removeAllChildren();
    const float width = m_size.width;
    const size_t entries = readArray(record, "top").size();

    auto introduction = getActivityIntroductiontNode(field(record, "act_desc"));
    auto serverBlock = getActivityRankNode(field(record, "top_award"), 1);
    auto allBlock = getActivityRankNode(field(record, "all_top_award"), 2);
    const float textFrame = introduction->getContentSize().height;
    // Ten entries give 180 * 10 + 40 = 1840. With a text frame of 100 and award blocks of 300 the
    // page is 620 + 1840 + 100 + 300 = 2860 high, and the list frame's top is at 2860 - 720 =
    // 2140.
    const float listHeight = kRowHeight * static_cast<float>(entries) + kListPadding;
    const float blocks = serverBlock->getContentSize().height + allBlock->getContentSize().height;
    const float height = kFixedHeight + listHeight + textFrame + blocks;
    m_scroll->setContainerSize({width, height});
    auto top = [height](float drop) { return height - drop; };

    const Json& card = field(record, "act_face");
    auto name = display::newOutlinedLabel(Json(""), 36, gameSys().yellowColor, 3, gameSys().fontBold);
    name->setName("cardName");
    name->setDimensions({kNameWidth, 0});
    display::setTextInLines(*name, display::nameText(field(card, "name")), kNameLines);
    name->setAnchorPoint({0, 1});
    name->setPosition(kNameX, top(kNameDrop));
    page->addChild(name, 2);
    auto face = display::createBigFace(card, true);
    face->setName("cardArt");
    face->setPosition(width / 2 + kFaceRight, top(kFaceDrop));
    page->addChild(face, 1);

    m_drawCount = nameStyleLabel(Json(""));
    m_drawCount->setName("drawCount");
    // The label is centred in a 300 wide strip that ends 10 before the right edge: on a page 750
    // wide, x = 750 - 10 - 150 = 590.
    m_drawCount->setPosition(width - kCountInset - kCountBox / 2, top(kCountDrop));
    page->addChild(m_drawCount, 2);

    introduction->setAnchorPoint({0.5f, 1});
    introduction->setPosition(width / 2, top(kTextDrop - kTextFrameRise));
    page->addChild(introduction, 1);

    m_drawButton = UIButton::newButton("uishop/button_get_10.png", [this](UIButton&) { drawTen(); });
    m_drawButton->setName("drawTen");
    const float buttonHeight = m_drawButton->getContentSize().height;
    // The text frame's height is added to the drop, so a longer event text pushes the button, and
    // with it the bar and the lists, further down.
    const float buttonY = top(kButtonDrop + textFrame);
    m_drawButton->setPosition(width / 2, buttonY);
    page->addChild(m_drawButton, 2);

    m_freeLine = nameStyleLabel(Json(""));
    m_freeLine->setName("freeLine");
    m_freeLine->setPosition(width / 2, buttonY - buttonHeight);
    page->addChild(m_freeLine, 2);
    m_priceLine = engine::Node::create<engine::Node>();
    m_priceLine->setName("priceLine");
    // The price stands in the same place as the free line, which works because updateInfo shows
    // one of the two and hides the other.
    m_priceLine->setPosition(width / 2, buttonY - buttonHeight);
    page->addChild(m_priceLine, 2);

    const float barY = buttonY - kBarBelowButton;
    const float frameTop = top(kFixedHeight + textFrame);
    auto listFrame = boxFrame({width - kFrameNarrower, listHeight});
    listFrame->setName("rankFrame");
    listFrame->setAnchorPoint({0.5f, 1});
    listFrame->setPosition(width / 2, frameTop);
    page->addChild(listFrame, 0);
    // Half of the list padding goes above the rows and the other half stays below them, 20 each.
    m_rowsTop = frameTop - kListPadding / 2;
    // The rows node has to exist before the bar is made, because the bar's callback is showList
    // and that does nothing without it.
    m_rows = engine::Node::create<engine::Node>();
    m_rows->setName("rankRows");
    m_rows->setPosition(kRowsNarrower / 2, m_rowsTop);
    page->addChild(m_rows, 1);

    display::SegmentBarOptions bar;
    bar.showBg = false;
    bar.kerning = -2;
    m_segmentBar = display::newSegementBar({Json(langCN("langCN1001113")), Json(langCN("langCN1001114"))},
                                           [this](int item) { showList(item); }, bar);
    m_segmentBar->setName("listBar");
    m_segmentBar->setPosition(kFrameNarrower / 2, barY);
    page->addChild(m_segmentBar, 2);

    const float blocksTop = frameTop - listHeight;
    serverBlock->setPosition(width / 2, blocksTop);
    page->addChild(serverBlock, 1);
    // The second block hangs 20 below the end of the first, and the gold line is drawn on its top
    // edge as the divider.
    const float allTop = blocksTop - serverBlock->getContentSize().height - kBlockGap;
    auto gold = engine::Sprite::create("uiHome/line_gold.png");
    gold->setScale(kGoldLineScale);
    gold->setPosition(width / 2, allTop);
    page->addChild(gold, 1);
    allBlock->setPosition(width / 2, allTop);
    page->addChild(allBlock, 1);
    auto blocksFrame = boxFrame({width - kFrameNarrower, blocks + kListPadding});
    blocksFrame->setName("awardFrame");
    blocksFrame->setAnchorPoint({0.5f, 1});
    blocksFrame->setPosition(width / 2, blocksTop + kListPadding / 2);
    page->addChild(blocksFrame, 0);

    // This comes after the free line, the price line and the count label are made, as updateInfo
    // writes to all three without checking them.
    updateInfo(field(record, "today_free_nums"), field(record, "my_luckly_nums"), field(record, "need_vmoney_3"));
    // The offset depends on the container's size, so it is set once that is known. As each
    // accepted draw runs through here, the page goes back to its top after a draw.
    m_scroll->setContentOffset(m_scroll->minContainerOffset());   // from its top
}

void PayActivityCtrl::showList(int item)
{
    if (!m_rows)
        return;
    m_shownList = item;
    m_rows->removeAllChildren();
    // Item 2 is the all-server list; any other number shows the server's own. A list that is not
    // an array leaves the rows empty, though the choice is still kept in m_shownList.
    const Json& list = item == 2 ? m_record.allTop() : m_record.top();
    if (!list.is_array())
        return;
    const float width = m_size.width - kRowsNarrower;
    for (size_t i = 0; i < list.size(); ++i) {
        auto row = engine::Node::create<ArenaRankCell>(engine::Size{width, kRowHeight}, m_scroll,
                                                       RankRowCell::Tapped{}, 4);
        row->setData(i, list[i], 4);
        // The node stands at the top edge of the first row and rows go down from it: the first is
        // at -180, the second at -360.
        row->setPosition(0, -kRowHeight * static_cast<float>(i + 1));   // the first entry on top
        m_rows->addChild(row);
    }
}

// Shows either the free draws or the price. Two free draws give the free line with a 2 in it and
// hide the price; none, or a negative number, hides the free line and builds the price.
void PayActivityCtrl::updateInfo(const Json& freeDraws, const Json& myDraws, const Json& price)
{
    const int free = toInt(freeDraws);
    const bool showFree = free > 0;
    m_freeLine->setVisible(showFree);
    m_priceLine->setVisible(!showFree);
    if (showFree)
        m_freeLine->setString(display::subStitute(Json(langCN("langCN1001115")), free));
    // The old price goes first, so repeated calls do not pile up lines. While free draws are left
    // m_priceText stays empty, and priceText() then returns null.
    m_priceLine->removeAllChildren();
    m_priceText.reset();
    if (!showFree) {
        IconTextOptions look;
        look.fontSize = 26;
        look.color = gameSys().greenColor;
        look.enableOutline = true;
        // A null price is written as 0, so the line reads x0 and not an empty amount.
        auto line = display::iconText(display::moneyIcon(3),
                                      Json(" x" + display::valueText(price.is_null() ? Json(0) : price)), look);
        m_priceText = line->textLabel;
        m_priceLine->addChild(line);
    }
    m_drawCount->setString(langCN("langCN1001116") + display::valueText(myDraws));
}

void PayActivityCtrl::drawTen()
{
    sendRequest("shopluckly_card", &PayActivityCtrl::onDraw, Json{{"gold_from", 2}, {"type", 2}});
}

void PayActivityCtrl::onDraw(const Json& payload)
{
    // The answer can arrive after the page was freed, so that is tested before the record is
    // touched. If takeDraw turns the answer down, the page stays as it is.
    if (isFreed() || !m_record.takeDraw(payload))
        return;
    // The rebuild replaces the button, labels and rows, so pointers taken from the getters before
    // a draw must be fetched again.
    initCtor();
}

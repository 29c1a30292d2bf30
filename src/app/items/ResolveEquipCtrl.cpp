/*
 * Runs a four-tab screen where the player fills slots with items, previews what giving them up
 * would return, and confirms. Picks live in one map keyed by kind code, and showTab redraws the
 * buttons, background and slots from it. A slot tap or the auto-add button asks the server for
 * candidates or a ready list, and the outcome replaces the picks of its kind. Submitting requests
 * a preview, whose reply opens a dialog; confirming there resends the same parameters with preview
 * off, then drops the picks and closes the dialog. Replies can arrive after the screen is freed,
 * so their handlers check isFreed first.
 */
#include "app/items/ResolveEquipCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/request/ServerApi.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/items/ResolveAwardCtrl.h"
#include "app/widgets/team/TeamLayout.h"
#include "app/widgets/card/selectCardCtrl.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/head/HeadView1.h"
#include "data/JsonRead.h"
#include "engine/actions/MoveTo.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>
#include <array>

namespace {

// One tab of the bar: its caption, kind code and background number.
struct TabRow {
    // A langCN key, looked up when init builds the bar.
    const char* caption;
    // Also the key under which the tab's picks are stored.
    int kind;
    int background;
};
// Tab n reads row n - 1, so this order is the order on the bar. Kinds 1 and 3 dismantle, 4 and 5
// rebirth. The row count must match kTabs, because rowOf clamps to kTabs before it indexes.
constexpr std::array kTabRows{
    TabRow{"langCN1001298", 1, 1},
    TabRow{"langCN1001299", 3, 3},
    TabRow{"langCN1001300", 4, 1},
    TabRow{"langCN1001301", 5, 3},
};

constexpr engine::Size kBackground{375, 667};     // drawn at scale 2
constexpr engine::Size kCentreArt{250, 300};      // drawn at scale 2
constexpr float kArtScale = 2;
constexpr float kCentreDrop = 30;
constexpr float kTabBarDrop = 10;                 // below the top bar
constexpr float kSlideTime = 0.5f;
constexpr float kSlotInset = 30;
constexpr float kSlotSide = 120;
constexpr float kSlotEdge = 10;
constexpr engine::Vec2 kCloseInset{14, 20};       // from the face's left edge and top
constexpr float kAutoAddX = 120;
constexpr float kSplitLeft = 50;
constexpr float kMarketRight = 100;
constexpr float kBottomLess = 20;
constexpr engine::Vec2 kCostCaption{-50, 80};     // from the rebirth button
constexpr engine::Vec2 kCostValue{6, 63};         // from the caption
constexpr float kHintBottom = 200;
constexpr float kHintNarrower = 100;
// Face data drawn for a place without a pick; the slot button's own data is null there.
const Json kEmptySlot{{"ico", 10}, {"type", 100}};

// A tab out of range falls on the nearest row: 0 gives the first, 9 the fourth.
const TabRow& rowOf(int tab)
{
    return kTabRows[static_cast<size_t>(std::clamp(tab, 1, ResolveEquipCtrl::kTabs) - 1)];
}

// The centre art of a kind: 1, 3, or 4 for both rebirth kinds.
int centreArt(int kind)
{
    return ResolveEquipCtrl::isRebirth(kind) ? 4 : kind;
}

}  // namespace

ResolveEquipCtrl::ResolveEquipCtrl(engine::Size size, Json args) : m_size(size), m_args(std::move(args))
{
    isHeadVisible = false;
}

// Can be null when no screen holds the mark, so init tests the result.
std::shared_ptr<ResolveEquipCtrl> ResolveEquipCtrl::live()
{
    return AppContext::get().live().get<ResolveEquipCtrl>();
}

// An index of 9 becomes 4 and 0 becomes 1, so the bar starts on a tab that exists.
int ResolveEquipCtrl::startTab(const Json& args)
{
    const Json& index = field(args, "index");
    if (isAbsent(index))
        return 1;
    return std::clamp(readInt(args, "index", 1), 1, kTabs);
}

int ResolveEquipCtrl::kindOf(int tab)
{
    return rowOf(tab).kind;
}

// The request path tells dismantle from rebirth, so the type names just the family of items: kinds
// 1 and 4 both send 1, kinds 3 and 5 both send 3.
int ResolveEquipCtrl::requestType(int kind)
{
    if (kind == 4)
        return 1;
    if (kind == 5)
        return 3;
    return kind;
}

// Dismantling sends all bids joined by commas: kind 3 with bids 12 and 15 gives type 3 and
// choose_list "12,15". Rebirth takes one item, so kind 5 with bid 12 gives type 3 and bid 12.
// Without picks, choose_list is an empty string and a rebirth has no bid key.
Json ResolveEquipCtrl::submitParams(int kind, const Json& picks)
{
    Json params{{"preview", 1}, {"type", requestType(kind)}};
    // Picks that are not an array count as none. The conditional yields a temporary, which the
    // reference keeps alive to the end of the function.
    const Json& list = picks.is_array() ? picks : Json::array();
    if (isRebirth(kind)) {
        if (!list.empty())
            params["bid"] = field(list[0], "bid");
        return params;
    }
    std::string joined;
    for (const Json& pick : list) {
        if (!joined.empty())
            joined += ",";
        joined += display::valueText(field(pick, "bid"));
    }
    params["choose_list"] = joined;
    return params;
}

const Json& ResolveEquipCtrl::picksOf(int kind) const
{
    // Static, so that the returned reference stays valid after the call. A reference to stored
    // picks shows later changes made by setPicks, so copy it before editing.
    static const Json kNone = Json::array();
    const auto found = m_currentSelectedTab.find(kind);
    return found == m_currentSelectedTab.end() ? kNone : found->second;
}

void ResolveEquipCtrl::setPicks(int kind, Json picks)
{
    // Anything but an array is stored as an empty one, so picksOf can promise its callers an
    // array.
    m_currentSelectedTab[kind] = picks.is_array() ? std::move(picks) : Json::array();
}

void ResolveEquipCtrl::init()
{
    BaseCtrl::init();
    // Must be read before the hold below, which makes this screen the live one. The weak pointer
    // does not keep the lower screen alive.
    if (auto below = live(); below && !below->isFreed())
        m_below = below;
    AppContext::get().live().hold(std::static_pointer_cast<ResolveEquipCtrl>(shared_from_this()));
    setName("ResolveEquipCtrl");
    setContentSize(m_size);
    const GameSys& sys = gameSys();

    m_topBar = BaseCtrl::create<HeadView1>(weak_from_this());
    m_topBar->setName("topBar");
    m_topBar->setPosition(m_size.width / 2, m_size.height + HeadView1::kSize.height / 2);   // placed by its centre
    // The bar starts wholly above the top edge and slides down by its own height, ending flush
    // with the top.
    m_topBar->runAction(
        engine::MoveTo::create(kSlideTime, {m_size.width / 2, m_size.height - HeadView1::kSize.height / 2}));
    addChild(m_topBar, 5);

    CaptionOptions caption;
    caption.label = langCN("langCN1001303");
    m_autoAddButton = display::createLabelButton(sys.btnBigLongYellow, caption, [this](UIButton&) { autoAdd(); });
    m_autoAddButton->setName("autoAddButton");
    addChild(m_autoAddButton, 3);
    caption = {};
    caption.label = langCN("langCN1001311");
    // This button and the rebirth button share submit, which picks the request path from the
    // current kind.
    m_splitButton = display::createLabelButton(sys.btnBigLongRed, caption, [this](UIButton&) { submit(); });
    m_splitButton->setName("splitButton");
    addChild(m_splitButton, 3);
    caption = {};
    caption.label = langCN("langCN1001304");
    m_rebirthButton = display::createLabelButton(sys.btnMidRed, caption, [this](UIButton&) { submit(); });
    m_rebirthButton->setName("rebirthButton");
    addChild(m_rebirthButton, 3);
    // showTab never touches this button, so it stands on each of the four tabs.
    m_marketButton = UIButton::newButton("chImage/btn_gomarket.png", [this](UIButton&) { goMarket(); }, {},
                                         {120, 120});
    m_marketButton->setName("marketButton");
    addChild(m_marketButton, 3);

    m_costCaption = display::newOutlinedLabel(langCN("langCN1001145"), 24, sys.yellowColor, 2, sys.fontBold);
    m_costCaption->setName("costCaption");
    m_costCaption->setLetterSpacing(-3);
    m_costCaption->enableShadow();
    addChild(m_costCaption, 3);
    m_costNode = display::newMoney1Node(0, 5, 23, 3, sys.yellowColor);
    m_costNode->setName("costNode");
    addChild(m_costNode, 3);

    // Built for the rebirth tabs, but no tab shows it.
    m_hintLabel = display::newLabel(langCN("langCN1001143"), 22);
    m_hintLabel->setName("hintLabel");
    m_hintLabel->setColor(sys.yellowColor);
    m_hintLabel->setDimensions({m_size.width - kHintNarrower, 0});
    m_hintLabel->setPosition(m_size.width / 2, kHintBottom);
    m_hintLabel->setVisible(false);
    addChild(m_hintLabel, 3);

    // The bar shows the starting tab at once, so it comes last.
    std::vector<Json> titles;
    for (const TabRow& row : kTabRows)
        titles.emplace_back(langCN(row.caption));
    display::SegmentBarOptions bar;
    bar.kerning = -3;
    bar.index = startTab(m_args);
    // Building the bar runs showTab, which uses the buttons, the cost line and the hint without
    // null checks; they must exist by now.
    m_tabBar = display::newSegementBar(titles, [this](int tab) { showTab(tab); }, bar);
    m_tabBar->setName("tabBar");
    const engine::Size barSize = m_tabBar->getContentSize();
    // The sums give the bar's lower left corner: centred across, with its top edge kTabBarDrop
    // below the top bar.
    m_tabBar->setPosition(m_size.width / 2 - barSize.width / 2,
                          m_size.height - HeadView1::kSize.height - kTabBarDrop - barSize.height);
    addChild(m_tabBar, 4);
}

void ResolveEquipCtrl::freeCustomData()
{
    if (m_topBar) {
        m_topBar->freeCustomData();
        m_topBar.reset();
    }
    // Only the holder of the mark passes it on. If a lower screen is freed first, the upper one
    // keeps the mark, and on closing finds nothing usable in m_below and restores nothing.
    if (live().get() == this) {
        AppContext::get().live().forget(this);
        if (auto below = m_below.lock(); below && !below->isFreed())
            AppContext::get().live().hold(below);
    }
    m_below.reset();
    BaseCtrl::freeCustomData();
}

// Switching tabs does not touch the picks, so coming back to a tab shows them again. buildCentre
// must run before layoutBottom, which measures the new centre node.
void ResolveEquipCtrl::showTab(int tab)
{
    m_tab = std::clamp(tab, 1, kTabs);
    const bool rebirth = isRebirth(currentKind());
    m_autoAddButton->setVisible(!rebirth);
    m_splitButton->setVisible(!rebirth);
    m_rebirthButton->setVisible(rebirth);
    // No value is passed, so a cost received earlier keeps its text and reappears on either
    // rebirth tab.
    setCsMeoneyVisible(rebirth);
    if (rebirth)                                  // the rebirth tabs' hint, which stays hidden
        m_hintLabel->setString(langCN(m_tab == 3 ? "langCN1001143" : "langCN1001144"));
    setBgImage("uiHome/fj_bg_" + std::to_string(rowOf(m_tab).background) + ".png");
    buildCentre();
    layoutBottom();
}

void ResolveEquipCtrl::setBgImage(const std::string& file)
{
    // The old picture is taken out first, so that backgrounds do not pile up as tabs change.
    if (backgroundView_)
        backgroundView_->removeFromParent();
    backgroundView_.reset();
    setBackgroundImage(file, false, -1, engine::Vec2{m_size.width / 2, m_size.height / 2});
    // A sprite that reports no width gets the nominal 375 by 667, which the scale of 2 below draws
    // at 750 by 1334.
    if (auto* sprite = dynamic_cast<engine::Sprite*>(backgroundView_.get());
        sprite && sprite->getContentSize().width <= 0)
        sprite->setContentSize(kBackground);
    backgroundView_->setScale(kArtScale);
}

void ResolveEquipCtrl::setCsMeoneyVisible(bool visible, const std::optional<Json>& value)
{
    m_costCaption->setVisible(visible);
    m_costNode->setVisible(visible);
    if (value)
        m_costNode->setString(display::valueText(*value));
}

// Throws the whole centre away and rebuilds it from the current kind's picks, so call it after
// each change to them. Slot pointers taken earlier must not be used afterwards.
void ResolveEquipCtrl::buildCentre()
{
    if (m_centre)
        m_centre->removeFromParent();
    m_slots.clear();
    const int kind = currentKind();
    m_centre = engine::Node::create<engine::Node>();
    m_centre->setName("centreNode");
    m_centre->setPosition(m_size.width / 2, m_size.height / 2 - kCentreDrop);
    if (TeamLayout::isShort(display::size()))
        m_centre->setScale(0.75f);
    addChild(m_centre, 1);

    auto art = engine::Sprite::create("fj_fz_" + std::to_string(centreArt(kind)) + ".png", kCentreArt);
    art->setName("centreArt");
    art->setScale(kArtScale);
    m_centre->addChild(art);
    // The content size leaves the sprite's scale out, so it is multiplied in here. Art of 250 by
    // 300 gives 500 by 600.
    const float w = art->getContentSize().width * kArtScale;
    const float h = art->getContentSize().height * kArtScale;
    m_centre->setContentSize({w, h});

    std::vector<engine::Vec2> places;
    if (isRebirth(kind)) {
        places = {{0, 0}};
    } else {
        const float side = w / 2 - kSlotInset;
        // Anticlockwise from the top, so picks fill top, upper left, lower left, bottom, lower
        // right, upper right. With art drawn at 500 by 600, side is 220 and the top slot sits at y
        // 290.
        places = {{0, h / 2 - kSlotEdge}, {-side, 120},  {-side, -120},
                  {0, -h / 2 + kSlotEdge}, {side, -120}, {side, 120}};
    }
    const Json& picks = picksOf(kind);
    for (size_t i = 0; i < places.size(); ++i) {
        const bool filled = i < picks.size();
        // Each slot opens the same picker; which one was tapped makes no difference.
        auto slot = display::FaceButton(filled ? picks[i] : kEmptySlot, [this](UIButton&) { slotTap(); });
        slot->setName("slot" + std::to_string(i + 1));
        slot->data = filled ? picks[i] : Json();
        slot->setPosition(places[i]);
        m_centre->addChild(slot, 1);
        m_slots.push_back(slot);
        if (!filled)
            continue;
        UIButtonOptions options;
        options.selectdSprite = engine::Sprite::create("uiHome/ico_close_1.png", {50, 50});
        // The captured index stays right because removing a pick rebuilds all slots and icons with
        // fresh indices.
        auto close = UIButton::newButton("uiHome/ico_close_0.png", [this, i](UIButton&) { removePick(i); },
                                         options, {50, 50});
        close->setName("closeIcon");
        close->setPosition(kCloseInset.x, slot->getContentSize().height - kCloseInset.y);
        slot->addChild(close, 2);
    }
}

// Centres the button row in the space under the art, then lowers it by 20. On a screen 1334 high
// with unscaled art 600 high, the centre is at 637, the art ends at 337 and the row lands at
// 148.5. The node's scale counts too, as short screens shrink it to 0.75.
void ResolveEquipCtrl::layoutBottom()
{
    const float bottom = m_centre->getPosition().y - m_centre->getContentSize().height / 2 * m_centre->getScale();
    const float y = bottom / 2 - kBottomLess;
    const float cx = m_size.width / 2;
    m_autoAddButton->setPosition(kAutoAddX, y);
    m_splitButton->setPosition(cx - kSplitLeft, y);
    m_rebirthButton->setPosition(cx, y);
    m_marketButton->setPosition(m_size.width - kMarketRight, y);
    m_costCaption->setPosition(cx + kCostCaption.x, y + kCostCaption.y);
    // Only x is measured from the caption; y is measured from the button row, as the caption's own
    // is.
    m_costNode->setPosition(m_costCaption->getPosition().x + kCostValue.x, y + kCostValue.y);
}

void ResolveEquipCtrl::removePick(size_t index)
{
    // A copy, because picksOf returns a const reference to the stored list. Later picks move up
    // one place, and an index past the end changes nothing.
    Json picks = picksOf(currentKind());
    if (index < picks.size())
        picks.erase(picks.begin() + static_cast<std::ptrdiff_t>(index));
    setPicks(currentKind(), std::move(picks));
    buildCentre();
}

void ResolveEquipCtrl::slotTap()
{
    // Fixed when the request is sent, so the reply's picker works on this kind even if the tab has
    // changed since.
    const int kind = currentKind();
    auto onReply = engine::weakly(this, [kind](ResolveEquipCtrl& self, const Json& reply) {
        if (!self.isFreed())
            self.onCandidates(kind, reply);
    });
    if (isRebirth(kind))
        sendRequest("cardrebirth", onReply, Json{{"type", requestType(kind)}});
    else
        sendRequest("card_split", onReply, Json{{"auto_add", 2}, {"type", kind}});
}

void ResolveEquipCtrl::onCandidates(int kind, const Json& reply)
{
    const Json& money = field(reply, "need_money");
    // The third tab shows the cost line even when the reply has no need_money, keeping the old
    // text; elsewhere the line is touched only if an amount came.
    if (m_tab == 3 || !isAbsent(money))
        setCsMeoneyVisible(true, isAbsent(money) ? std::nullopt : std::optional<Json>(money));
    auto picker = selectCardCtrl::create(
        engine::weakly(this, [](ResolveEquipCtrl& self, int mode, const Json& picks) {
            // The picker reports the kind it was opened for, and its picks replace that kind's
            // list rather than adding to it.
            if (!self.isFreed()) {
                self.setPicks(mode, picks);
                self.buildCentre();
            }
        }),
        kind, picksOf(kind));
    picker->setSelctedData(reply);
    AppContext::get().frame().presenModelViewCtrl(picker);
}

void ResolveEquipCtrl::autoAdd()
{
    sendRequest("card_split", &ResolveEquipCtrl::onAutoAdd, Json{{"auto_add", 1}, {"type", currentKind()}});
}

void ResolveEquipCtrl::onAutoAdd(const Json& reply)
{
    if (isFreed() || !has(reply, "type") || !has(reply, "list"))
        return;
    // Stored under the kind the reply names, not the tab on show. A reply lacking either key
    // leaves the picks as they were.
    setPicks(readInt(reply, "type"), field(reply, "list"));
    buildCentre();
}

void ResolveEquipCtrl::submit()
{
    const int kind = currentKind();
    const std::string path = isRebirth(kind) ? "cardrebirth_submit" : "card_split_submit";
    // The same path and parameters travel through the preview to the confirmation, so what is
    // confirmed is what was previewed, not a fresh reading of the picks.
    const Json params = submitParams(kind, picksOf(kind));
    sendRequest(path, engine::weakly(this, [path, params](ResolveEquipCtrl& self, const Json& payload) {
        if (!self.isFreed())
            self.onPreview(path, params, payload);
    }), params);
}

void ResolveEquipCtrl::onPreview(const std::string& path, const Json& params, const Json& payload)
{
    auto onConfirmed = [path](ResolveEquipCtrl& self, const Json& confirmed) {
        if (!self.isFreed())
            self.confirm(path, confirmed);
    };
    auto dialog = BaseCtrl::create<ResolveAwardCtrl>(payload, params, engine::weakly(this, onConfirmed));
    // Held weakly, so this screen does not keep a dialog alive that was closed by other means.
    m_dialog = dialog;
    AppContext::get().frame().presenModelViewCtrl(dialog);
}

void ResolveEquipCtrl::confirm(const std::string& path, Json params)
{
    // The one change from the previewed request: 0 asks for the real thing.
    params["preview"] = 0;
    // Captured at sending, so the reply clears the picks that were submitted even if another tab
    // is on show by then.
    const int kind = currentKind();
    sendRequest(path, engine::weakly(this, [kind](ResolveEquipCtrl& self, const Json&) {
        if (!self.isFreed()) {
            self.dropPicks(kind);
            self.closeDialog();
        }
    }), params);
}

// Does the same clean-up as a confirmed request, but only for the dismantle path; other paths are
// ignored.
void ResolveEquipCtrl::requestFinishAlertCallback(const Json& /*reply*/, const std::string& path)
{
    // The popup's button path arrives as the server wrote it, so it is compared as it stands.
    if (path != AppContext::get().serverApi()["card_split_submit"])
        return;
    dropPicks(currentKind());
    closeDialog();
}

void ResolveEquipCtrl::dropPicks(int kind)
{
    setPicks(kind, Json::array());
    // Another kind's slots are not on screen; showTab draws them afresh when their tab is chosen.
    if (kind == currentKind())
        buildCentre();
}

void ResolveEquipCtrl::closeDialog()
{
    // By identity: a reward reveal may stand above the dialog by now.
    if (auto dialog = m_dialog.lock())
        AppContext::get().frame().dismissModelViewCtrl(dialog);
    m_dialog.reset();
}

void ResolveEquipCtrl::goMarket()
{
    auto market = AppContext::get().screens().create(screen::MarketCtrl, {std::nullopt, Json{{"index", 3}}});
    AppContext::get().frame().presenModelViewCtrl(market);
}

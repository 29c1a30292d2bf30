/*
 * Runs the team screen: a row of pages, the equipment panel of the page in view, three centre
 * buttons and a grid of slot faces. When the page list settles, pageHandler turns the page into a
 * slot number and renews the panel, level line, hints and selection frame from that slot's record.
 * A team change event rebuilds the content on the same page, with startContent first and the old
 * content removed last. Taps lead to a scroll, a pushed screen or a server request. Subclasses
 * change the layout and the page handling through the virtual methods that init and the page list
 * reach.
 */
#include "app/team/TeamCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/core/state/MyCustomEvent.h"
#include "app/team/TeamActionBar.h"
#include "app/team/TeamEquipView.h"
#include "app/team/TeamHints.h"
#include "app/widgets/team/TeamLayout.h"
#include "app/team/TeamListView.h"
#include "app/team/TeamSlot.h"
#include "app/team/TeamSlotButton.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/level/ButtonLevelLine.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/NamedEventListener.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/PageView.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kLowerFrom = 14;
constexpr float kBandBottom = 30;
constexpr float kGridLeft = 146.6f;               // 0.8 x 118 x 1.5 + 5, left of the middle
constexpr float kGridColumn = 97.4f;              // 0.8 x 118 + 3
constexpr float kGridRow = 99.4f;                 // 0.8 x 118 + 5
constexpr float kGridTop = 68;
constexpr float kGridFace = 94;
constexpr float kSideButtonInset = 80;

void resetGuide()
{
    AppContext::get().frame().resetGuideState();
}

}  // namespace

TeamCtrl::TeamCtrl(engine::Size size, const Json& page) : m_pageToShow(startPage(page)), m_size(size) {}

int TeamCtrl::startPage(const Json& page)
{
    // No page given means the first one. 0 to 7 are kept and anything outside falls to 1: 7 stays
    // 7, while 9 and -2 both give 1.
    if (isAbsent(page))
        return 0;
    const int value = toInt(page);
    return value < 0 || value > 7 ? 1 : value;
}

void TeamCtrl::init()
{
    BaseCtrl::init();
    setContentSize(m_size);
    setBackgroundView(engine::Vec2{m_size.width / 2, m_size.height / 2}, 4);
    // The centre buttons' static handlers find the screen through live(), so it is held before
    // they are built.
    AppContext::get().live().hold(std::static_pointer_cast<TeamCtrl>(shared_from_this()));
    // Short and tall are the window's, as the tutorial measures them and the panel scales its bars.
    auto* runtime = engine::Runtime::instance();
    // m_short and m_contentHeight must be settled before buildContent, which lays out from both. A
    // tall window gives up the head's height; a short one has no head and keeps it all.
    m_short = TeamLayout::isShort(runtime ? runtime->getVisibleSize() : m_size);
    m_contentHeight = m_size.height;
    if (!m_short) {
        // Below the content, so that an open bar's top bar shows over it.
        const display::CommonHead head = display::addCommonHead(this, langCN("langCN1001180"), {},
                                                                engine::Vec2{m_size.width / 2, m_size.height}, false,
                                                                0, 1);
        m_contentHeight = m_size.height - head.size.height;
    }
    buildContent();
    // Registered after the build, so a rebuild finds standing content to replace. The isFreed test
    // drops an event that arrives after the screen was given up.
    if (runtime)
        m_teamListener = runtime->getEventDispatcher().addCustomEventListener(
            NEED_UPDATE_TEAM,
            engine::weakly(this, [](TeamCtrl& self, const engine::NamedEvent&) {
                if (!self.isFreed())
                    self.rebuildOnPageInView();
            }));
    // A static function, so the frame is handed no pointer to this screen; it acts on whichever
    // screen is live at the call and does nothing when there is none.
    AppContext::get().frame().setTeamCentreButtonHandler(&TeamCtrl::controllerButtonSelectedIndex);
    // Sent last, because the reply refreshes the panel and the faces.
    startRequestTeam();
}

void TeamCtrl::rebuildOnPageInView()
{
    // Read before buildContent, which throws the old page list away.
    m_pageToShow = pageView ? pageView->getCurPageIndex() : 0;
    buildContent();
}

void TeamCtrl::freeCustomData()
{
    // The listener goes first, so no team event rebuilds the screen while the rest is taken down.
    if (m_teamListener) {
        if (auto* runtime = engine::Runtime::instance())
            runtime->getEventDispatcher().removeEventListener(m_teamListener);
        m_teamListener.reset();
    }
    freePanel();
    LiveInstances& live = AppContext::get().live();
    live.forget(this);
    live.forget<TeamActionBar>();
    forgetPageList();
    // The screens opened from here start again with the next team screen.
    static constexpr const char* kOpened[]{"TeamEquipView",    "UpgradeCtrl",            "CardAdvancedCtrl",
                                           "CardDetailCtrl",   "ReplaceEquipCtrl",       "EquipDetailCtrl",
                                           "TeamPositionCtrl", "ComposeStoneDetailCtrl", "ComposeStoneCtrl",
                                           "CardRebornCtrl"};
    gameState().modules().replace(kOpened);
    BaseCtrl::freeCustomData();
}

std::shared_ptr<TeamCtrl> TeamCtrl::live()
{
    return AppContext::get().live().get<TeamCtrl>();
}

void TeamCtrl::forgetPageList()
{
    // Must run before a new TeamListView is made, as it would otherwise make the live instances
    // forget the new one.
    gameState().modules().replace("TeamListView");
    AppContext::get().live().forget<TeamListView>();
    PageView::resetValues();
}

void TeamCtrl::requestFinishAlertCallback(const Json& reply, const std::string& path)
{
    // Replies to other requests, and any that come before the list exists, are passed over.
    if (path != AppContext::get().serverApi()["cardDoActive"] || !pageView)
        return;
    const int position = readInt(reply, "position", 1);
    // The page map decides; a slot without a page falls back to position - 1, so position 3 gives
    // page 2.
    const int page = TeamListView::pageOfSlot(position);
    pageView->scrollToPage(page < 0 ? position - 1 : page, false);
}

void TeamCtrl::freePanel()
{
    // teamEquipView and equipView point at the same node, so both are reset to let it go. Without
    // a panel the call just resets null pointers, so it may be repeated.
    if (teamEquipView) {
        teamEquipView->freeCustomData();
        teamEquipView->removeFromParent();
    }
    teamEquipView.reset();
    equipView.reset();
}

// The holder of the slot's panel stands in a layer over the page area, placed and scaled
// as it is, but drawn above the centre and bottom bands: a slot's bar, which hangs down from
// its slot into the centre band, lies over the bands' buttons, as it takes every touch.
void TeamCtrl::addHolder(std::shared_ptr<engine::Node> holder)
{
    auto area = engine::Node::create<engine::Node>();
    area->setName("equipArea");
    // The page area's transform is copied once, here, so its scale must be set before this is
    // called; a later change would leave the panel behind.
    area->setContentSize(m_pageArea->getContentSize());
    area->setAnchorPoint(m_pageArea->getAnchorPoint());
    area->setPosition(m_pageArea->getPosition());
    area->setScale(m_pageArea->getScale());
    m_content->addChild(area, kHolderZ);
    m_holder = std::move(holder);
    area->addChild(m_holder, 1, kHolderTag);
}

// Common start of both buildContent versions. The caller must take the returned old content off
// the tree when the new one is complete; it is null on the first build.
std::shared_ptr<engine::Node> TeamCtrl::startContent()
{
    // The old content goes once the new one stands, so the pictures both use stay loaded.
    freePanel();
    auto oldContent = m_content;
    // The faces still hang in the old content; clearing the maps keeps lookups from finding them
    // in place of the new ones.
    m_grid.clear();
    bottomFaces.clear();
    m_content = engine::Node::create<engine::Node>();
    m_content->setName("teamContent");
    m_content->setContentSize(m_size);
    addChild(m_content, 1);

    // The page area, for the page row and, above it, the holder of the panel.
    const float W = m_size.width, areaHeight = TeamLayout::kPageAreaHeight;
    m_pageArea = engine::Node::create<engine::Node>();
    m_pageArea->setName("pageArea");
    m_pageArea->setContentSize({W, areaHeight});
    // Anchored in the middle, so scaling draws both edges in towards the centre, which the callers
    // count on when they work out the area's bottom.
    m_pageArea->setAnchorPoint({0.5f, 0.5f});
    m_pageArea->setPosition(W / 2, TeamLayout::pageAreaCentreY(m_contentHeight));
    m_content->addChild(m_pageArea, kPageZ);
    forgetPageList();
    return oldContent;
}

void TeamCtrl::buildContent()
{
    const auto oldContent = startContent();
    const float scale = m_short ? TeamLayout::kShortScale : 1.0f;
    const float W = m_size.width, areaHeight = TeamLayout::kPageAreaHeight;
    const float listHeight = m_built ? areaHeight * scale : areaHeight;
    m_built = true;
    pageView = engine::Node::create<TeamListView>(
        engine::Size{W - 30, listHeight},
        [this](int page, int kind, const PageDragInfo* info) { pageHandler(page, kind, info); });
    pageView->setAnchorPoint({0.5f, 1});
    // Hung by its top edge, 6 above the area, so a different list height moves just the lower
    // edge.
    pageView->setPosition(W / 2, areaHeight + 6);
    m_pageArea->addChild(pageView, 0);
    m_pageArea->setScale(scale);
    auto holder = engine::Node::create<engine::Node>();
    holder->setContentSize({W, areaHeight});
    addHolder(std::move(holder));

    // The centre and bottom bands.
    const float areaBottom = TeamLayout::pageAreaCentreY(m_contentHeight) - areaHeight * scale / 2;
    // The bands get what the scaled page area leaves. An area 600 high at scale 0.8, centred on y
    // 900, ends at 660; less the 14 kept at the bottom, the bands get 646.
    auto lower = engine::Node::create<engine::Node>();
    lower->setName("lowerBands");
    lower->setContentSize({W, areaBottom - kLowerFrom});
    lower->setPosition(0, kLowerFrom);
    m_content->addChild(lower, kBandsZ);
    // Midway between the top of the bottom band's height and the top of this node: 240 and 400
    // would give 320.
    buildCentreButtons(*lower, (TeamLayout::kBottomBand + lower->getContentSize().height) / 2);
    buildBottomBand(*lower);
    updateBottomCardState();
    // The bottom band's build ends by bringing the page to show into view.
    if (m_pageToShow < TeamListView::getPageCount())
        pageView->scrollToPage(m_pageToShow, false);
    if (oldContent)
        oldContent->removeFromParent();
}

std::shared_ptr<engine::Node> TeamCtrl::createLevelNode(const std::string& text)
{
    // The label is kept apart as well, and pageHandler takes a set btLevelLabel as the sign that
    // there is a level line to renew.
    auto line = ButtonLevelLine::create(text);
    btLevelLabel = line->valueLabel;
    return line;
}

void TeamCtrl::updatesjButtonLevel(const std::string& text, const std::string& bid)
{
    if (!sjbt)
        return;
    // The line is replaced, not edited; leaving the old one on the button would draw two texts
    // over each other.
    if (m_levelNode)
        m_levelNode->removeFromParent();
    m_levelNode = createLevelNode(text);
    m_levelNode->setPosition(sjbt->getContentSize().width / 2, 18);
    sjbt->addChild(m_levelNode, 3);
    setCentreHints(bid);
}

void TeamCtrl::setCentreHints(const std::string& bid)
{
    // Entry "9" is the one the grid faces read too, while an action bar reads the entry of its
    // equipment index. A mark shows when its flag is exactly 1.
    TeamHints::setBobbing(*m_hints[0], TeamHints::flag(bid, "9", "up") == 1, {sjbt->getContentSize().width - 30, 75},
                          8, 0.6f);
    TeamHints::setBobbing(*m_hints[1], TeamHints::flag(bid, "9", "evol") == 1,
                          {jjbt->getContentSize().width - 30, 75}, 8, 0.6f);
}

void TeamCtrl::buildCentreButtons(engine::Node& lower, float middle)
{
    const float W = m_size.width;
    const float offset = kCentreButtonWidth + 32;
    struct Row {
        int tag;
        float x;
        int style;
        const char* caption;
    };
    // The tag is the index that controllerButtonSelectedIndex and openCentreScreen work by: 1
    // level-up, 2 advance, 3 replace. The caption of the first is raised by 20 to leave room for
    // the level line under it.
    const Row rows[]{{1, W / 2 - offset, gameSys().btnBigLongYellow, "langCN1001187"},
                     {2, W / 2, gameSys().btnBigLongYellow, "langCN1001038"},
                     {3, W / 2 + offset, gameSys().btnBigLongRed, "langCN1001325"}};
    for (const Row& row : rows) {
        CaptionOptions caption;
        caption.label = langCN(row.caption);
        if (row.tag == 1)
            caption.offset = engine::Vec2{0, 20};
        auto button = display::createLabelButton(row.style, caption, &TeamCtrl::controllerButtonClick);
        button->setTag(row.tag);
        button->setName("centreButton" + std::to_string(row.tag));
        button->setPosition(row.x, middle);
        button->setNextResponse(true);   // drawn over the page list, whose card art must not take the tap too
        lower.addChild(button, 1);
        if (row.tag == 1)
            sjbt = button;
        else if (row.tag == 2)
            jjbt = button;
        else
            m_replace = button;
    }
    const char* pictures[2]{"uiHome/icon_uplevel.png", "uiHome/icon_uplevel_1.png"};
    // Hint i belongs to the button with tag i + 1, which centreHint and setCentreHints rely on.
    UIButton* owners[2]{sjbt.get(), jjbt.get()};
    for (int i = 0; i < 2; ++i) {
        m_hints[i] = engine::Sprite::create(pictures[i]);
        m_hints[i]->setName("hint");
        m_hints[i]->setPosition(owners[i]->getContentSize().width - 30, owners[i]->getContentSize().height - 10);
        owners[i]->addChild(m_hints[i], 4);
    }
    m_levelNode.reset();
    // A first text from page 0; pageHandler puts in that of the page in view.
    const Json& first = TeamSlot::slot(TeamListView::slotOfPage(0));
    m_levelNode = createLevelNode(TeamSlot::levelText(first));
    m_levelNode->setPosition(sjbt->getContentSize().width / 2, 18);
    sjbt->addChild(m_levelNode, 3);
}

void TeamCtrl::buildBottomBand(engine::Node& lower)
{
    const float W = m_size.width;
    auto band = engine::Node::create<engine::Node>();
    band->setName("bottomBand");
    band->setContentSize({W, TeamLayout::kBottomBand});
    band->setPosition(0, kBandBottom);
    lower.addChild(band, 2);
    const float bandTop = TeamLayout::kBottomBand, mid = TeamLayout::kBottomBand / 2;

    auto picture = engine::Sprite::create("uiHome/team_sub_bg.png", {W, TeamLayout::kBottomBand});
    picture->setPosition(W / 2, mid);
    band->addChild(picture, 0);
    auto gold = engine::Sprite::create("uiHome/line_gold.png");
    gold->setPosition(W / 2, bandTop);
    band->addChild(gold, 2);
    auto dark = display::scale9DarkBg({460, picture->getContentSize().height - 16});
    // Placed by its lower left corner, so 230, half of its width of 460, centres it.
    dark->setPosition(W / 2 - 230, mid - dark->getContentSize().height / 2);
    band->addChild(dark, 1);

    UIButtonOptions swallow;
    swallow.swallowTouches = true;
    CaptionOptions equipCaption;
    equipCaption.label = langCN("langCN1001310");
    m_equipAll = display::createBgNodeWithLabelButton(
                     "uiHome/button_team_equip.png", equipCaption,
                     [this](UIButton&) {
                         if (onSupportPage())
                             return;
                         // The slot is looked up at the tap, as the page in view changes after the
                         // button is built.
                         const Json& slot = TeamSlot::slot(TeamListView::slotOfPage(pageView->getCurPageIndex()));
                         sendRequest("do_active_equip", [](const Json&) {},
                                     Json{{"position", readString(slot, "position")}});
                     },
                     true, swallow)
                     .first;
    m_equipAll->setTag(2);
    m_equipAll->setName("equipAllButton");
    m_equipAll->setPosition(W - kSideButtonInset, mid);
    band->addChild(m_equipAll, 3);
    CaptionOptions formationCaption;
    formationCaption.label = langCN("langCN1001312");
    m_formation = display::createBgNodeWithLabelButton("uiHome/button_team_change.png", formationCaption,
                                                       [this](UIButton&) {
                                                           if (onSupportPage())
                                                               return;
                                                           AppContext::get().frame().netDataRequestFinish(
                                                               "buzhengButton");
                                                           AppContext::get().frame().presenModelViewCtrl(
                                                               AppContext::get().screens().create(screen::TeamPositionCtrl));
                                                       })
                      .first;
    m_formation->setTag(1);
    m_formation->setName("formationButton");
    m_formation->setPosition(kSideButtonInset, mid);
    band->addChild(m_formation, 3);

    // buildGrid is virtual, so the faces may land in a scrolling container. The frame of slot 1 is
    // shown afterwards, if there is such a face, until a page settles and moves it.
    buildGrid(*band, bandTop);
    if (const auto first = m_grid.find(1); first != m_grid.end())
        first->second.frame->setVisible(true);
}

void TeamCtrl::buildGrid(engine::Node& band, float bandTop)
{
    const Json& team = TeamSlot::team();
    for (size_t i = 0; i < team.size() && i < TeamSlot::kSlotCount; ++i)
        addGridFace(band, static_cast<int>(i) + 1, bandTop);
}

void TeamCtrl::addGridFace(engine::Node& band, int slot, float bandTop)
{
    // Slots fill columns from the top: slot 1 over 2, 3 over 4. In a width of 750, slot 4 has
    // column 1 and row 1, so x = 375 - 146.6 + 97.4 = 325.8 and y = bandTop - 167.4.
    const int column = (slot - 1) / 2, row = (slot - 1) % 2;
    addFace(band, slot, TeamSlot::slot(slot))
        .setPosition(m_size.width / 2 - kGridLeft + kGridColumn * static_cast<float>(column),
                     bandTop - kGridTop - kGridRow * static_cast<float>(row));
}

// Makes one face of the grid and files it in bottomFaces and m_grid under its number, which must
// be unique across team and support faces: a repeated number would take over the first one's
// entries. Placing it is left to the caller.
UIButton& TeamCtrl::addFace(engine::Node& parent, int slot, const Json& record)
{
    const int status = TeamSlot::status(record);
    static const Json openFace{{"ico", 10}, {"type", 100}};
    static const Json lockedFace{{"ico", 11}, {"type", 100}};
    // All three choices are named objects of one type, so this is a plain reference without a
    // copy. A status that is neither filled nor open gets the locked picture.
    const Json& shown = status == TeamSlot::kFilled ? record : status == TeamSlot::kOpen ? openFace : lockedFace;
    UIButtonOptions options;
    options.scaleAble = 0;
    auto button = UIButton::create({0, 0, kGridFace, kGridFace}, [this, slot](UIButton&) { onGridTap(slot); }, options);
    button->setTag(slot);
    button->setName("gridFace" + std::to_string(slot));
    button->setAnchorPoint({0.5f, 0.5f});
    // An open slot can still be tapped, which brings its page into view; a locked one takes no
    // touch.
    button->setTouchEnabled(status != TeamSlot::kLocked);
    GridFace grid;
    grid.face = display::createFace(shown);
    grid.face->setScale(0.8f);
    grid.face->setPosition(kGridFace / 2, kGridFace / 2);
    button->addChild(grid.face, 0);
    // The level needed is written over the placeholder when the record names one; a filled slot
    // shows its card alone.
    if (status != TeamSlot::kFilled && has(record, "need_level")) {
        auto level = display::newNickNameLabel(field(record, "need_level"), 21);
        level->setName("needLevel");
        level->setPosition(kGridFace / 2, kGridFace / 2);
        button->addChild(level, 1);
    }
    grid.frame = engine::Sprite::create("uiHome/choose_0.png");
    grid.frame->setName("selection");
    grid.frame->setPosition(kGridFace / 2, kGridFace / 2);
    grid.frame->setVisible(false);
    button->addChild(grid.frame, 2);
    grid.up = engine::Sprite::create("uiHome/icon_uplevel.png");
    grid.up->setName("upLevel");
    grid.up->setVisible(false);
    button->addChild(grid.up, 3);
    // Lower slots are drawn over higher ones: slot 1 gets order 19, slot 2 gets 18.
    parent.addChild(button, 20 - slot);
    bottomFaces[slot] = button;
    m_grid[slot] = grid;
    return *button;
}

void TeamCtrl::onGridTap(int slot)
{
    // The frame jumps at once, ahead of the scroll; pageHandler sets it again when the page
    // arrives.
    for (auto& [number, grid] : m_grid)
        grid.frame->setVisible(number == slot);
    const int page = TeamListView::pageOfSlot(slot);
    if (page >= 0)
        pageView->scrollToPage(page, true);
    // Reported under the slot's number, "zrpostion3" for slot 3, even when the slot has no page to
    // scroll to.
    AppContext::get().frame().netDataRequestFinish("zrpostion" + std::to_string(slot));
}

void TeamCtrl::updateBottomCardState(const std::optional<std::string>& bid)
{
    // Without hint data the marks stay as they were.
    if (!TEAMREMING().is_object())
        return;
    for (auto& [slot, grid] : m_grid) {
        const std::string key = TeamSlot::bidKey(TeamSlot::slot(slot));
        const auto flag = [&key](const char* name) { return TeamHints::flag(key, "9", name); };
        grid.face->setPlusViewState(flag("new"));
        grid.face->setUPViewState(flag("up2"));
        grid.face->setEvolState(flag("evol") > 0 ? 1 : 0);
        grid.face->setBetterState(flag("better"));
        TeamHints::setBobbing(*grid.up, flag("up") == 1, {kGridFace - 18, 22}, 8, 0.6f);
        // With a bid the centre buttons follow the card that has it; without one, or with no
        // match, this method leaves their marks alone.
        if (bid && key == *bid)
            setCentreHints(key);
    }
}

void TeamCtrl::pageHandler(int page, int kind, const PageDragInfo* /*info*/)
{
    if (kind == TeamListView::kPageTapped) {
        openPageScreen(page);
        return;
    }
    if (kind != PageView::kEventScrolled)
        return;
    const int number = TeamListView::slotOfPage(page);
    const Json& found = TeamSlot::slot(number);
    // A copy, with an empty object for a missing slot, so the code below and the panel are given
    // an object in either case.
    const Json slot = found.is_object() ? found : Json::object();
    for (auto& [n, grid] : m_grid)
        grid.frame->setVisible(false);
    // The old panel goes before the new one is added, as the holder keeps one at a time.
    freePanel();
    teamEquipView = engine::Node::create<TeamEquipView>(
        m_holder->getContentSize(), slot, [this](TeamSlotButton& button) { onEmptySlot(button); },
        [this](int tag, const Json& record, TeamSlotButton& button) { onBarAction(tag, record, button); });
    teamEquipView->setName("teamEquipView");
    m_holder->addChild(teamEquipView);
    equipView = teamEquipView;
    if (btLevelLabel)
        updatesjButtonLevel(TeamSlot::levelText(slot), TeamSlot::bidKey(slot));
    updateBottomCardState(TeamSlot::bidKey(slot));
    if (const auto grid = m_grid.find(number); grid != m_grid.end())
        grid->second.frame->setVisible(true);
}

ScreenRegistry::Request TeamCtrl::requestOf(std::optional<engine::Size> size, Json args)
{
    ScreenRegistry::Request request;
    request.size = size;
    request.args = std::move(args);
    return request;
}

void TeamCtrl::pushScreen(std::shared_ptr<engine::Node> screen, bool hideBars)
{
    // The flags are set before the push; a screen that is not a BaseCtrl has none and is pushed as
    // it is.
    if (auto* ctrl = dynamic_cast<BaseCtrl*>(screen.get()); ctrl && hideBars) {
        ctrl->isTabBarVisible = false;
        ctrl->isHeadVisible = false;
    }
    AppContext::get().frame().pushCtrl(screen);
}

void TeamCtrl::openPageScreen(int page)
{
    const int number = TeamListView::slotOfPage(page);
    // Slot numbers start at 1, so a page that maps to 0 has nothing to open.
    if (number == 0)
        return;
    const Json& slot = TeamSlot::slot(number);
    resetGuide();
    const GameSys& sys = gameSys();
    // A card opens its detail, an open slot the card picker, a locked one nothing.
    switch (TeamSlot::status(slot)) {
    case TeamSlot::kFilled:
        pushScreen(AppContext::get().screens().create(screen::CardDetailCtrl, requestOf({}, {{"card", slot}, {"buttons", {sys.sjbt, sys.tspzbt, sys.jjbt, sys.ghbt}}})), true);
        break;
    case TeamSlot::kOpen:
        openCardPicker(number);
        break;
    default:
        break;
    }
}

void TeamCtrl::openCardPicker(int slot)
{
    // showType tells the uses of this screen apart: 1 for a card, 2 for replacing worn equipment,
    // 3 for filling an empty equipment slot.
    pushScreen(AppContext::get().screens().create(
        screen::ReplaceEquipCtrl, requestOf(gameSys().contentSize2, {{"showType", 1},
                                                               {"parmter", {{"type", 1}, {"position", slot}}},
                                                               {"position", slot}})));
}

void TeamCtrl::controllerButtonClick(UIButton& button)
{
    controllerButtonSelectedIndex(button.getTag());
}

void TeamCtrl::controllerButtonSelectedIndex(int index)
{
    const auto self = live();
    if (!self || !self->pageView)
        return;
    const Json& slot = TeamSlot::slot(TeamListView::slotOfPage(self->pageView->getCurPageIndex()));
    if (!slot.is_object())
        return;
    if (TeamSlot::status(slot) != TeamSlot::kFilled && index != 3)
        return;                                   // level-up and advance need a card
    // The wait runs as an action on the screen. The page may change in that time, so
    // openCentreScreen looks the slot up again and repeats these checks.
    self->runAction(engine::Sequence::create(
        {engine::Delay::create(0.1f), engine::Call::create(engine::weakly(self.get(), [index](TeamCtrl& screen) {
             screen.openCentreScreen(index);
         }))}));
}

void TeamCtrl::openCentreScreen(int index)
{
    // The page in view now, which may differ from the one at the tap.
    const int number = TeamListView::slotOfPage(pageView->getCurPageIndex());
    const Json& slot = TeamSlot::slot(number);
    if (!slot.is_object() || (TeamSlot::status(slot) != TeamSlot::kFilled && index != 3))
        return;
    resetGuide();
    const GameSys& sys = gameSys();
    const Json card{{"type", field(slot, "type")}, {"bid", field(slot, "bid")}};
    switch (index) {
    case 1:
        pushScreen(AppContext::get().screens().create(screen::UpgradeCtrl, requestOf(sys.contentSize3, card)));
        break;
    case 2:
        pushScreen(AppContext::get().screens().create(screen::CardAdvancedCtrl, requestOf(sys.contentSize3, card)));
        break;
    case 3:
        openCardPicker(number);
        break;
    default:
        break;
    }
}

void TeamCtrl::onEmptySlot(TeamSlotButton& slot)
{
    // Equipment needs a card to go on, so a slot without one opens nothing here.
    const Json& card = TeamSlot::slot(TeamListView::slotOfPage(pageView->getCurPageIndex()));
    if (!card.is_object() || TeamSlot::status(card) != TeamSlot::kFilled)
        return;
    resetGuide();
    pushScreen(AppContext::get().screens().create(screen::ReplaceEquipCtrl, requestOf(gameSys().contentSize2, {{"showType", 3}, {"parmter", slot.parmter}, {"position", field(card, "position")}})));
}

void TeamCtrl::onBarAction(int tag, const Json& record, TeamSlotButton& slot)
{
    const GameSys& sys = gameSys();
    const Json& card = TeamSlot::slot(TeamListView::slotOfPage(pageView->getCurPageIndex()));
    const Json typeAndBid{{"type", field(record, "type")}, {"bid", field(record, "bid")}};
    const auto silent = [](const Json&) {};
    // Both bars share this handler and its tags, so the equipment index must be tested before the
    // tag: tag 3 takes a stone off at index 5 but strengthens equipment at index 4.
    if (slot.equipIndex > 4) {                    // the stone bar
        switch (tag) {
        case 1:
            pushScreen(AppContext::get().screens().create(screen::ComposeStoneCtrl, requestOf(sys.contentSize3, Json())));
            break;
        case 2:
            sendRequest("dostonebetter", silent, Json{{"bid", field(record, "bid")}});
            break;
        case 3:
            sendRequest("cardDoOff", silent, typeAndBid);
            break;
        default:
            break;
        }
        return;
    }
    switch (tag) {
    case 1: {
        // The request below needs both fields; without them the tap does nothing.
        if (!has(record, "ico") || !has(record, "bid"))
            return;
        ScreenRegistry::Request request;
        if (auto* runtime = engine::Runtime::instance())
            request.size = runtime->getVisibleSize();
        request.args = {{"cid", field(record, "ico")}, {"bid", field(record, "bid")}, {"title", field(record, "name")}};
        AppContext::get().frame().presenModelViewCtrl(AppContext::get().screens().create(screen::CardRebornCtrl, request));
        break;
    }
    case 2:
        pushScreen(AppContext::get().screens().create(screen::CardAdvancedCtrl, requestOf(sys.contentSize3, typeAndBid)));
        break;
    case 3:
        strengthen(record, slot);
        break;
    case 4:
        pushScreen(AppContext::get().screens().create(screen::CardDetailCtrl, requestOf({}, {{"card", record}, {"buttons", {sys.qhbt, sys.jjbt, sys.czbt, sys.xxbt}}})), true);
        break;
    case 5:
        sendRequest("cardDoOff", silent, typeAndBid);
        break;
    case 6:
        // The card gives the position and cid, the worn equipment its own type and sub-position.
        pushScreen(AppContext::get().screens().create(screen::ReplaceEquipCtrl, requestOf(sys.contentSize2, {{"showType", 2},
                    {"parmter",
                     {{"type", field(record, "type")},
                      {"equip_type", field(record, "equip_type")},
                      {"position", field(card, "position")},
                      {"sub_position", field(record, "sub_position")},
                      {"cid", field(card, "cid")}}},
                    {"position", field(card, "position")}})));
        break;
    default:
        break;
    }
}

void TeamCtrl::strengthen(const Json& record, TeamSlotButton& slot)
{
    // Where the slot stands now: the reply's rebuild replaces it, the effect stays on the screen.
    const engine::Vec2 corner = convertToNodeSpace(slot.convertToWorldSpace({0, slot.getContentSize().height}));
    sendRequest("cardDoUpequip",
                engine::weakly(this, [corner](TeamCtrl& self, const Json& reply) { self.playStrengthenEffect(corner, reply); }),
                Json{{"auto", 1}, {"type", field(record, "type")}, {"bid", field(record, "bid")}});
}

void TeamCtrl::playStrengthenEffect(engine::Vec2 corner, const Json& reply)
{
    auto effect = engine::Sprite::create();
    effect->setName("strengthenEffect");
    effect->setPosition(corner.x + 60, corner.y - 60);
    effect->runAction(engine::Sequence::create(
        {display::newAnimation("animation/qianghua_ani.plist", 0.1f), engine::RemoveSelf::create()}));
    addChild(effect, 30);
    display::Sound(display::SOUND_PATH_LIANHUA);
    const Json& value = field(field(reply, "money"), "value");
    // A reply without a cost still plays the effect and the sound, but shows no number; a value of
    // 200 is shown as -200.
    if (isAbsent(value))
        return;
    auto cost = display::showIconAndNumber("-" + toText(value), 1, 1);
    cost->setName("strengthenCost");
    cost->setPosition(corner.x - 10, corner.y - 60);
    addChild(cost, 31);
}

void TeamCtrl::startRequestTeam()
{
    // Turned off for this request and back on in both the reply and the failure handler; a path
    // that skipped that would leave the flag off for later requests.
    showIndicator = false;
    sendRequest("mainteam", &TeamCtrl::onTeamReply, {}, &TeamCtrl::onTeamFailure);
}

void TeamCtrl::onTeamReply(const Json& /*reply*/)
{
    showIndicator = true;
    // The panel exists only once a page has settled, so the reply may come without one.
    if (teamEquipView)
        teamEquipView->updateEquipTableState();
    updateBottomCardState();
}

void TeamCtrl::onTeamFailure(const Json& /*reply*/)
{
    showIndicator = true;
}

UIButton* TeamCtrl::bottomFace(int slot) const
{
    // find and not [], which would add an empty entry for an unknown slot; bottomFaceCard,
    // bottomUpMark and selectionFrame do the same and give null.
    const auto found = bottomFaces.find(slot);
    return found == bottomFaces.end() ? nullptr : found->second.get();
}

FaceCard* TeamCtrl::bottomFaceCard(int slot) const
{
    const auto found = m_grid.find(slot);
    return found == m_grid.end() ? nullptr : found->second.face.get();
}

engine::Node* TeamCtrl::bottomUpMark(int slot) const
{
    const auto found = m_grid.find(slot);
    return found == m_grid.end() ? nullptr : found->second.up.get();
}

engine::Node* TeamCtrl::selectionFrame(int slot) const
{
    const auto found = m_grid.find(slot);
    return found == m_grid.end() ? nullptr : found->second.frame.get();
}

UIButton* TeamCtrl::centreButton(int tag) const
{
    return tag == 1 ? sjbt.get() : tag == 2 ? jjbt.get() : tag == 3 ? m_replace.get() : nullptr;
}

engine::Node* TeamCtrl::centreHint(int tag) const
{
    // Tag 3 has no hint; tags 1 and 2 map to entries 0 and 1.
    return tag == 1 || tag == 2 ? m_hints[tag - 1].get() : nullptr;
}

/*
 * Builds the settings screen as a table with a single tall row, which holds a stack of titled
 * panels and the logout button. createContentNode picks the sections from APPSTORE_CHECK() and the
 * player's level, and each add method fills the panel that addSection returns. Switches write both
 * the running state in gameSys() and the store, while the gift and bind buttons send requests. The
 * gift field is locked while its request or the log page is open, and each way out has to unlock
 * it again.
 */
#include "app/frame/settings/setupCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/channel/SDKManager.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/frame/TabBarController.h"
#include "app/frame/settings/ErrorLogView.h"
#include "app/widgets/board/TextField.h"
#include "data/JsonRead.h"
#include "engine/core/WeakBinding.h"
#include "engine/input/EditBox.h"
#include "engine/label/Label.h"
#include "engine/menu/PictureButton.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "engine/views/TableViewCell.h"
#include "platform/store/KvStore.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/ToolkitAudio.h"

namespace {

constexpr float kListGap = 28;                    // the list is this much lower than the room below the head
constexpr float kListDrop = 12;                   // its top below the head
constexpr float kPanelInsetX = 60;
constexpr float kPanelHeight = 130;
constexpr float kHeadingSize = 40;
constexpr float kHeadingToPanel = 45;             // from the heading's centre to the panel's top
constexpr float kSectionPitch = 200;
constexpr float kFirstSectionTop = 70;            // the first heading's centre below the row's top, clear of the head's rim
constexpr engine::Size kBoxSize{480, 98};
constexpr engine::Rect kBoxPicture{0, 0, 31, 32};
constexpr engine::Rect kBoxCentre{15, 15, 2, 2};
constexpr engine::Size kTickBoxSize{60, 60};
constexpr float kBoxLeft = 30;                    // inside the panel
constexpr float kCheckSecond = 330;               // the second check box, from the panel's left
constexpr float kCheckTextGap = 10;
constexpr engine::Color3B kHintGrey{140, 140, 140};
constexpr size_t kBindMaxLength = 50;

// A switch stored as 1 on, 2 off; only 2 reads as off.
void storeSwitch(const char* key, bool on)
{
    // Flushed at each change, so the choice does not wait for some later write.
    auto& store = AppContext::get().store();
    store.setInteger(key, on ? 1 : 2);
    store.flush();
}

// These keys hold a plain boolean, unlike the 1 and 2 of storeSwitch, so a key has to stay with
// one of the two helpers.
void storeFlag(const char* key, bool on)
{
    auto& store = AppContext::get().store();
    store.setBool(key, on);
    store.flush();
}

std::shared_ptr<engine::NineSliceSprite> inputBox()
{
    return display::scale9Sprite("uiHome/checkbg.png", kBoxPicture, kBoxCentre, kBoxSize);
}

}  // namespace

setupCtrl::setupCtrl(engine::Size size) : m_size(size) {}

std::shared_ptr<setupCtrl> setupCtrl::live()
{
    return AppContext::get().live().get<setupCtrl>();
}

// The result is a bare pointer that the panel's ownership keeps valid, so use it at once and don't
// store it. It is null when no settings screen is live or when the gift section was not built.
TextField* setupCtrl::giftField()
{
    const auto shown = live();
    return shown ? shown->m_giftField.lock().get() : nullptr;
}

void setupCtrl::init()
{
    BaseCtrl::init();
    // Registers this screen so that live() and giftField() can find it; freeCustomData takes it
    // out again.
    AppContext::get().live().hold(std::static_pointer_cast<setupCtrl>(shared_from_this()));
    setContentSize(m_size);
    setBackgroundView();
    const display::CommonHead head =
        display::addCommonHead(this, Json(langCN("langCN1001170")), [this](engine::PictureButton&) { onBack(); });

    const engine::Size listSize{m_size.width, m_size.height - head.size.height - kListGap};
    m_table = engine::TableView::create(std::static_pointer_cast<setupCtrl>(shared_from_this()), listSize);
    m_table->setDirection(engine::ScrollView::Direction::Vertical);
    m_table->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    // The bottom edge works out at 28 - 12 = 16 above the view's bottom for any head height.
    m_table->setPosition(0, m_size.height - head.size.height - kListDrop - listSize.height);
    addChild(m_table);
    m_table->reloadData();
}

// Undoes what init and the sections set up outside this object, then drops the kept row. The base
// class is torn down last, after the members used here.
void setupCtrl::freeCustomData()
{
    AppContext::get().live().forget<setupCtrl>();
    TextField::reset();
    gameState().modules().replace("FriendSharedCtrl");
    m_row.reset();
    BaseCtrl::freeCustomData();
}

void setupCtrl::onBack()
{
    // The keyboard is closed while the field still exists, before the screen is popped. The lock
    // fails when there is no gift section, and then there is nothing to close.
    if (auto field = m_giftField.lock())
        field->closeKeyBoard();
    TabBarController::popCtrl();
}

size_t setupCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return 1;
}

// The level test is the one createContentNode uses for the bind section, so the two have to change
// together or the row and its sections no longer fit.
engine::Size setupCtrl::cellSizeForTable(engine::TableView& /*table*/, size_t /*idx*/)
{
    const int level = readInt(USER_DATA(), "v_level");
    return {kRowWidth, level <= kBindingMaxLevel ? kRowHeightYoung : kRowHeight};
}

std::shared_ptr<engine::TableViewCell> setupCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // The one row is built once and handed out again on each reload, which keeps the typed texts
    // and the ticks. Its sections are therefore those chosen at the first build.
    if (m_row)
        return m_row;
    m_row = engine::TableViewCell::create("setupRow");
    const engine::Size size = cellSizeForTable(table, idx);
    m_row->setContentSize(size);
    m_row->addChild(createContentNode(size));
    return m_row;
}

std::shared_ptr<engine::Node> setupCtrl::createContentNode(engine::Size size)
{
    auto row = engine::Node::create<engine::Node>();
    row->setContentSize(size);
    const bool review = APPSTORE_CHECK();
    const bool young = readInt(USER_DATA(), "v_level") <= kBindingMaxLevel;

    float top = size.height - kFirstSectionTop;
    // Gives the present heading height and steps down for the following one. It is called only for
    // sections really added, so a skipped one leaves no hole: with all five the headings lie 70,
    // 270, 470, 670 and 870 below the row's top, and without the gift section the sound heading
    // moves up to 70.
    const auto next = [&top] {
        const float here = top;
        top -= kSectionPitch;
        return here;
    };
    if (!review)
        addGiftSection(*row, next());
    addSoundSection(*row, next());
    addPushSection(*row, next());
    if (!review) {
        addShareSection(*row, next());
        if (young)
            addBindSection(*row, next());
    }

    const auto& sys = gameSys();
    CaptionOptions caption;
    caption.label = langCN("langCN1001343");
    auto logout = display::createLabelButton(sys.btnBigLongRed, caption, [](UIButton&) {
        SDKManager::getInstance()->logout({});
    });
    logout->setName("logoutButton");
    // Placed from the row's bottom, not through next(), so its height does not depend on how many
    // sections were added.
    logout->setPosition(size.width / 2, review ? kLogoutBottomReview : kLogoutBottom);
    row->addChild(logout);
    return row;
}

// Adds a heading centred at `top` with its panel below, and returns the panel for the caller's
// controls, which are placed in panel coordinates. The row owns the panel, so the pointer is good
// only as long as the row. The panel spans 45 to 175 below the heading's centre, which leaves 25
// to the next heading at a pitch of 200.
engine::Node* setupCtrl::addSection(engine::Node& row, const std::string& heading, float top)
{
    const auto& sys = gameSys();
    auto title = display::newLabel(Json(heading), kHeadingSize, sys.fontBold);
    title->setColor(sys.yellowColor);
    title->enableOutline(2, engine::Label::kBlack);
    title->enableShadow();
    title->setPosition(row.getContentSize().width / 2, top);
    row.addChild(title);

    auto panel = display::scale9ListBg3({row.getContentSize().width - kPanelInsetX, kPanelHeight});
    panel->setPosition(kPanelInsetX / 2, top - kHeadingToPanel - kPanelHeight);
    row.addChild(panel);
    return panel.get();
}

void setupCtrl::addGiftSection(engine::Node& row, float top)
{
    engine::Node* panel = addSection(row, langCN("langCN1001159"), top);
    const float middle = kPanelHeight / 2;

    // Only the drawn frame; the field added after it has the same place and size and takes the
    // text.
    auto box = inputBox();
    box->setPosition(kBoxLeft, middle - kBoxSize.height / 2);
    panel->addChild(box);

    TextField::reset();
    TextField::Options options;
    options.size = kBoxSize;
    auto field = TextField::create(std::move(options));
    field->setName("giftField");
    field->setPosition(kBoxLeft, middle - kBoxSize.height / 2);
    panel->addChild(field);
    // Kept weakly, as the panel owns the field; users lock it and cope with its absence.
    m_giftField = field;

    CaptionOptions caption;
    caption.label = langCN("langCN1001316");
    auto button = display::createLabelButton(gameSys().btnMidYellow, caption, [this](UIButton&) { onGiftButton(); });
    button->setName("giftButton");
    // Centred in the room right of the box. In a panel 690 wide that is 510 + (690 - 510) / 2 =
    // 600.
    button->setPosition(kBoxLeft + kBoxSize.width + (panel->getContentSize().width - kBoxLeft - kBoxSize.width) / 2,
                        middle);
    panel->addChild(button);
}

// Locks the field, closes the keyboard and then takes the text. From here the field is unlocked by
// one of two paths: by enableField when the log page closes, or by onGiftReply when the request
// ends.
void setupCtrl::onGiftButton()
{
    auto field = m_giftField.lock();
    if (!field)
        return;
    field->setTextFieldTouchEnabled(false);
    field->closeKeyBoard();
    const std::string text = field->getTextString();
    // Bound weakly to the field, because the log page may close after the field has gone.
    const auto enableField =
        engine::weakly(field.get(), [](TextField& alive) { alive.setTextFieldTouchEnabled(true); });
    // The viewer's word is never a gift code: it stays on this machine.
    if (displayErrorLog(text, m_size, enableField))
        return;
    // The same handler is passed for both outcomes, since a field left locked after a failed
    // request could not be used for another try.
    sendRequest("get_gift", &setupCtrl::onGiftReply, Json{{"cardno", text}}, &setupCtrl::onGiftReply);
}

void setupCtrl::onGiftReply(const Json& /*reply*/)
{
    if (auto field = m_giftField.lock())
        field->setTextFieldTouchEnabled(true);
}

bool setupCtrl::hasLogViewer()
{
#ifdef CLIENT_LOG_VIEWER
    return true;
#else
    return false;
#endif
}

// True means the log page is open and now owns onClose. On false onClose is never run, so the
// caller has to go on by itself, as onGiftButton does by sending the request.
bool setupCtrl::displayErrorLog(const std::string& text, engine::Size size, std::function<void()> onClose)
{
#ifdef CLIENT_LOG_VIEWER
    const std::string& word = AppContext::get().settings().logViewerWord();
    // With no word configured the viewer stays shut; without the first test an empty gift field
    // would equal an empty word and open it.
    if (word.empty() || text != word)
        return false;
    auto view = ErrorLogView::create(size, std::move(onClose));
    view->setName("errorLogView");
    addChild(view, 100);                          // above the head too
    return true;
#else
    (void)text;
    (void)size;
    (void)onClose;
    return false;
#endif
}

// The box keeps no flag of its own: the tick's visibility is the state, and a tap flips it and
// hands the new value to `action`. `on` sets only the first look and does not run the action.
std::shared_ptr<engine::Node> setupCtrl::createCheckBox(const std::string& text, bool on, const std::string& name,
                                                        SwitchAction action)
{
    const auto& sys = gameSys();
    auto box = engine::PictureButton::create(
        display::scale9Sprite("uiHome/checkbg.png", kBoxPicture, kBoxCentre, kTickBoxSize));
    box->setName(name);

    auto tick = engine::Sprite::create("uiHome/checked.png");
    tick->setName("tick");
    // The tick's centre is at 38, 45 in the 60 by 60 box, right of and above the middle, so the
    // mark reaches over the frame's edge.
    tick->setPosition(kTickBoxSize.width / 2 + 8, kTickBoxSize.height / 2 + 15);
    tick->setVisible(on);
    box->addChild(tick, 1);

    auto label = display::newLabel(Json(text), 30);
    label->setColor(sys.darkColor);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(kTickBoxSize.width + kCheckTextGap, kTickBoxSize.height / 2);
    box->addChild(label);

    box->addTouchUpInsideHandler([action = std::move(action)](engine::PictureButton& button) {
        // Found again by name, so the name given to the tick above and this one must stay equal.
        engine::Node* shown = button.getChildByName("tick");
        if (!shown)
            return;
        const bool now = !shown->isVisible();
        shown->setVisible(now);
        // Played before the action runs, so switching the sound off also cuts this click short
        // through stopAllEffects.
        display::Sound(display::SOUND_PATH_CLICK);
        if (action)
            action(now);
    });
    return box;
}

// Both switches take effect at once as well as being stored: music starts or stops with its box,
// and turning sound off silences the effects still playing. The handlers use only global state,
// not this object.
void setupCtrl::addSoundSection(engine::Node& row, float top)
{
    engine::Node* panel = addSection(row, langCN("langCN1001160"), top);
    auto music = createCheckBox(langCN("langCN1001161"), gameSys().Music_ON, "musicSwitch", [](bool on) {
        gameSys().Music_ON = on;
        storeSwitch("music_on", on);
        if (on)
            display::Music(display::MUSIC_PATH_ZHUYE, true, true);
        else
            display::UnMusic();
    });
    // Check boxes are placed by their centre: this one at 30 + 30 = 60, the second one at 330 + 30
    // = 360.
    music->setPosition(kBoxLeft + kTickBoxSize.width / 2, kPanelHeight / 2);
    panel->addChild(music);

    auto sound = createCheckBox(langCN("langCN1001162"), gameSys().Sound_ON, "soundSwitch", [](bool on) {
        gameSys().Sound_ON = on;
        storeSwitch("sound_on", on);
        if (!on)
            ToolkitAudio::engine().stopAllEffects();
    });
    sound->setPosition(kCheckSecond + kTickBoxSize.width / 2, kPanelHeight / 2);
    panel->addChild(sound);
}

// These switches only record the choice, in gameSys() and as stored booleans; nothing is sent or
// started from here.
void setupCtrl::addPushSection(engine::Node& row, float top)
{
    engine::Node* panel = addSection(row, langCN("langCN1001163"), top);
    auto boss = createCheckBox(langCN("langCN1001164"), gameSys().wordBossPush_on, "bossPushSwitch", [](bool on) {
        gameSys().wordBossPush_on = on;
        storeFlag("wordBossPush_on", on);
    });
    boss->setPosition(kBoxLeft + kTickBoxSize.width / 2, kPanelHeight / 2);
    panel->addChild(boss);

    auto exam = createCheckBox(langCN("langCN1001165"), gameSys().examPush_on, "examPushSwitch", [](bool on) {
        gameSys().examPush_on = on;
        storeFlag("examPush_on", on);
    });
    exam->setPosition(kCheckSecond + kTickBoxSize.width / 2, kPanelHeight / 2);
    panel->addChild(exam);
}

// Two buttons centred at a quarter and three quarters of the panel, at 172.5 and 517.5 when it is
// 690 wide. Each creates its view anew on a tap and shows it as a modal view, so nothing is kept
// here between taps.
void setupCtrl::addShareSection(engine::Node& row, float top)
{
    engine::Node* panel = addSection(row, "分享得好礼", top);
    const float width = panel->getContentSize().width;
    const auto& sys = gameSys();

    CaptionOptions pageCaption;
    pageCaption.label = langCN("langCN1001167");
    auto page = display::createLabelButton(sys.btnMidGreen, pageCaption, [](UIButton&) {
        // Put together at the tap, so it uses the gateway set at that moment.
        const std::string address = AppContext::get().settings().gateway() + "/init/promoterpost";
        auto view = AppContext::get().screens().create(screen::WritePostView, {std::nullopt, Json{{"url", address}}});
        AppContext::get().frame().presenModelViewCtrl(view);
    });
    page->setName("promoterButton");
    page->setPosition(width / 4, kPanelHeight / 2);
    panel->addChild(page);

    CaptionOptions inviteCaption;
    inviteCaption.label = langCN("langCN1001088");
    auto invite = display::createLabelButton(sys.btnMidGreen, inviteCaption, [](UIButton&) {
        auto view = AppContext::get().screens().create(screen::FriendSharedCtrl, {});
        AppContext::get().frame().presenModelViewCtrl(view);
    });
    invite->setName("inviteButton");
    invite->setPosition(width * 3 / 4, kPanelHeight / 2);
    panel->addChild(invite);
}

// Added only for players up to kBindingMaxLevel. The edit box is a member because the button's
// handler reads its text at tap time.
void setupCtrl::addBindSection(engine::Node& row, float top)
{
    engine::Node* panel = addSection(row, langCN("langCN1001168"), top);
    const auto& sys = gameSys();
    const float middle = kPanelHeight / 2;

    m_bindBox = engine::EditBox::create(kBoxSize, "uiHome/checkbg.png", kBoxCentre);
    m_bindBox->setName("bindBox");
    // The edit box is placed by its centre, while the gift box is placed by its lower left corner;
    // both end up 30 from the panel's left edge.
    m_bindBox->setPosition(kBoxLeft + kBoxSize.width / 2, middle);
    m_bindBox->setFontName(sys.fontName);
    m_bindBox->setFontSize(28);
    m_bindBox->setFontColor(sys.whiteColor);
    m_bindBox->setPlaceholderFontSize(32);
    m_bindBox->setPlaceholderFontColor(kHintGrey);
    m_bindBox->setMaxLength(kBindMaxLength);
    m_bindBox->setReturnType(engine::EditBox::ReturnType::Send);
    panel->addChild(m_bindBox);

    CaptionOptions caption;
    caption.label = langCN("langCN1001169");
    auto bind = display::createLabelButton(sys.btnMidYellow, caption, [this](UIButton&) {
        // The empty success callback means that a good reply changes nothing on this screen, and
        // unlike the gift field the box is not locked meanwhile.
        if (m_bindBox)   // the box stays as it is, usable again at once
            sendRequest("mainbindpromoter", SuccessCallback{}, Json{{"invite_code", m_bindBox->getText()}});
    });
    bind->setName("bindButton");
    bind->setPosition(kBoxLeft + kBoxSize.width + (panel->getContentSize().width - kBoxLeft - kBoxSize.width) / 2,
                      middle);
    panel->addChild(bind);
}

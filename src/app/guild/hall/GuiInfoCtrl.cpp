/*
 * Shows a guild's details on a board and collects changes to its notice, slogan and emblem. init()
 * only sends the request; onInfo() stores the reply in m_record and has addContentNode() build the
 * sheet from it. Changes stay local, in the labels, m_ico and m_changed, until freeCustomData()
 * hands them to the save callback in one go. Leaving the guild runs from leave() to
 * requestFinishAlertCallback(), which sets m_left so that nothing is saved afterwards. Replies and
 * child dialogs may answer after the board is freed, hence the isFreed() checks.
 */
#include "app/guild/hall/GuiInfoCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/widgets/alert/BannerStack.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/guild/hall/GuiInfoEdit.h"
#include "app/guild/members/GuildGradeType.h"
#include "app/guild/joining/GuiResetHeadCtrl.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kFundsIcon = "uiHome/ico_money_6.png";
constexpr const char* kHelpButton = "uiHome/notice_tan_.png";
// Serves both as the request name in leave() and as the key for the path that
// requestFinishAlertCallback() compares with, so the two must stay the same.
constexpr const char* kApi = "guild_grade_guild";
constexpr float kLeft = 40;
// Drops and tops are measured down from the sheet's upper edge, lefts from its left edge.
constexpr float kFaceDrop = 170;
constexpr float kInfoLeft = 210;
constexpr float kInfoTop = 110;
constexpr float kRowPitch = 46;
constexpr float kValueLeft = 150;
constexpr float kNoticeTop = 330;
constexpr float kSloganTop = 570;
constexpr float kBoxHeight = 160;
constexpr float kLeaveRise = 55;
constexpr int kTipDepth = 20;
constexpr engine::Color3B kPlaceholderGrey{150, 150, 150};

// Wraps the text as the single segment of a message, since showMessage4() is given an array of
// segments.
void banner(const Json& text)
{
    BannerStack::showMessage4(Json::array({{{"type", BannerStack::kTextSegment}, {"content", toText(text)}}}));
}

std::shared_ptr<engine::Label> leftLabel(const std::string& text, float size)
{
    auto label = display::newLabel(Json(text), size);
    label->setAnchorPoint({0, 0.5f});
    return label;
}

}  // namespace

// Both callbacks are kept until freeCustomData() clears them: onLeft runs once the guild has been
// left, onSave with the edited values when the board is freed.
GuiInfoCtrl::GuiInfoCtrl(std::string title, LeftCallback onLeft, SaveCallback onSave)
    : HeadBoardCtrl({display::size().width, kBoardHeight}, Json(std::move(title)),
                    [] { AppContext::get().frame().dismissModelViewCtrl(); }),
      m_onLeft(std::move(onLeft)), m_onSave(std::move(onSave))
{
}

void GuiInfoCtrl::init()
{
    HeadBoardCtrl::init();
    // Until the reply arrives there is no sheet, and m_notice and m_slogan are null;
    // freeCustomData() tests them for that reason.
    sendRequest("guildinfo", &GuiInfoCtrl::onInfo);
}

void GuiInfoCtrl::onInfo(const Json& reply)
{
    if (isFreed())
        return;
    // A reply that is no object counts as an empty record: the sheet is still built, with "0" as
    // the fallback for the values in the rows.
    m_record = reply.is_object() ? reply : Json::object();
    // The reply nests one "ico" in another: from {"ico": {"ico": 7}} the record kept for drawing
    // the face is {"ico": 7}, and m_ico, used for comparing and saving, is 7.
    m_emblemRecord = readObject(m_record, "ico");
    m_ico = field(m_emblemRecord, "ico");
    addContentNode();
}

void GuiInfoCtrl::addContentNode()
{
    // A further reply replaces the whole sheet; without this the new one would lie over the old.
    if (m_sheet)
        m_sheet->removeFromParent();
    const GameSys& sys = gameSys();
    const engine::Size size = contentNode->getContentSize();
    m_sheet = engine::Node::create<engine::Node>();
    m_sheet->setName("infoSheet");
    m_sheet->setContentSize(size);
    contentNode->addChild(m_sheet, 1);
    // Decides whether the two text boxes get an edit button. tapEmblem() checks the same field
    // again, because the emblem can be tapped either way.
    const bool mayUpdate = readInt(m_record, "is_update") == 1;
    const float top = size.height;

    // Needs m_sheet to be set and sized already, as the emblem is placed from the sheet's height
    // and added to it.
    drawEmblem();

    const std::pair<const char*, const char*> rows[] = {
        {"langCN10070", "owner_nickname"}, {"langCN10071", "member"}, {"langCN10072", "g_money"},
        {"langCN10073", "daily_money"}};
    for (size_t i = 0; i < std::size(rows); ++i) {
        const float y = top - kInfoTop - kRowPitch * static_cast<float>(i);
        auto caption = leftLabel(langCN(rows[i].first), 26);
        caption->setColor(sys.yellowColor);
        caption->setPosition(kInfoLeft, y);
        m_sheet->addChild(caption);
        float x = kInfoLeft + kValueLeft;
        // The last two rows are sums of money and carry the funds icon. It takes 40 from x, so the
        // value moves on by 45, from 360 to 405.
        if (i >= 2) {
            auto icon = engine::Sprite::create(kFundsIcon, {40, 40});
            icon->setPosition(x + 20, y);
            m_sheet->addChild(icon);
            x += 45;
        }
        auto value = leftLabel(toText(field(m_record, rows[i].second), "0"), 26);
        value->setName(std::string("info_") + rows[i].second);
        value->setPosition(x, y);
        m_sheet->addChild(value);
    }
    auto level = display::newLabel(Json(toText(field(m_record, "v_lev"), "0") + langCN("langCN10074")), 28);
    level->setName("infoLevel");
    // Anchored at its right edge, so a longer level grows to the left and keeps the margin.
    level->setAnchorPoint({1, 0.5f});
    level->setPosition(size.width - kLeft, top - kInfoTop + 10);
    m_sheet->addChild(level);

    UIButtonOptions helpOptions;
    m_help = UIButton::newButton(kHelpButton, [this](UIButton&) { showHelp(); }, helpOptions, {50, 50});
    m_help->setName("infoHelp");
    m_help->setScale(1.3f);
    // Three row pitches down puts the button level with the fourth row, at top - 110 - 138.
    m_help->setPosition(size.width - kLeft - 30, top - kInfoTop - kRowPitch * 3);
    m_sheet->addChild(m_help, 2);

    // The box hands back its text label as the result and its placeholder through the reference
    // argument. A null action leaves the box read-only.
    m_notice = addTextBox(top - kNoticeTop, "langCN10075", "langCN10076", m_noticePlaceholder, "infoNotice",
                          mayUpdate ? std::function<void()>([this] { editNotice(); }) : nullptr);
    setBoxText(*m_notice, *m_noticePlaceholder, readString(m_record, "notice"));
    m_slogan = addTextBox(top - kSloganTop, "langCN10078", "langCN10079", m_sloganPlaceholder, "infoSlogan",
                          mayUpdate ? std::function<void()>([this] { editSlogan(); }) : nullptr);
    setBoxText(*m_slogan, *m_sloganPlaceholder, readString(m_record, "kouhao"));

    CaptionOptions caption;
    // Only the caption depends on is_own; both variants call the same leave().
    caption.label = langCN(readInt(m_record, "is_own") == 1 ? "langCN1001346" : "langCN1001345");
    auto leaveButton = display::createLabelButton(sys.btnSmallRed, caption, [this](UIButton&) { leave(); });
    leaveButton->setName("infoLeave");
    leaveButton->setPosition(size.width / 2, kLeaveRise);
    m_sheet->addChild(leaveButton, 2);
}

std::shared_ptr<engine::Label> GuiInfoCtrl::addTextBox(float top, const char* caption, const char* placeholder,
                                                       std::shared_ptr<engine::Label>& placeholderLabel,
                                                       const char* name, std::function<void()> onEdit)
{
    const GameSys& sys = gameSys();
    const float width = m_sheet->getContentSize().width - 2 * kLeft;
    auto title = leftLabel(langCN(caption), 28);
    title->setColor(sys.yellowColor);
    title->setPosition(kLeft, top);
    m_sheet->addChild(title);
    // The box begins 25 below the caption's line. With top at 500 it reaches from 475 down to 315,
    // and the text starts at 465.
    const float boxTop = top - 25;
    auto box = display::scale9Dark1Bg({width, kBoxHeight});
    box->setPosition(kLeft, boxTop - kBoxHeight);
    m_sheet->addChild(box);

    auto text = display::newLabel(Json(""), 24);
    text->setName(name);
    text->setDimensions({width - 30, kBoxHeight - 20});
    text->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    text->setAnchorPoint({0, 1});
    text->setPosition(kLeft + 15, boxTop - 10);
    m_sheet->addChild(text, 1);
    placeholderLabel = display::newLabel(Json(langCN(placeholder)), 24);
    placeholderLabel->setName(std::string(name) + "Placeholder");
    placeholderLabel->setColor(kPlaceholderGrey);
    placeholderLabel->setAnchorPoint({0, 1});
    // Same corner as the text label: the two share one spot, and setBoxText() hides the
    // placeholder whenever there is text.
    placeholderLabel->setPosition(kLeft + 15, boxTop - 10);
    m_sheet->addChild(placeholderLabel, 1);

    if (onEdit) {
        auto edit = display::newLabel(Json(langCN("langCN10077")), 26);
        edit->setColor(sys.greenColor);
        // The action is moved into the button's own handler, since the parameter is gone once this
        // method returns.
        auto button = UIButton::newButtonWithNode(edit, [onEdit = std::move(onEdit)](UIButton&) { onEdit(); });
        button->setName(std::string(name) + "Edit");
        button->setPosition(kLeft + width - 50, boxTop - kBoxHeight + 25);
        m_sheet->addChild(button, 2);
    }
    return text;
}

void GuiInfoCtrl::setBoxText(engine::Label& label, engine::Label& placeholder, const std::string& text)
{
    label.setString(text);
    placeholder.setVisible(text.empty());
}

void GuiInfoCtrl::drawEmblem()
{
    // Also runs after each new choice, so the previous button has to go first or two emblems would
    // be stacked.
    if (m_emblem)
        m_emblem->removeFromParent();
    auto face = display::createFace(m_emblemRecord);
    UIButtonOptions options;
    options.scaleAble = 0;
    auto button = UIButton::newButtonWithNode(face, [this](UIButton&) { tapEmblem(); }, options);
    button->setName("infoEmblem");
    button->setPosition(kLeft + 70, m_sheet->getContentSize().height - kFaceDrop + 30);
    m_sheet->addChild(button, 2);
    m_emblem = button;
}

void GuiInfoCtrl::editNotice()
{
    editText("langCN10075", m_notice, m_noticePlaceholder);
}

void GuiInfoCtrl::editSlogan()
{
    editText("langCN10078", m_slogan, m_sloganPlaceholder);
}

void GuiInfoCtrl::editText(const char* title, const std::shared_ptr<engine::Label>& label,
                           const std::shared_ptr<engine::Label>& placeholder)
{
    // The editor is a modal of its own: it may outlive this sheet.
    std::weak_ptr<engine::Label> text = label;
    // Weak, so an open editor doesn't keep labels alive that belong to a closed or rebuilt sheet.
    std::weak_ptr<engine::Label> hint = placeholder;
    AppContext::get().frame().presenModelViewCtrl(GuiInfoEdit::create(
        langCN(title), label->getString(),
        engine::weakly(this, [text, hint](GuiInfoCtrl& self, const std::string& edited) {
            // If the board was freed or either label is gone, the edited text is dropped and
            // m_changed stays untouched.
            auto shown = text.lock();
            auto empty = hint.lock();
            if (self.isFreed() || !shown || !empty)
                return;
            self.setBoxText(*shown, *empty, edited);
            // Nothing is sent at this point; the flag makes freeCustomData() save later. The new
            // text isn't compared with the old one.
            self.m_changed = true;
        })));
}

void GuiInfoCtrl::tapEmblem()
{
    if (readInt(m_record, "is_update") != 1) {
        banner(langCN("langCN10069"));
        return;
    }
    sendRequest("guild_update_guild", &GuiInfoCtrl::onEmblemList, Json{{"is_ico", 1}});
}

void GuiInfoCtrl::onEmblemList(const Json& reply)
{
    if (isFreed())
        return;
    Json list = reply.is_object() ? reply : Json::object();
    // Passes on the current choice rather than the one in the record, so an emblem picked earlier
    // but not yet saved is the one the dialog receives.
    list["newIco"] = m_ico;
    AppContext::get().frame().presenModelViewCtrl(GuiResetHeadCtrl::create(list, engine::weakly(this, [](GuiInfoCtrl& self,
                                                                                                        const Json& ico) {
        if (!self.isFreed())
            self.chooseEmblem(ico);
    })));
}

void GuiInfoCtrl::chooseEmblem(const Json& ico)
{
    // Picking the current emblem again ends here, before m_changed is set, and so causes no save
    // by itself.
    if (sameIdAsText(ico, m_ico))
        return;
    m_ico = ico;
    // Only the id is exchanged, the record's other fields stay. It must happen before
    // drawEmblem(), which draws from this record.
    m_emblemRecord["ico"] = ico;
    drawEmblem();
    m_changed = true;
}

void GuiInfoCtrl::showHelp()
{
    auto tip = engine::Node::create<PropsDetialView>(getContentSize());
    tip->setName("infoTips");
    tip->placeBeside(*m_help);
    tip->setTextData(Json{{"tips", toText(field(m_record, "tips"))}});
    // Added to the board itself and not to m_sheet, at a depth well above the sheet's 1.
    addChild(tip, kTipDepth);
}

void GuiInfoCtrl::leave()
{
    // The handler is empty because the outcome is dealt with in requestFinishAlertCallback(),
    // which recognises this request by its path.
    sendRequest(kApi, [](const Json&) {}, Json{{"type", static_cast<int>(GuildGradeType::Leave)}});
}

void GuiInfoCtrl::requestFinishAlertCallback(const Json& reply, const std::string& path)
{
    const std::string own = AppContext::get().serverApi()[kApi];
    // Replies to the board's other requests are ignored here by their path. The test for an empty
    // path keeps a missing table entry from matching an empty one.
    if (isFreed() || own.empty() || path != own)
        return;
    if (const Json& content = field(field(reply, "msg"), "content"); !isAbsent(content))
        banner(content);
    m_left = true;                                 // unsaved edits go with the guild
    // Holds the board alive while m_onLeft runs, and names the board to dismiss, whatever else may
    // have been opened or closed by then. m_left is set before both steps because freeing the
    // board reads it.
    auto self = shared_from_this();
    if (m_onLeft)
        m_onLeft();
    AppContext::get().frame().dismissModelViewCtrl(self);
}

void GuiInfoCtrl::freeCustomData()
{
    // Saves at most once, and only if something was changed and the guild wasn't left. All three
    // values are sent even when just one differs; m_saved is set before the call so that a nested
    // call can't save again.
    if (m_changed && !m_left && !m_saved && m_onSave) {
        m_saved = true;
        m_onSave(Json{{"notice", m_notice ? m_notice->getString() : std::string()},
                      {"kouhao", m_slogan ? m_slogan->getString() : std::string()},
                      {"ico", m_ico}});
    }
    m_changed = false;
    // Cleared only after the save above, which still needs m_onSave; this also releases whatever
    // the callbacks hold.
    m_onLeft = nullptr;
    m_onSave = nullptr;
    static constexpr const char* kUsedModules[]{"GuiResetHeadCtrl", "PropsDetialView", "GuiInfoEdit"};
    gameState().modules().replace(kUsedModules);
    HeadBoardCtrl::freeCustomData();
}

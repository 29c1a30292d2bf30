/*
 * Builds the guild founding dialog from the form the server sent and sends the creation request.
 * init() stacks the name box, emblem strip, cost, buttons and tips downwards from the board's top.
 * Confirming runs sendCreate(), which collects the strip's selection and the typed name, and
 * onCreate() takes the reply. Only a reply with a message closes the dialog and runs the caller's
 * callback.
 */
#include "app/guild/joining/GuiCreateCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/widgets/alert/BannerStack.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/guild/joining/EmblemDialogBoard.h"
#include "app/guild/joining/EmblemHead.h"
#include "app/guild/joining/EmblemStrip.h"
#include "data/JsonRead.h"
#include "engine/input/EditBox.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kNameBox = "uiHome/checkbg.png";
constexpr const char* kCostIcon = "uiHome/ico_money_3.png";
constexpr engine::Rect kNameBoxCentre{20, 20, 20, 20};
constexpr engine::Size kNameBoxSize{353, 60};
constexpr float kStripWidth = 660;
constexpr float kLeft = 60;
// The drops are distances below `top`, the value EmblemDialogBoard::add() returns, so a larger
// drop lies lower on the board.
constexpr float kTitleDrop = 45;
constexpr float kNameDrop = 130;
constexpr float kEmblemCaptionDrop = 210;
constexpr float kStripDrop = 360;
constexpr float kCostDrop = 420;
constexpr float kButtonsDrop = 510;
constexpr float kTipsDrop = 620;
constexpr float kTipsNarrower = 100;
constexpr float kTipsHeight = 100;

// The left-middle anchor makes `x` the text's left edge. The label is returned so that init() can
// measure its width and place the next control after it.
std::shared_ptr<engine::Label> caption(engine::Node& parent, const char* id, float x, float y)
{
    auto label = display::newLabel(Json(langCN(id)), 28);
    label->setColor(gameSys().yellowColor);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(x, y);
    parent.addChild(label, 1);
    return label;
}

}  // namespace

GuiCreateCtrl::GuiCreateCtrl(Json form, std::function<void()> onCreated)
    : m_form(form.is_object() ? std::move(form) : Json::object()), m_onCreated(std::move(onCreated))
{
}

void GuiCreateCtrl::init()
{
    BaseCtrl::init();
    const GameSys& sys = gameSys();
    const float top = EmblemDialogBoard::add(*this, kBoardHeight, [] {
        AppContext::get().frame().dismissModelViewCtrl();
    });
    const float width = display::size().width;

    auto title = display::newLabel(Json(langCN("langCN1004")), 32);
    title->setPosition(width / 2, top - kTitleDrop);
    addChild(title, 1);

    const auto name = caption(*this, "langCN1005", kLeft, top - kNameDrop);
    m_nameBox = engine::EditBox::create(kNameBoxSize, kNameBox, kNameBoxCentre);
    m_nameBox->setName("guildNameBox");
    m_nameBox->setFontName(sys.fontName);
    m_nameBox->setFontSize(28);
    m_nameBox->setPlaceHolder(langCN("langCN1006"));
    m_nameBox->setMaxLength(kNameLength);
    m_nameBox->setReturnType(engine::EditBox::ReturnType::Send);
    // The box follows the caption, whose width depends on the language text. A caption 100 wide
    // gives 60 + 100 + 20 + 176.5 = 356.5, the last term being half the box's width.
    m_nameBox->setPosition(kLeft + name->getContentSize().width + 20 + kNameBoxSize.width / 2, top - kNameDrop);
    addChild(m_nameBox, 1);

    caption(*this, "langCN1007", kLeft, top - kEmblemCaptionDrop);
    m_strip = EmblemStrip::create(kStripWidth, readArray(m_form, "list"));
    m_strip->setPosition((width - kStripWidth) / 2, top - kStripDrop);
    addChild(m_strip, 1);
    // The first emblem starts out selected. With an empty list the selection stays null, and
    // sendCreate() then leaves `ico` out.
    if (!m_strip->icons().empty())
        m_strip->updateCheck(m_strip->icons().front()->ico());

    const auto cost = caption(*this, "langCN1008", kLeft, top - kCostDrop);
    auto icon = engine::Sprite::create(kCostIcon, {40, 40});
    // The icon and the amount hang on the measured caption as well: a caption 100 wide puts the
    // icon at 190 and the amount's left edge at 220.
    const float iconX = kLeft + cost->getContentSize().width + 30;
    icon->setPosition(iconX, top - kCostDrop);
    addChild(icon, 1);
    m_cost = display::newLabel(Json(toText(field(m_form, "need_money"), "0")), 28);
    m_cost->setName("guildCost");
    m_cost->setAnchorPoint({0, 0.5f});
    m_cost->setPosition(iconX + 30, top - kCostDrop);
    addChild(m_cost, 1);

    auto buttons = EmblemDialogBoard::addButtons(
        *this, top - kButtonsDrop, [] { AppContext::get().frame().dismissModelViewCtrl(); },
        [this] { sendCreate(); });
    m_confirm = buttons.second;

    m_tips = display::newLabel(Json(readString(m_form, "tips")), 24);
    m_tips->setName("guildTips");
    m_tips->setDimensions({width - kTipsNarrower, kTipsHeight});
    m_tips->setAlignment(engine::TextHAlign::Left, engine::TextVAlign::Top);
    m_tips->setPosition(width / 2, top - kTipsDrop);
    addChild(m_tips, 1);

    setTouchOneByOne();
}

// Dropping the callback releases whatever it captured. It also means that onCreate() must copy it
// before it dismisses the dialog.
void GuiCreateCtrl::freeCustomData()
{
    m_onCreated = nullptr;
    BaseCtrl::freeCustomData();
}

std::shared_ptr<EmblemHead> GuiCreateCtrl::createHead(const Json& record)
{
    return m_strip->createHead(record);
}

void GuiCreateCtrl::updateCheck(const Json& ico)
{
    m_strip->updateCheck(ico);
}

void GuiCreateCtrl::sendCreate()
{
    // GuiListCtrl::openCreate() uses the same request without parameters to fetch the form; `join`
    // is what this call adds to found the guild.
    Json params{{"join", 1}};
    if (!isAbsent(m_strip->selection()))
        params["ico"] = m_strip->selection();
    // The name goes out as typed, even when empty; a reply without a message leaves the dialog
    // open for another try.
    params["name"] = m_nameBox->getText();
    sendRequest("guild_create_guild", &GuiCreateCtrl::onCreate, params);
}

void GuiCreateCtrl::onCreate(const Json& reply)
{
    // The reply can arrive after the player has closed the dialog, hence the check before anything
    // else is touched.
    if (isFreed() || !has(reply, "msg"))
        return;                                   // without a message the dialog stays open
    BannerStack::showMessage4(Json::array({{{"type", BannerStack::kTextSegment}, {"content", toText(field(reply, "msg"))}}}));
    auto onCreated = m_onCreated;                 // the dismissal frees this dialog
    auto self = shared_from_this();               // by identity: a reward the reply carries may be on top
    AppContext::get().frame().dismissModelViewCtrl(self);
    // The callback runs after the dismissal, so what it starts no longer has this dialog in front
    // of it.
    if (onCreated)
        onCreated();
}

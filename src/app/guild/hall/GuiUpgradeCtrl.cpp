/*
 * Draws a guild's present level beside its next one and lets the player ask for the level-up. The
 * nodes are built once in init with empty texts; update then writes the numbers, so the first
 * showing and a later refresh take the same path. The button only sends the request and changes
 * nothing on the board itself. When requestFinishAlertCallback receives a reply under that
 * request's path, it passes it to update, which rewrites the kept labels in place.
 */
#include "app/guild/hall/GuiUpgradeCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/request/ServerApi.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/sprites/Sprite.h"
#include "engine/label/CharMapLabel.h"
#include "engine/label/Label.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr const char* kApi = "guild_levelup";
constexpr const char* kArrow = "uiStage/arrow_evo.png";
constexpr const char* kLevelIcon = "uiHome/home_ico_lv.png";
constexpr const char* kDigits = "uiIcon/numeric_1.png";
constexpr const char* kFundsIcon = "uiHome/ico_money_6.png";
constexpr engine::Size kPanelSize{257, 225};
constexpr float kLeftPanelX = 38;
constexpr float kRightPanelX = 454;
// Drops count down from the board's top edge. On a content node 785 high the panels are placed at
// y 785 - 318 - 225 = 242.
constexpr float kPanelDrop = 318;
constexpr float kRowPitch = 44;
constexpr float kEmblemInset = 164;
constexpr float kEmblemDrop = 218;
constexpr float kButtonDrop = 670;
// Each key is both a value label's name and the reply field it shows. createInfo and fill index
// this list alike, so its order is that of panel rows 1 to 3 and its length must match
// LevelPanel::values.
constexpr const char* kValueKeys[]{"skill_limit", "max_member", "daily_money"};

engine::Size boardSize()
{
    return {display::size().width, GuiUpgradeCtrl::kBoardHeight};
}

std::shared_ptr<engine::Label> valueLabel(const std::string& name)
{
    auto label = display::newLabel(Json(""), gameSys().fontSize24);
    label->setName(name);
    label->setColor(gameSys().blackColor);
    label->setAnchorPoint({0, 0.5f});
    return label;
}

}  // namespace


GuiUpgradeCtrl::GuiUpgradeCtrl(Json payload)
    : HeadBoardCtrl(boardSize(), Json(langCN("langCN100104")), [] { AppContext::get().frame().dismissModelViewCtrl(); }),
      m_payload(std::move(payload))
{
}

std::shared_ptr<GuiUpgradeCtrl> GuiUpgradeCtrl::instance()
{
    return AppContext::get().live().get<GuiUpgradeCtrl>();
}

void GuiUpgradeCtrl::init()
{
    HeadBoardCtrl::init();
    AppContext::get().live().hold(std::static_pointer_cast<GuiUpgradeCtrl>(shared_from_this()));
    engine::Node& board = *contentNode;
    const engine::Size size = board.getContentSize();
    const GameSys& sys = gameSys();

    // The index is a contract with update: 0 takes the reply's "curr", 1 its "next".
    m_panels[0] = createInfo({kLeftPanelX, size.height - kPanelDrop - kPanelSize.height});
    m_panels[1] = createInfo({kRightPanelX, size.height - kPanelDrop - kPanelSize.height});
    auto arrow = engine::Sprite::create(kArrow, {80, 60});
    arrow->setName("upgradeArrow");
    arrow->setPosition(size.width / 2, size.height / 2 - 30);
    board.addChild(arrow);

    // Without an "ico" the board simply has no emblems. A new face is created for each side,
    // because a node can hang under one parent only.
    if (has(m_payload, "ico")) {
        for (float x : {kEmblemInset, size.width - kEmblemInset}) {
            auto emblem = display::createFace(field(m_payload, "ico"));
            emblem->setName("upgradeEmblem");
            emblem->setPosition(x, size.height - kEmblemDrop);
            board.addChild(emblem, 1);
        }
    }

    const float buttonY = size.height - kButtonDrop;
    CaptionOptions caption;
    caption.label = langCN("langCN1001187");
    auto levelUp = display::createLabelButton(sys.btnBigLongYellow, caption, [this](UIButton&) {
        sendRequest(kApi, SuccessCallback{}, Json{{"is_post", 1}});   // the server answers with its confirm popup
    });
    levelUp->setName("upgradeButton");
    levelUp->setPosition(size.width / 2 - 80, buttonY);
    board.addChild(levelUp, 1);
    // Starts 15 past half the button's width, counted from its place. On a board 750 wide with a
    // button 200 wide this is 375 - 80 + 100 + 15 = 410.
    const float captionX = size.width / 2 - 80 + levelUp->getContentSize().width / 2 + 15;
    auto addFunds = [&](const char* text, float y, const char* name) {
        auto label = display::newLabel(Json(langCN(text)), sys.fontSize24);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(captionX, y);
        board.addChild(label);
        auto icon = engine::Sprite::create(kFundsIcon, {40, 40});
        // Follows the measured caption, so a longer translation pushes the icon and value right
        // instead of running under them. A caption 100 wide puts the icon at captionX + 122 and
        // the value at captionX + 146.
        const float iconX = captionX + label->getContentSize().width + 22;
        icon->setPosition(iconX, y);
        board.addChild(icon);
        auto value = display::newLabel(Json(""), sys.fontSize24);
        value->setName(name);
        value->setAnchorPoint({0, 0.5f});
        value->setPosition(iconX + 24, y);
        board.addChild(value);
        return value;
    };
    m_owned = addFunds("langCN100105", buttonY + 20, "upgradeOwned");
    m_needed = addFunds("langCN100106", buttonY - 20, "upgradeNeeded");

    // Has to come last: update writes through m_owned, m_needed and the panels' labels without
    // checking that they exist.
    update(m_payload);
}

GuiUpgradeCtrl::LevelPanel GuiUpgradeCtrl::createInfo(engine::Vec2 corner)
{
    const GameSys& sys = gameSys();
    auto panel = display::scale9ListBg3(kPanelSize);
    panel->setName("upgradePanel");
    panel->setPosition(corner);
    contentNode->addChild(panel);

    LevelPanel values;
    const char* captions[]{"langCN100107", "langCN100108", "langCN100109", "langCN10073"};
    for (int row = 0; row < 4; ++row) {
        // Rows go down from the top: in a panel 225 high they stand at y 179, 135, 91 and 47.
        const float y = kPanelSize.height - 46 - kRowPitch * static_cast<float>(row);
        auto caption = display::newLabel(Json(langCN(captions[row])), sys.fontSize24);
        caption->setColor(sys.whiteColor);
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(20, y);
        panel->addChild(caption);
        float x = 20 + caption->getContentSize().width + 6;
        if (row == 0) {
            auto icon = engine::Sprite::create(kLevelIcon, {40, 30});
            icon->setAnchorPoint({0, 0.5f});
            icon->setPosition(x, y);
            panel->addChild(icon);
            values.level = engine::CharMapLabel::create("", kDigits, 18, 26);
            values.level->setName("v_lev");
            values.level->setAnchorPoint({0, 0.5f});
            values.level->setPosition(x + 44, y);
            panel->addChild(values.level);
            // The level has its own digit label outside the values array. Going on would index
            // kValueKeys with row - 1 = -1.
            continue;
        }
        if (row == 3) {
            auto icon = engine::Sprite::create(kFundsIcon, {40, 40});
            icon->setAnchorPoint({0, 0.5f});
            icon->setPosition(x, y);
            panel->addChild(icon);
            // Leaves room for the 40 wide funds icon and a gap of 4 before the daily funds.
            x += 44;
        }
        auto value = valueLabel(kValueKeys[row - 1]);
        value->setPosition(x, y);
        panel->addChild(value);
        values.values[static_cast<size_t>(row - 1)] = value;
    }
    return values;
}

void GuiUpgradeCtrl::fill(LevelPanel& panel, const Json& row)
{
    // Fields missing from the row show as 0, so old numbers do not linger in a panel that is being
    // refilled.
    panel.level->setString(numberText(readNumber(row, "v_lev", 0)));
    for (size_t i = 0; i < panel.values.size(); ++i)
        panel.values[i]->setString(numberText(readNumber(row, kValueKeys[i], 0)));
}

void GuiUpgradeCtrl::update(const Json& payload)
{
    // A side missing from the payload keeps what it shows. The two funds below are rewritten on
    // every call: an absent g_money shows kFundsWhenAbsent, an absent need_g_money shows 0.
    if (has(payload, "curr"))
        fill(m_panels[0], readObject(payload, "curr"));
    if (has(payload, "next"))
        fill(m_panels[1], readObject(payload, "next"));
    m_owned->setString(numberText(readNumber(payload, "g_money", kFundsWhenAbsent)));
    m_needed->setString(numberText(readNumber(payload, "need_g_money", 0)));
}

void GuiUpgradeCtrl::requestFinishAlertCallback(const Json& reply, const std::string& path)
{
    const std::string own = AppContext::get().serverApi()[kApi];
    // Replies of other requests may come here too, so the path is compared with this board's own.
    // An empty table entry is ruled out first, since it would equal an empty path.
    if (!own.empty() && path == own)
        update(reply);
}

void GuiUpgradeCtrl::freeCustomData()
{
    AppContext::get().live().forget<GuiUpgradeCtrl>(this);
    HeadBoardCtrl::freeCustomData();
}

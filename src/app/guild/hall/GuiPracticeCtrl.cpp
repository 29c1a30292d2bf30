/*
 * Shows a skill menu beside a detail panel and trains the shown skill through server requests.
 * init() reads menu, current id and info from the opening payload, builds the panel's fixed parts
 * and then fills them. A tap on a row goes through callBack() to onSkill(), a training button
 * through train() to onTrain(); both replies end in updateinfo() for the panel and reloadMenu()
 * for the rows, as far as they carry the data. Labels are kept in m_labels and found again by
 * name, so the names used in buildPanel() and updateinfo() must agree.
 */
#include "app/guild/hall/GuiPracticeCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/guild/hall/GuiPracticeCell.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/label/Label.h"
#include "engine/progress/ProgressTimer.h"
#include "engine/sprites/Sprite.h"
#include "engine/views/TableView.h"
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr const char* kTrainApi = "game_do_xiulian";
constexpr const char* kSkillApi = "game_xiulian";
constexpr const char* kEffect = "animation/qianghua_ani.plist";
constexpr const char* kBarBackground = "uiHome/loading_ap_0.png";
constexpr const char* kBarFill = "uiHome/loading_ap_1.png";
constexpr const char* kLine = "uiHome/tip_fight_line.png";
constexpr float kTitleRoom = 100;
constexpr float kBottomRoom = 30;
constexpr float kSide = 20;
constexpr float kPanelGap = 20;
constexpr float kTextLeft = 30;
constexpr float kButtonRise = 70;

// Kind 8, for example, gives uiHome/ico_money_8.png.
std::string currencyIcon(int kind)
{
    return "uiHome/ico_money_" + std::to_string(kind) + ".png";
}

}  // namespace

// The payload is only stored here; init() reads it once the board exists.
GuiPracticeCtrl::GuiPracticeCtrl(Json payload)
    : HeadBoardCtrl({display::size().width, kBoardHeight}, Json(langCN("langCN10091")),
                    [] { AppContext::get().frame().dismissModelViewCtrl(); }),
      m_payload(std::move(payload))
{
}

void GuiPracticeCtrl::init()
{
    HeadBoardCtrl::init();
    engine::Node& board = *contentNode;
    const engine::Size size = board.getContentSize();
    // The menu and the panel share this height: a content height of 800 leaves 800 - 100 - 30 =
    // 670.
    const float height = size.height - kTitleRoom - kBottomRoom;

    m_menuTable = engine::TableView::create(std::static_pointer_cast<GuiPracticeCtrl>(shared_from_this()),
                                            {kMenuWidth, height});
    m_menuTable->setName("practiceMenu");
    m_menuTable->setDirection(engine::ScrollView::Direction::Vertical);
    m_menuTable->setVerticalFillOrder(engine::TableView::FillOrder::TopDown);
    m_menuTable->setPosition(kSide, kBottomRoom);
    board.addChild(m_menuTable, 1);

    // The panel starts one gap right of the menu and ends kSide short of the board's right edge,
    // so it takes up whatever width the board has.
    const float panelLeft = kSide + kMenuWidth + kPanelGap;
    m_panel = display::scale9DarkBg({size.width - panelLeft - kSide, height});
    m_panel->setName("practicePanel");
    m_panel->setPosition(panelLeft, kBottomRoom);
    board.addChild(m_panel, 1);

    m_menu = readArray(m_payload, "menu");
    m_currentId = has(m_payload, "menu_current") ? field(m_payload, "menu_current") : Json("");
    // m_info must be set before buildPanel(), which picks the currency icons from it, and the
    // panel must be built before updateinfo(), which looks its labels up by name.
    m_info = readObject(m_payload, "info");
    buildPanel();
    reloadMenu();
    updateinfo(m_info, 0);
}

void GuiPracticeCtrl::freeCustomData()
{
    // Left as an empty array, so that the table's row count is 0 from here on.
    m_menu = Json::array();
    m_info = Json::object();
    m_currentId = Json();
    static constexpr const char* kUsedModules[]{"GuiPracticeCell", "PropsDetialView"};
    gameState().modules().replace(kUsedModules);
    HeadBoardCtrl::freeCustomData();
}

// Makes an empty label anchored at its left middle, so text set later grows to the right from the
// given place. Each label is also kept in m_labels for label() to find.
std::shared_ptr<engine::Label> GuiPracticeCtrl::addLabel(const std::string& name, engine::Vec2 place, float size)
{
    auto label = display::newLabel(Json(""), size);
    label->setName(name);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(place);
    m_panel->addChild(label, 2);
    m_labels.push_back(label);
    return label;
}

// Returns the first label with that name, or null if there is none; a second label under the same
// name would not be reached.
engine::Label* GuiPracticeCtrl::label(const std::string& name) const
{
    for (const auto& label : m_labels)
        if (label->getName() == name)
            return label.get();
    return nullptr;
}

// The panel's fixed parts; the currency icons are chosen here once, from the
// kinds the opening payload names.
void GuiPracticeCtrl::buildPanel()
{
    const GameSys& sys = gameSys();
    const engine::Size size = m_panel->getContentSize();
    const float top = size.height;
    // Returns the caption's width so that the value can start right behind it, whatever the length
    // of the text.
    auto caption = [&](const char* text, engine::Vec2 place) {
        auto label = addLabel(std::string("caption_") + text, place, 24);
        label->setString(langCN(text));
        return label->getContentSize().width;
    };

    addLabel("practiceSkillName", {kTextLeft + 120, top - 60}, 28)->setColor(sys.yellowColor);
    // With a caption 90 wide, levelX is 30 + 120 + 90 = 240 and the level's text starts at 244.
    const float levelX = kTextLeft + 120 + caption("langCN10092", {kTextLeft + 120, top - 105});
    addLabel("practiceLevel", {levelX + 4, top - 105}, 24);

    m_bar = display::creaeProgress(kBarBackground, kBarFill);
    m_bar->setName("practiceBar");
    m_bar->setScale(2);
    m_bar->setAnchorPoint({0.5f, 0.5f});
    m_bar->setPosition(size.width / 2, top - 175);
    m_panel->addChild(m_bar, 2);
    auto exp = addLabel("practiceExp", {size.width / 2, top - 175}, 22);
    // Centred on the bar in place of addLabel()'s left anchor, so the text stays in the middle as
    // the numbers change length.
    exp->setAnchorPoint({0.5f, 0.5f});

    float x = kTextLeft + caption("langCN10093", {kTextLeft, top - 235});
    addLabel("practiceAttrCurrent", {x + 4, top - 235}, 24);
    x = kTextLeft + caption("langCN10094", {kTextLeft, top - 280});
    addLabel("practiceAttrNext", {x + 4, top - 280}, 24);

    auto line = engine::Sprite::create(kLine, {4, 4});
    const float lineWidth = line->getContentSize().width;
    line->setScaleX(lineWidth > 0 ? (size.width - 40) / lineWidth : 1);
    line->setPosition(size.width / 2, top - 320);
    m_panel->addChild(line, 1);
    auto subtitle = addLabel("practiceCostTitle", {size.width / 2, top - 350}, 26);
    subtitle->setAnchorPoint({0.5f, 0.5f});
    subtitle->setString(langCN("langCN10095"));
    subtitle->setColor(sys.yellowColor);

    // Sets caption, icon and amount in a row and returns the kind whose icon it chose, or
    // kCurrencyWhenAbsent if the info names none. With a caption 80 wide the icon sits at 30 + 80
    // + 24 = 134 and the amount starts at 160.
    auto currencyRow = [&](const char* text, float y, const char* key, const char* name) {
        const float iconX = kTextLeft + caption(text, {kTextLeft, y}) + 24;
        const int kind = readInt(readObject(m_info, key), "type", kCurrencyWhenAbsent);
        auto icon = engine::Sprite::create(currencyIcon(kind), {40, 40});
        icon->setPosition(iconX, y);
        m_panel->addChild(icon, 2);
        addLabel(name, {iconX + 26, y}, 24);
        return kind;
    };
    m_needKind = currencyRow("langCN10096", top - 395, "need_money", "practiceNeed");
    m_haveKind = currencyRow("langCN10097", top - 440, "have_money", "practiceHave");

    // The number beside each caption is sent as the request's type and also ends the button's
    // name, giving practiceTrain1 and practiceTrain10.
    const std::pair<const char*, int> trainings[]{{"langCN10098", 1}, {"langCN10099", 10}};
    for (size_t i = 0; i < std::size(trainings); ++i) {
        CaptionOptions text;
        text.label = langCN(trainings[i].first);
        const int type = trainings[i].second;
        // type is captured by value because the loop's variable is gone when the button is tapped.
        auto button = display::createLabelButton(sys.btnBigShortYellow, text, [this, type](UIButton&) { train(type); });
        button->setName("practiceTrain" + std::to_string(type));
        // 0.27 and 0.73 lie equally far from the panel's middle.
        button->setPosition(size.width * (i == 0 ? 0.27f : 0.73f), kButtonRise);
        m_panel->addChild(button, 2);
    }
}

// The bar's fill from 0 to 100: 30 of 120 gives 25, and 150 of 120 is clamped from 125 to 100. A
// next of 0 counts as full, which also avoids dividing by zero.
float GuiPracticeCtrl::barPercent(double current, double next)
{
    if (next == 0)
        return 100;
    return static_cast<float>(std::clamp(current / next * 100, 0.0, 100.0));
}

// Redraws the panel's changing parts from one info record; the currency icons stay as buildPanel()
// chose them. It does not store the record, so callers set m_info themselves. Only an uplevel of
// exactly 1 plays the effect.
void GuiPracticeCtrl::updateinfo(const Json& info, int uplevel)
{
    const engine::Size size = m_panel->getContentSize();
    // The face is rebuilt on each update, so the former one has to leave the panel first.
    if (m_face)
        m_face->removeFromParent();
    const Json& face = field(info, "face");
    m_face = display::createFace(face.is_object() ? face : Json::object());
    m_face->setName("practiceFace");
    m_face->setScale(0.8f);
    m_face->setPosition(kTextLeft + 50, size.height - 80);
    m_panel->addChild(m_face, 2);

    label("practiceSkillName")->setString(display::nameText(field(info, "name")));
    label("practiceLevel")->setString(readString(info, "level_show"));
    const double current = readNumber(info, "exp_current");
    const double next = readNumber(info, "exp_next");
    m_bar->progress->setPercentage(barPercent(current, next));
    // The text shows the numbers as they came, unclamped: 150 of 120 reads as such beside a full
    // bar.
    label("practiceExp")->setString(numberText(current) + "/" + numberText(next));

    const std::pair<const char*, const char*> bonuses[]{{"practiceAttrCurrent", "attr_current"},
                                                        {"practiceAttrNext", "attr_next"}};
    for (const auto& [name, key] : bonuses) {
        engine::Label* bonus = label(name);
        bonus->setString(readString(info, key));
        // The colour's key is the text's key with _color added, as in attr_current_color. Without
        // a usable colour the label goes back to white and does not keep the former skill's
        // colour.
        bonus->setColor(display::ccColor(field(info, std::string(key) + "_color")).value_or(gameSys().whiteColor));
    }
    label("practiceNeed")->setString(numberText(readNumber(readObject(info, "need_money"), "num")));
    label("practiceHave")->setString(numberText(readNumber(readObject(info, "have_money"), "num")));
    if (uplevel == 1)
        playLevelUp();
}

// Plays the effect over the experience text, which sits at the middle of the bar. The sequence
// runs the animation and then removes the sprite, so no reference to it is kept here.
void GuiPracticeCtrl::playLevelUp()
{
    engine::Label* exp = label("practiceExp");
    auto effect = engine::Sprite::create();
    effect->setName("practiceLevelUp");
    effect->setScale(2);
    effect->setPosition(exp->getPosition());
    effect->runAction(engine::Sequence::create({display::newAnimation(kEffect, 0.1f), engine::RemoveSelf::create()}));
    m_panel->addChild(effect, 5);
    display::Sound(display::SOUND_PATH_LIANHUA);
    ++m_levelUpEffects;
}

// Trains the skill held in m_currentId. Nothing on the panel changes until onTrain() has the
// reply.
void GuiPracticeCtrl::train(int type)
{
    sendRequest(kTrainApi, &GuiPracticeCtrl::onTrain, Json{{"id", m_currentId}, {"type", type}});
}

void GuiPracticeCtrl::onTrain(const Json& reply)
{
    if (isFreed())
        return;
    // Each part of the reply is optional, and a missing one leaves what is shown as it was.
    if (has(reply, "info")) {
        m_info = readObject(reply, "info");
        updateinfo(m_info, readInt(reply, "uplevel"));
    }
    if (has(reply, "menu_current"))
        m_currentId = field(reply, "menu_current");
    if (has(reply, "menu"))
        m_menu = readArray(reply, "menu");
    // Reloads once, after both the id and the list are updated, so the rows are compared with the
    // new current id.
    if (has(reply, "menu_current") || has(reply, "menu"))
        reloadMenu();
}

void GuiPracticeCtrl::callBack(const Json& id)
{
    if (sameIdAsText(id, m_currentId))
        return;                                   // the shown skill already
    // The tapped id travels with the request, since onSkill() needs it when the reply names no
    // current skill.
    sendRequest(kSkillApi, engine::weakly(this, [id](GuiPracticeCtrl& self, const Json& reply) { self.onSkill(id, reply); }),
                Json{{"id", id}});
}

void GuiPracticeCtrl::onSkill(const Json& id, const Json& reply)
{
    if (isFreed())
        return;
    if (has(reply, "info")) {
        m_info = readObject(reply, "info");
        updateinfo(m_info, 0);
    }
    // The server's choice of current skill wins over the tapped id. It is set before the reload
    // because the rows take their mark from it.
    m_currentId = has(reply, "menu_current") ? field(reply, "menu_current") : id;
    reloadMenu();
}

void GuiPracticeCtrl::reloadMenu()
{
    m_menuTable->reloadData(true);                // the same offset, the mark on its new row
}

size_t GuiPracticeCtrl::numberOfCellsInTableView(engine::TableView& /*table*/)
{
    return m_menu.size();
}

engine::Size GuiPracticeCtrl::cellSizeForTable(engine::TableView& /*table*/, size_t /*idx*/)
{
    return {kMenuWidth, kMenuRowHeight};
}

std::shared_ptr<engine::TableViewCell> GuiPracticeCtrl::tableCellAtIndex(engine::TableView& table, size_t idx)
{
    // The identifier given to a new cell must match the one asked for here, or no cell would be
    // found for reuse.
    auto cell = std::dynamic_pointer_cast<GuiPracticeCell>(table.dequeueCell("skill"));
    if (!cell) {
        cell = GuiPracticeCell::create(m_menuTable);
        cell->setIdentifier("skill");
    }
    // The callback and current id are handed over on every call, as a reused cell still holds
    // those of its last use. An index past the end gives an empty entry, which has no id and so is
    // not marked.
    cell->setData(idx < m_menu.size() ? m_menu[idx] : Json::object(), [this](const Json& id) { callBack(id); },
                  m_currentId);
    return cell;
}

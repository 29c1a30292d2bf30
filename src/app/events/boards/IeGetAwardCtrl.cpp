/*
 * Shows the board's reward panel in one of two forms, a box reel or a single dice roll, chosen by
 * panelType. A press locks button and panel, sends the form's request and stores the reply in
 * m_state; the reel or the roll then plays before the outcome is shown. m_closable decides whether
 * a tap anywhere may close the panel: it opens after a failed request or a finished roll. Closing
 * hands back the dice reply on a winning roll and otherwise tells m_onClosedEmpty.
 */
#include "app/events/boards/IeGetAwardCtrl.h"

#include "app/widgets/alert/BannerStack.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/events/boards/DiceRoll.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayGrey.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kContentFont = 24;
constexpr float kResultFont = 20;

}  // namespace

// m_panelType is read from m_description, so that member has to stay declared first. A description
// that is no object becomes an empty one, and a type other than kDice means the box.
IeGetAwardCtrl::IeGetAwardCtrl(const Json& description, DoneCallback onDone)
    : m_description(description.is_object() ? description : Json::object()),
      m_panelType(readInt(m_description, "panelType", kBox) == kDice ? kDice : kBox)
{
    m_state.onDone = std::move(onDone);
}

void IeGetAwardCtrl::init()
{
    BaseCtrl::init();
    if (m_panelType == kDice)
        buildDice();
    else
        buildBox();
}

void IeGetAwardCtrl::buildBox()
{
    const Json& landing = readObject(m_description, "data");
    Look look;
    look.header = "chImage/t_bxjl.png";
    look.title = langCN("langCN1001095");
    look.firstFace = {{"type", 9}, {"ico", field(landing, "id")}, {"sort", field(landing, "sort")}};
    buildFrame(look);
    addActionButton(gameSys().btnBigLongRed, langCN("langCN1001322"))->setCallback([this](UIButton&) { onPress(); });
}

void IeGetAwardCtrl::buildDice()
{
    const Json& desc = readObject(m_description, "desc");
    Look look;
    look.header = "chImage/t_tzsz.png";
    look.title = field(desc, "title");
    look.withReel = false;
    buildFrame(look);

    // m_centre is the board's middle, so half the board's size leads to its lower left corner.
    // With the centre at x = 320 and a board 500 wide, left is 70 and the text starts at 110.
    const float left = m_centre.x - m_boardSize.width / 2;
    const float bottom = m_centre.y - m_boardSize.height / 2;
    auto content = display::newLabel(field(desc, "content"), kContentFont);
    content->setAnchorPoint({0, 0.5f});
    content->setPosition(left + kContentInset, bottom + kContentLift);
    content->setName("content");
    addChild(content, 1);

    m_result = display::newLabel("", kResultFont);
    m_result->setPosition(m_centre.x, bottom + kResultLift);
    m_result->setName("resultLine");
    addChild(m_result, 1);

    addActionButton(gameSys().btnBigLongRed, langCN("langCN1001323"), kDiceButtonDrop)
        ->setCallback([this](UIButton&) { onPress(); });
    setButtonDie(DiceRoll::face(1));
}

void IeGetAwardCtrl::setButtonDie(std::shared_ptr<engine::Node> die)
{
    // The old die goes first, so the button carries one at most; a null argument just clears it,
    // as onDiceReply does while the die rolls.
    if (m_buttonDie)
        m_buttonDie->removeFromParent();
    m_buttonDie = std::move(die);
    if (m_buttonDie && m_actionButton)
        DiceRoll::putOnButton(*m_actionButton, m_buttonDie, "buttonDie");
}

void IeGetAwardCtrl::onPress()
{
    if (m_state.done)
        return;
    // Button and closing are locked before the request goes out, so a second tap can neither send
    // it again nor close the panel while the reply is awaited.
    m_actionButton->setTouchEnabled(false);
    m_closable = false;
    if (m_panelType == kDice)
        sendRequest("act_tanxian_go", &IeGetAwardCtrl::onDiceReply, std::nullopt, &IeGetAwardCtrl::onFailure);
    else
        sendRequest("act_tanxian_rand_box", &IeGetAwardCtrl::onBoxReply, std::nullopt, &IeGetAwardCtrl::onFailure);
}

void IeGetAwardCtrl::onFailure(const Json&)
{
    // Undoes both locks of onPress, so the same request can be tried again.
    m_actionButton->setTouchEnabled(true);
    m_closable = true;                              // a tap anywhere may now leave without a reward
}

void IeGetAwardCtrl::onBoxReply(const Json& reply)
{
    // Kept before the reel starts, because the handler below reads m_state.reply and so does not
    // depend on the parameter's lifetime.
    m_state.reply = reply;
    runReel(reply, [this] {
        showNextButton(gameSys().btnBigLongRed, langCN("langCN1001014"), false, field(m_state.reply, "box_key"));
        showFirstBanner(m_state.reply);
    });
}

void IeGetAwardCtrl::onDiceReply(const Json& reply)
{
    m_state.reply = reply;
    setButtonDie(nullptr);
    const auto roll = DiceRoll::play(*this, m_actionButton->getPosition() + engine::Vec2{0, DiceRoll::kAboveButton}, 3);
    // The result waits for the whole roll, since play itself returns at once.
    runAction(engine::Sequence::create({
        engine::Delay::create(roll.duration),
        engine::Call::create([this] { onDiceRolled(); }),
    }));
}

void IeGetAwardCtrl::onDiceRolled()
{
    const Json& reply = m_state.reply;
    // A 6 wins and turns the line yellow; a 5 loses and turns it green.
    const bool won = readNumber(reply, "num") >= kWinningRoll;
    m_result->setString(toText(field(reply, "text")));
    m_result->setColor(won ? gameSys().yellowColor : gameSys().greenColor);
    m_result->runAction(engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(kBlinkTime), engine::FadeOut::create(kBlinkTime)})));
    setButtonDie(DiceRoll::face(field(reply, "num")));
    display::darkNode(m_actionButton.get());
    // The button stays off after a finished roll, win or lose, so one panel gives one roll.
    m_actionButton->setTouchEnabled(false);
    if (won) {
        if (has(reply, "msg"))
            showAlert(field(reply, "msg"));
        if (has(reply, "tips"))
            BannerStack::showMessage4(Json::array({{{"type", BannerStack::kTextSegment}, {"content", field(reply, "tips")}}}));
    }
    m_closable = true;
}

void IeGetAwardCtrl::onTapAnywhere()
{
    if (!m_closable)
        return;
    // Worked out again from the stored reply; a box panel closed this way counts as empty.
    const bool won = m_panelType == kDice && readNumber(m_state.reply, "num") >= kWinningRoll;
    std::function<void()> notice;
    // The notice is moved into a local, so the call after closePanel does not touch a member of
    // this panel.
    if (!won)
        notice = std::move(m_onClosedEmpty);
    closePanel(won, m_state.reply);
    if (notice)
        notice();
}

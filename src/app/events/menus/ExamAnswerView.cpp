/*
 * Shows one quiz step, with its question, speaker and buttons, and reports to its owner through a
 * single callback what the player did. A tap enters onButton: a plain button passes its record
 * straight to callStep, while an answer is sent to the server, marked by onAnswer and passed on
 * after a pause. The panel never removes itself; it leaves that to the callback. m_closed, set at
 * teardown, stops late taps, replies and callbacks from acting on a panel that has been emptied.
 */
#include "app/events/menus/ExamAnswerView.h"

#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/menu/Menu.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

#include <algorithm>

namespace {

constexpr const char* kButtonPicture = "uiHome/btn9.png";
constexpr engine::Rect kButtonRect{0, 0, 142, 78};
constexpr engine::Rect kButtonCentre{19, 19, 100, 38};
constexpr float kCaptionWidth = 590;
constexpr float kCaptionLeft = 40;
constexpr float kPressScale = 1.04f;
constexpr float kBoardExtra = 220;        // the board's height over the column's
constexpr float kTextPlainHeight = 64;    // text higher than this makes the board higher
constexpr float kTextInset = 285;         // the text is the screen's width less this
constexpr engine::Vec2 kTextAt{185, 40};  // from the board's left and below its top
constexpr float kColumnRise = 40;
constexpr engine::Vec2 kFaceAt{40, 25};   // the face's corner from the board's left and top
constexpr engine::Vec2 kFigureAt{10, 90}; // the figure's lower left: from the screen's left, below the board's top
constexpr float kNameSize = 28;
constexpr engine::Vec2 kNameAt{20, 4};
constexpr const char* kNameStrip = "uiHome/team_sub_title_bug.png";
constexpr float kInfoInset = 200;
constexpr float kInfoLeft = 15;
constexpr float kInfoStep = 30;
constexpr const char* kChecked = "uiHome/checked.png";
constexpr const char* kFailed = "uiHome/failed.png";

}  // namespace

ExamAnswerView::ExamAnswerView(ExamMessage step, StepCallback onStep)
    : m_step(std::move(step)), m_onStep(std::move(onStep))
{
}

void ExamAnswerView::init()
{
    BaseCtrl::init();
    setName("ExamAnswerView");
    const engine::Size screen = display::size();
    setContentSize(screen);
    auto dim = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 127}, screen);
    addChild(dim, -1);
    setTouchOneByOne();

    // Built first because the board's height depends on the column's; it is attached once the
    // board exists.
    buildColumn();
    const float columnHeight = m_column->getContentSize().height;

    auto text = display::measuredRichText(RichTextItem::listFromJson(m_step.title),
                                          std::max(1.f, screen.width - kTextInset), false);
    text->setName("stepText");
    const float textHeight = text->getContentSize().height;
    // Only the part of the text above kTextPlainHeight makes the board grow: a column of 200 and a
    // text of 100 give 200 + 220 + 36 = 456, while a text of 50 adds nothing.
    const float boardHeight = columnHeight + kBoardExtra + std::max(0.f, textHeight - kTextPlainHeight);
    // The board's close item reports a null value, which tells the owner that the player left
    // without choosing.
    m_board = display::addCommonBoard(this, engine::Size{screen.width, boardHeight},
                                      engine::Vec2{screen.width / 2, screen.height / 2}, true,
                                      [this](engine::MenuItem&) { callStep(Json()); });
    m_board->setName("examBoard");

    auto face = display::createFace(m_step.face);
    face->setName("stepFace");
    const engine::Size faceSize = face->getContentSize();
    face->setAnchorPoint({0.5f, 0.5f});
    // kFaceAt gives the face's top left corner, but its anchor is the centre and y grows upward.
    // Half the face's size is therefore added to x and taken off y.
    face->setPosition(kFaceAt.x + faceSize.width / 2, boardHeight - kFaceAt.y - faceSize.height / 2);
    m_board->addChild(face, 1);

    text->setAnchorPoint({0, 1});
    text->setPosition(kTextAt.x, boardHeight - kTextAt.y);
    m_board->addChild(text, 1);

    m_column->setAnchorPoint({0.5f, 0});
    m_column->setPosition(screen.width / 2, kColumnRise);
    m_board->addChild(m_column, 1);

    const float boardTop = screen.height / 2 + boardHeight / 2;
    const float boardBottom = screen.height / 2 - boardHeight / 2;
    auto figure = display::createBigFace(Json{{"ico", m_step.ico}, {"type", 1}}, true);
    figure->setName("speaker");
    figure->setAnchorPoint({0, 0});
    figure->setPosition(kFigureAt.x, boardTop - kFigureAt.y);
    addChild(figure, -1);   // over the dim and behind the board: it rises above the board, the question stays clear

    if (!m_step.name.empty()) {
        auto name = display::newLabel(m_step.name, kNameSize);
        name->setName("speakerName");
        name->setColor(display::nickNameColor(m_step.sort));
        auto strip = engine::Sprite::create(kNameStrip, {300, 50});
        strip->setName("nameStrip");
        const float stripWidth = std::max(1.f, strip->getContentSize().width);
        // Stretches the strip to 40 more than the name, and it starts 20 to the name's left. A
        // name 120 wide spans 20 to 140 on a strip from 0 to 160, so both sides keep a margin of
        // 20.
        strip->setScaleX((name->getContentSize().width + 40) / stripWidth);
        strip->setAnchorPoint({0, 0.5f});
        strip->setPosition(kNameAt.x - 20, boardHeight - kNameAt.y + name->getContentSize().height / 2);
        m_board->addChild(strip, 2);
        name->setAnchorPoint({0, 0});
        name->setPosition(kNameAt.x, boardHeight - kNameAt.y);
        m_board->addChild(name, 3);
    }

    // The info lines hang below the board, outside it. Each starts a fixed kInfoStep under the one
    // before, so the third has its top 60 below the board's bottom edge.
    float lineTop = boardBottom;
    size_t line = 0;
    for (const Json& items : m_step.info) {
        auto info = display::measuredRichText(RichTextItem::listFromJson(items), std::max(1.f, screen.width - kInfoInset),
                                              false);
        info->setName("infoLine" + std::to_string(line++));
        info->setAnchorPoint({0, 1});
        info->setPosition(kInfoLeft, lineTop);
        addChild(info, 2);
        lineTop -= kInfoStep;
    }
}

void ExamAnswerView::buildColumn()
{
    const size_t count = m_step.button.size();
    const float height = static_cast<float>(count) * (kButtonSize.height + kButtonGap) + 20;
    auto column = display::scale9ListBg3({kColumnWidth, height});
    column->setName("buttonColumn");
    m_column = column;
    // Filled with nulls first, because the loop runs backwards yet stores each button under its
    // record's index.
    m_buttons.assign(count, nullptr);
    // From the last button up, so that the first of the list stands at the top.
    float y = 20 - kButtonGap / 2 + kButtonSize.height / 2;
    // The test comes before the decrement takes effect, so the unsigned index stops after 0
    // without wrapping into the body. With no buttons the loop is skipped and the column is an
    // empty strip 20 high.
    for (size_t i = count; i-- > 0;) {
        const Json& record = m_step.button[i];
        auto plate = display::scale9Sprite(kButtonPicture, kButtonRect, kButtonCentre, kButtonSize);
        auto caption = display::measuredRichText(RichTextItem::listFromJson(readArray(record, "title")),
                                                 kCaptionWidth, false);
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition(kCaptionLeft, kButtonSize.height / 2);
        plate->addChild(caption, 1);
        auto button = UIButton::newButtonWithNode(plate, [this, i](UIButton&) { onButton(i); });
        button->setName("examButton" + std::to_string(i));
        button->scaleByValue = kPressScale;
        // onButton reads the record back from here, so the button and its index are all a tap
        // needs.
        button->data = record;
        button->tagIndex = static_cast<int>(i);
        button->setPosition(kColumnWidth / 2, y);
        column->addChild(button, 1);
        m_buttons[i] = button;
        y += kButtonSize.height + kButtonGap;
    }
}

void ExamAnswerView::freeCustomData()
{
    // Set before anything is emptied, since the later handlers test it. Stopping the actions also
    // cancels an answer's pending pause, so its callStep does not run after teardown.
    m_closed = true;
    stopAllActions();
    m_buttons.clear();
    m_step = ExamMessage{};
}

engine::Node* ExamAnswerView::closeButton() const
{
    if (!m_board)
        return nullptr;
    // The close item has no member of its own: it is found as the first child of the first filled
    // menu on the board. Before init there is no board and the result is null.
    for (const auto& child : m_board->getChildren())
        if (dynamic_cast<engine::Menu*>(child.get()) && !child->getChildren().empty())
            return child->getChildren().front().get();
    return nullptr;
}

void ExamAnswerView::onButton(size_t index)
{
    if (m_closed || index >= m_buttons.size())
        return;
    const auto keep = shared_from_this();   // the step callback may take this panel off the screen
    // Every button is switched off before the step goes out, so one step can't be answered twice.
    for (const auto& button : m_buttons)
        button->setTouchEnabled(false);
    // A copy, because the callback may tear the panel down and empty m_buttons while the record is
    // still in use.
    const Json record = m_buttons[index]->data;
    if (!ExamMessage::isAnswer(record)) {
        // The record is wrapped under "data", where the owner's step handler looks for the action,
        // url and parm.
        callStep(Json{{"data", record}});
        return;
    }
    if (!has(record, "action") || !has(record, "url"))
        return;
    // The panel may be gone or closed when the reply comes: the weak binding covers the first case
    // and the m_closed test the second.
    sendRequest(toText(field(record, "url")),
                engine::weakly(this, [index](ExamAnswerView& self, const Json& reply) {
                    if (!self.m_closed)
                        self.onAnswer(index, reply);
                }),
                readObject(record, "parm"));
}

void ExamAnswerView::onAnswer(size_t tapped, const Json& reply)
{
    const int result = readInt(reply, "result", 0);
    // result is the zero-based place of the right button. If the player taps 2 and the reply says
    // 0, button 2 gets the failed mark and button 0 the checked one; if it says 2, button 2 alone
    // is checked.
    const bool known = result >= 0 && static_cast<size_t>(result) < m_buttons.size();
    if (known && static_cast<size_t>(result) == tapped) {
        putMark(tapped, kChecked, "checkedMark");
    } else {
        putMark(tapped, kFailed, "failedMark");
        if (known)   // a place past the buttons marks the tapped one alone
            putMark(static_cast<size_t>(result), kChecked, "checkedMark");
    }
    // The pause leaves the marks visible before the owner moves on. The reply is captured by value
    // because the reference ends long before the action runs.
    runAction(engine::Sequence::create({engine::Delay::create(kAnswerDelay), engine::Call::create([this, reply] {
                                            callStep(reply);
                                        })}));
}

void ExamAnswerView::putMark(size_t index, const char* picture, const char* name)
{
    // The index is not tested here, so callers must pass one within m_buttons, as onAnswer does.
    UIButton& button = *m_buttons[index];
    auto mark = engine::Sprite::create(picture);
    mark->setName(name);
    mark->setPosition(button.getContentSize().width - kMarkInset, button.getContentSize().height / 2);
    button.addChild(mark, 2);
}

void ExamAnswerView::callStep(const Json& value)
{
    if (m_closed || !m_onStep)
        return;
    // The callback may dismiss this panel, so the panel and a copy of the callable are both held
    // until the call returns.
    const auto keep = shared_from_this();
    const StepCallback onStep = m_onStep;
    onStep(*this, value);
}

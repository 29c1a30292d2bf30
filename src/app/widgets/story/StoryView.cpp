/*
 * Plays a dialogue script line by line over a dimmed screen, with portraits on either side and
 * text that appears character by character. A tap goes to startTalk(), which completes the line
 * being typed, begins the next one, or calls the callback once after the last. A new line runs its
 * portrait actions first; then startTyping() starts the timer and typingTick() feeds characters
 * until finishLine() advances m_line. m_typing covers that whole span, while m_logicAction is set
 * only while the timer runs.
 */
#include "app/widgets/story/StoryView.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "data/JsonRead.h"
#include "engine/actions/ActOn.h"
#include "engine/actions/Call.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/label/Label.h"
#include "engine/label/RichElementCustomNode.h"
#include "engine/label/RichText.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr int kBlinkTag = 0x5301;
// Tints multiply the portrait's colours: white leaves them as they are, 128 halves their
// brightness.
constexpr engine::Color3B kTalking{255, 255, 255};
constexpr engine::Color3B kListening{128, 128, 128};
constexpr float kCharacterSize = 36;
constexpr float kCharacterSpacing = -10;

engine::Size windowSize()
{
    if (auto* runtime = engine::Runtime::instance())
        return runtime->getVisibleSize();
    return {750, 1334};
}

}  // namespace

StoryView::StoryView(Json script, Callback callback)
    : m_script(StoryLine::readScript(script, gameSys().WhiteColor)), m_storyCallback(std::move(callback))
{
    m_rightSide.left = false;
}

StoryView::~StoryView()
{
    display::UnSound(m_soundId);
}

bool StoryView::hasLines(const Json& script)
{
    // Matches readScript(), which yields no lines for anything but a list. A view made without
    // lines goes straight to its callback from within init().
    return script.is_array() && !script.empty();
}

void StoryView::init()
{
    BaseCtrl::init();
    AppContext::get().live().hold(std::static_pointer_cast<StoryView>(shared_from_this()));
    // The order matters: buildLayout() reads the content size, and startTalk() uses the label and
    // sprites that buildLayout() creates.
    setContentSize(windowSize());
    buildLayout();
    setTouchOneByOne();
    startTalk();
}

void StoryView::buildLayout()
{
    const engine::Size size = getContentSize();
    const float w = size.width;
    addChild(engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 120}, size), -1);

    m_box = engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, 255}, engine::Size{w, kBoxHeight});
    m_box->setPosition(0, kBoxCentreY - kBoxHeight / 2);
    addChild(m_box, 1);
    auto topLine = engine::Sprite::create("uiHome/guide_line.png", {w, 10});
    topLine->setPosition(w / 2, kBoxHeight - 5);
    m_box->addChild(topLine);
    auto bottomLine = engine::Sprite::create("uiHome/guide_line.png", {w, 10});
    bottomLine->setFlippedY(true);
    bottomLine->setPosition(w / 2, 5);
    m_box->addChild(bottomLine);

    auto upperShadow = engine::Sprite::create("uiStage/bg_shadow.png", {w, 60});
    upperShadow->setScaleY(0.5f);
    upperShadow->setFlippedY(true);
    upperShadow->setPosition(w / 2, kBoxCentreY + kBoxHeight / 2 + 13);
    addChild(upperShadow, 0);
    auto lowerShadow = engine::Sprite::create("uiStage/bg_shadow.png", {w, 60});
    lowerShadow->setScaleY(0.5f);
    lowerShadow->setPosition(w / 2, kBoxCentreY - kBoxHeight / 2 - 13);
    addChild(lowerShadow, 0);

    resetRichTextLabel();

    m_nextSprite = engine::Sprite::create("uiHome/guide_next.png", {30, 30});
    m_nextSprite->setPosition(w - 40, 30);
    m_nextSprite->setVisible(false);
    m_box->addChild(m_nextSprite);

    for (Side* side : {&m_leftSide, &m_rightSide}) {
        side->name = display::newLabel("", 28);
        side->name->setColor(gameSys().yellowColor);
        side->name->setAnchorPoint({side->left ? 0.0f : 1.0f, 0});
        side->name->setPosition(side->left ? 10 : w - 10, kNameY);
        side->name->setVisible(false);
        addChild(side->name, 3);
    }

    UIButtonOptions options;
    options.scaleAble = 0;
    addChild(UIButton::create({{0, 0}, size}, [this](UIButton&) { startTalk(); }, options), 0);
}

void StoryView::resetRichTextLabel()
{
    if (m_textLabel)
        m_textLabel->removeFromParent();
    const float w = getContentSize().width;
    m_textLabel = engine::RichText::create({w - 40, kBoxHeight});
    m_textLabel->setAnchorPoint({0.5f, 0.5f});
    m_textLabel->setPosition(w / 2, kBoxHeight - 130);
    m_box->addChild(m_textLabel);
}

// Builds one label per character up front, each in its segment's colour. They wait in m_elements
// until appendShown() hands them to the rich text, and their count tells typingTick() where the
// line ends.
void StoryView::parserContentToFreeData(const StoryLine& line)
{
    m_elements.clear();
    for (const StoryLine::Segment& segment : line.content)
        for (const std::string& character : StoryLine::splitCharacters(segment.text)) {
            auto label = display::newLabel(character, kCharacterSize);
            label->setColor(segment.color);
            label->setLetterSpacing(kCharacterSpacing);
            m_elements.push_back(engine::RichElementCustomNode::create(label));
        }
}

void StoryView::startTalk()
{
    // While the portraits still move, m_typing is set but no timer exists. Finishing the line then
    // would let another tap begin the next one, whose typing the pending Call would start too
    // early.
    if (m_typing) {
        appendShown(m_elements.size());
        if (m_logicAction)
            finishLine();
        else
            m_shown = m_elements.size();   // the timer, once started, finishes the line on its second tick
        return;
    }
    resetRichTextLabel();
    if (m_line >= 1 && static_cast<size_t>(m_line) <= m_script.size()) {
        const StoryLine& line = m_script[static_cast<size_t>(m_line) - 1];
        m_typing = true;
        m_shown = 0;
        m_appended = 0;
        m_nextSprite->stopActionByTag(kBlinkTag);
        m_nextSprite->setVisible(false);
        parserContentToFreeData(line);
        engine::Spawn::Parts sides;
        if (line.left)
            sides.push_back(setLeftRole(*line.left));
        if (line.right)
            sides.push_back(setRightRole(*line.right));
        if (sides.empty()) {
            startTyping();
            return;
        }
        runAction(engine::Sequence::create(
            {engine::Spawn::create(std::move(sides)), engine::Call::create([this] { startTyping(); })}));
        return;
    }
    if (!m_called && m_storyCallback) {
        // Set before the call, so a tap that reaches startTalk() from then on cannot report the
        // end twice.
        m_called = true;
        auto keep = shared_from_this();           // the callback removes the view
        auto callback = m_storyCallback;
        callback(true);
    }
}

void StoryView::startTyping()
{
    if (!m_typing || m_logicAction)
        return;
    m_logicAction = schedule([this](float) { typingTick(); }, kTypingInterval);
    // The old sound is ended before its id is overwritten, as the view keeps no other hold on it.
    display::UnSound(m_soundId);
    m_soundId = display::Sound(display::SOUND_PATH_PRINT, true);
}

void StoryView::typingTick()
{
    // m_shown goes one past the element count before the line ends. With 3 characters, ticks 1 to
    // 3 show them, tick 4 raises m_shown to 4 and tick 5 finishes.
    if (m_shown > m_elements.size()) {
        finishLine();
        return;
    }
    ++m_shown;
    appendShown(m_shown);
}

void StoryView::appendShown(size_t upTo)
{
    // m_appended remembers what the rich text already has, so completing a half-typed line adds
    // just the rest: with 4 of 10 characters shown, elements 4 to 9.
    upTo = std::min(upTo, m_elements.size());
    for (; m_appended < upTo; ++m_appended)
        m_textLabel->pushBackElement(m_elements[m_appended]);
}

void StoryView::finishLine()
{
    if (m_logicAction) {
        unschedule(m_logicAction);
        m_logicAction = 0;
    }
    m_elements.clear();                            // the rich text owns what it shows
    m_typing = false;
    ++m_line;
    // An earlier blink is stopped first, so two do not run on the sprite together. The new one
    // starts from opacity 0 and repeats a cycle of one second in and one second out.
    m_nextSprite->stopActionByTag(kBlinkTag);
    m_nextSprite->setVisible(true);
    m_nextSprite->setOpacity(0);
    auto blink = engine::RepeatForever::create(
        engine::Sequence::create({engine::FadeIn::create(1), engine::FadeOut::create(1)}));
    blink->setTag(kBlinkTag);
    m_nextSprite->runAction(blink);
    stopLoginAction();
}

void StoryView::stopLoginAction()
{
    display::UnSound(m_soundId);
    m_soundId.reset();
}

std::shared_ptr<engine::FiniteTimeAction> StoryView::setLeftRole(const Json& speaker)
{
    return setRole(m_leftSide, speaker);
}

std::shared_ptr<engine::FiniteTimeAction> StoryView::setRightRole(const Json& speaker)
{
    return setRole(m_rightSide, speaker);
}

// Updates one side and returns the action that startTalk() waits for. Every path returns one,
// aimed at the portrait through ActOn, since the sequence itself runs on the view.
std::shared_ptr<engine::FiniteTimeAction> StoryView::setRole(Side& side, const Json& speaker)
{
    const bool talks = readInt(speaker, "st") != 1;
    const std::string ico = readString(speaker, "ico");
    // The same ico keeps the portrait and its name text; a change between talking and listening is
    // then shown by a tint alone.
    if (side.role && side.ico == ico) {
        if (talks == side.talks)
            return engine::ActOn::create(side.role, engine::Show::create());
        side.talks = talks;
        side.name->setVisible(talks);
        return engine::ActOn::create(side.role, engine::TintTo::create(kTintDuration, talks ? kTalking : kListening));
    }
    if (side.role)
        side.role->removeFromParent();
    auto role = display::createBigFace(speaker, true);
    role->setCascadeColorEnabled(true);
    role->setAnchorPoint({0.5f, 0});
    // Mirrors by a negative scale. The absolute value keeps an already mirrored portrait from
    // turning back: 0.8 and -0.8 both give -0.8, and 0 counts as 1.
    if (readInt(speaker, "ot") == 1)
        role->setScaleX(-std::abs(role->getScaleX() != 0 ? role->getScaleX() : 1.0f));
    // Half the width puts the portrait's outer edge on the view's edge: 300 wide in a view of 750,
    // it stands at x 150 on the left or 600 on the right.
    const float halfWidth = role->getBoundingBox().size.width / 2;
    const float w = getContentSize().width;
    const engine::Vec2 place{side.left ? halfWidth : w - halfWidth, kPortraitBottom};
    side.role = role;
    side.ico = ico;
    side.talks = talks;
    side.name->setString(display::nameText(field(speaker, "name")));
    side.name->setVisible(talks);
    addChild(role, -1);
    if (!talks) {
        role->setPosition(place);
        role->setColor(kListening);
        return engine::ActOn::create(role, engine::Show::create());
    }
    // A talking portrait starts kSlideDistance outside its place and moves back by the same
    // amount, so it ends exactly at place.
    const float offset = side.left ? -kSlideDistance : kSlideDistance;
    role->setPosition(place.x + offset, place.y);
    return engine::ActOn::create(role, engine::MoveBy::create(kSlideDuration, {-offset, 0}));
}

void StoryView::freeCustomData()
{
    // The timer has to go together with the elements: ticks after the clearing would find the list
    // empty and finish the line, moving m_line on.
    if (m_logicAction) {
        unschedule(m_logicAction);
        m_logicAction = 0;
    }
    stopLoginAction();
    m_elements.clear();
    BaseCtrl::freeCustomData();
}

void StoryView::closeLive()
{
    // Freed before it is forgotten, because the view is reached through the same registry that
    // forget() clears.
    if (auto live = AppContext::get().live().get<StoryView>())
        live->freeCustomData();
    AppContext::get().live().forget<StoryView>();
}

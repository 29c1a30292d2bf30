/*
 * Builds and runs an event reward panel on top of the caller's screen. A subclass calls buildFrame
 * first, because it sets m_centre and m_boardSize, from which the buttons and the details are
 * placed, and then addActionButton. runReel rebuilds the reel, slides it until the player's own
 * award fills the window and then calls back; showNextButton takes the action button's place. Its
 * tap ends in closePanel, which hands a Json value to m_state.onDone and then removes the panel.
 */
#include "app/events/boards/RewardPanel.h"

#include "app/widgets/alert/BannerStack.h"
#include "app/core/state/AppGlobals.h"
#include "app/events/boards/EventLayout.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceButton.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/tooltip/PropsDetialView.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/EaseAction.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/clip/ScissorClip.h"
#include "engine/core/ColorLayer.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/sprites/Sprite.h"
#include "engine/events/TouchCatcher.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {

constexpr float kFaceFrameScale = 1.12f;
constexpr float kTitleFont = 30;
constexpr float kArrowInset = 30;

using eventLayout::centred;

}  // namespace

float RewardPanel::reelSlide(size_t awards)
{
    // The own award has index 3n, so it starts 360n + 188 above the reel's origin and must end 70
    // above it. With two awards it starts at 908, slides 838 and stops at 70, the window's centre;
    // with none it still slides 118 from 188.
    return kCopies * kFacePitch * static_cast<float>(awards) + kFirstLift - kRestLift;
}

float RewardPanel::reelLift(size_t index)
{
    return kFacePitch * static_cast<float>(index) + kFirstLift;   // copy k, face i: 120 (k n + i - 1) + 188
}

void RewardPanel::buildFrame(const Look& look)
{
    const engine::Size size{display::width(), display::height()};
    setContentSize(size);
    m_centre = {size.width / 2, size.height / 2};

    addChild(engine::Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha}, size), -1);
    auto light = centred(engine::Sprite::create("fight/fight_result_light.png", {600, 600}), m_centre);
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTime, kLightTurn)));
    addChild(light);

    m_board = centred(engine::Sprite::create("fight/board.png", kBoardSize), m_centre);
    m_board->setName("board");
    addChild(m_board);
    // A board picture without a size leaves m_boardSize at kBoardSize, so the header and the
    // details still have a board to be placed against.
    if (const auto boardSize = m_board->getContentSize(); boardSize.width > 0 && boardSize.height > 0)
        m_boardSize = boardSize;

    auto header = engine::Sprite::create(look.header, {320, 70});
    header->setAnchorPoint({0.5f, 1});
    header->setPosition(m_centre.x, m_centre.y + m_boardSize.height / 2 - kHeaderDrop);
    addChild(header);

    const engine::Vec2 titleAt{m_centre.x, m_centre.y + kTitleLift};
    if (look.withReel)
        addChild(centred(engine::Sprite::create("uiStage/stage_titlebg.png", {420, 56}), titleAt));
    auto title = display::newLabel(look.title, kTitleFont, gameSys().fontBold);
    title->setColor(gameSys().yellowColor);
    m_title = centred(title, titleAt);
    m_title->setName("title");
    addChild(m_title);

    if (look.withReel) {
        const engine::Vec2 windowAt{m_centre.x, m_centre.y - kWindowDrop};
        auto frame = centred(engine::Sprite::create("uiCardBg/card_face_bg_2.png", {132, 132}), windowAt);
        frame->setScale(kFaceFrameScale);
        addChild(frame);
        addChild(centred(engine::Sprite::create("uiHome/jl_bg.png", {160, 140}), windowAt));
        // The clip is placed by its lower left corner, so half its size is taken off the centre
        // point. The first face is its child and uses the window's own coordinates, where the
        // centre is (70, 57.5).
        m_window = engine::ScissorClip::create({0, 0, kWindow.width, kWindow.height});
        m_window->setContentSize(kWindow);
        m_window->setName("reelWindow");
        m_window->setPosition(windowAt.x - kWindow.width / 2, windowAt.y - kWindow.height / 2);
        addChild(m_window, 1);
        m_firstFace = centred(std::static_pointer_cast<engine::Node>(display::createFace(look.firstFace)),
                              {kWindow.width / 2, kWindow.height / 2});
        m_firstFace->setName("firstFace");
        m_window->addChild(m_firstFace);
    }

    m_touchListener = engine::TouchCatcher::attach(*this, [this](const engine::Touch&) { onTapAnywhere(); });
}

std::shared_ptr<UIButton> RewardPanel::addActionButton(int style, const Json& caption, float drop)
{
    CaptionOptions options;
    options.label = caption;
    // The button starts with an empty callback; the subclass sets the real one with setCallback on
    // the returned pointer.
    m_actionButton = display::createLabelButton(style, options, [](UIButton&) {});
    m_actionButton->setAnchorPoint({0.5f, 0.5f});
    m_actionButton->setPosition(m_centre.x, m_centre.y - drop);
    m_actionButton->setName("actionButton");
    addChild(m_actionButton, 2);
    return m_actionButton;
}

void RewardPanel::showNextButton(int style, const Json& caption, bool arrow, const Json& handBack)
{
    // The place is read from the action button, whatever drop it was given; without one the
    // default drop applies.
    const engine::Vec2 place = m_actionButton ? m_actionButton->getPosition()
                                              : engine::Vec2{m_centre.x, m_centre.y - kActionDrop};
    if (m_actionButton)
        m_actionButton->setVisible(false);
    CaptionOptions options;
    options.label = caption;
    // handBack is captured by value, since the tap comes after this call has returned and the
    // caller's reference may have ended.
    m_nextButton = display::createLabelButton(style, options, [this, handBack](UIButton&) { closePanel(true, handBack); });
    m_nextButton->setAnchorPoint({0.5f, 0.5f});
    m_nextButton->setPosition(place);
    m_nextButton->setName("nextButton");
    if (arrow) {
        const auto buttonSize = m_nextButton->getContentSize();
        auto mark = centred(engine::Sprite::create("uiHome/ico_arrow.png", {40, 40}),
                            {buttonSize.width - kArrowInset, buttonSize.height / 2});
        mark->setFlippedX(true);
        mark->setName("nextArrow");
        m_nextButton->addChild(mark, 5);
    }
    addChild(m_nextButton, 2);
}

void RewardPanel::createAwardList(const Json& reply)
{
    if (m_reel)
        m_reel->removeFromParent();
    m_reel = engine::Node::create<engine::Node>();
    m_reel->setName("reel");
    // The origin lies kRestLift below the window's centre, so that the own award,
    // 3 x 120 x n + 188 above it, comes to rest on the first face's place after the slide.
    m_reel->setPosition(kWindow.width / 2, kWindow.height / 2 - kRestLift);
    if (m_window)
        m_window->addChild(m_reel);
    m_state.reel = m_reel;

    const Json& awards = readArray(reply, "award_list");
    size_t index = 0;
    for (int copy = 0; copy < kCopies; ++copy)
        for (const auto& award : awards) {
            // An entry that is no object still gets a face, made from an empty one, so the copies
            // keep their pitch and index ends at exactly 3n, as reelSlide expects.
            auto face = display::createFace(award.is_object() ? award : Json::object());
            face->setAnchorPoint({0.5f, 0.5f});
            face->setPosition(0, reelLift(index++));
            m_reel->addChild(face);
        }
    const Json own = readObject(reply, "my_award");
    UIButtonOptions options;
    options.ableBox = m_window;
    auto button = FaceButton::create(own, [this, own](UIButton&) { showAwardDetails(own); }, options);
    button->setPosition(0, reelLift(index));
    button->setName("myAward");
    m_myAward = button;
    m_reel->addChild(button);
}

void RewardPanel::runReel(const Json& reply, std::function<void()> onStopped)
{
    // The reel must exist before the slide is started on it, and both take their length from the
    // same award_list, so the distance fits the faces.
    createAwardList(reply);
    if (m_firstFace) {
        // The first face falls 200 in 0.3 seconds, well past the window's lower edge 57.5 below
        // its centre, and then leaves the tree; dropping the pointer keeps a later run from moving
        // it again.
        m_firstFace->runAction(engine::Sequence::create({
            engine::MoveBy::create(kFirstFaceTime, {0, -kFirstFaceDrop}),
            engine::RemoveSelf::create(),
        }));
        m_firstFace.reset();
    }
    const float slide = reelSlide(readArray(reply, "award_list").size());
    // The reel starts fast and slows towards its rest; the sequence runs onStopped only after the
    // three-second move is over.
    m_reel->runAction(engine::Sequence::create({
        engine::EaseAction::create(engine::Ease::ExponentialOut, engine::MoveBy::create(kReelTime, {0, -slide})),
        engine::Call::create(std::move(onStopped)),
    }));
}

void RewardPanel::showFirstBanner(const Json& reply)
{
    const Json& rows = readArray(readObject(reply, "msg"), "content");
    if (!rows.empty())
        BannerStack::showMessage4(rows[0]);
}

void RewardPanel::showAwardDetails(const Json& award)
{
    // The details view is exactly as large as the board and laid over it, so its info node's
    // place, half the board's size, is the board's centre.
    auto details = engine::Node::create<PropsDetialView>(m_boardSize);
    details->setName("awardDetails");
    details->setPosition(m_centre.x - m_boardSize.width / 2, m_centre.y - m_boardSize.height / 2);
    details->setInfoNodePosition({m_boardSize.width / 2, m_boardSize.height / 2});
    details->setData(award);
    addChild(details, kDetailsDepth);
}

void RewardPanel::closePanel(bool call, const Json& value)
{
    if (m_state.done)
        return;
    // Set before the callback runs, so a callback that closes the panel again returns at once and
    // onDone is not called twice.
    m_state.done = true;
    auto keep = shared_from_this();                 // the callback may drop the caller's last reference
    // A local copy stays callable even if the callback frees the panel and clears m_state.onDone
    // while it is running.
    auto onDone = m_state.onDone;
    if (call && onDone)
        onDone(value);
    freeCustomData();
    removeFromParent();
}

void RewardPanel::freeCustomData()
{
    m_touchListener.reset();
    // The callbacks may hold the caller: a freed panel lets go of them.
    m_state.onDone = nullptr;
    m_state.onRevealed = nullptr;
    BaseCtrl::freeCustomData();
}

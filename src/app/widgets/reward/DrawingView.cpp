/*
 * Lays out the drawing screen in init(), then decides what a tap means. A button over the full
 * screen takes taps for closing, while a touch watcher sets m_touchOnDraft as a touch begins, so
 * that onScreenTap() leaves touches on a draft alone. Both tap handlers check and set m_done, so
 * the screen is left only once. Leaving pops the scene and restores the music after a fight, or
 * dismisses the modal view otherwise; a draft tap also goes on to the forge through jump().
 */
#include "app/widgets/reward/DrawingView.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/widgets/face/DisplayBigFaces.h"
#include "app/widgets/face/DisplayNameFaces.h"
#include "app/widgets/reward/RewardBackdrop.h"
#include "app/widgets/reward/RewardMusic.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/TouchListener.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"

#include <functional>

namespace {

constexpr engine::Size kSpeechBox{440, 200};      // expected size of the speech box picture
constexpr float kDraftRowHeight = 240;
constexpr float kDraftGap = 160;
constexpr float kSpeechFont = 24;

// Every button below `node`, in drawing order.
void collectButtons(engine::Node& node, std::vector<std::shared_ptr<UIButton>>& buttons)
{
    // The search stops at a button, so buttons nested inside another one are not collected.
    for (const auto& child : node.getChildren()) {
        if (auto button = std::dynamic_pointer_cast<UIButton>(child))
            buttons.push_back(button);
        else
            collectButtons(*child, buttons);
    }
}

// The row of four drafts as a plain stand-in, for runs where the forge has not registered its own.
void fillStandInRow(engine::Node& row, const Json& draftSet)
{
    const engine::Size size = row.getContentSize();
    auto plate = display::newLabel(Json(display::nameText(field(draftSet, "title"))), 28);
    plate->setColor(display::nickNameColor(field(draftSet, "sort")));
    plate->setPosition(size.width / 2, size.height - 24);
    row.addChild(plate);
    const Json& drafts = readArray(draftSet, "list");
    // Centres the faces: in a 740 wide row, four drafts start at 370 - 160 * 3 / 2 = 130 and stand
    // at 130, 290, 450 and 610. The cast comes before the subtraction, so an empty list gives -1
    // instead of wrapping around.
    const float first = size.width / 2 - kDraftGap * (static_cast<float>(drafts.size()) - 1) / 2;
    for (size_t i = 0; i < drafts.size(); ++i) {
        auto face = display::FaceButton(drafts[i]);
        // The tap callback set in init() reads this to know which draft to pass to onDraftTap().
        face->data = drafts[i];
        face->setPosition(first + kDraftGap * static_cast<float>(i), size.height / 2 - 10);
        if (readInt(drafts[i], "status") == 0)
            face->setGrey(true, true);
        row.addChild(face);
    }
}

}  // namespace

DrawingView::DrawingView(const Json& drawing, bool fromFight, int musicKind)
    : m_record(DrawingRecord::fromJson(drawing)), m_fromFight(fromFight), m_musicKind(musicKind)
{
}

void DrawingView::init()
{
    BaseCtrl::init();
    const float width = display::width();
    const float height = display::height();
    const float cy = height / 2;
    setContentSize({width, height});
    setTouchOneByOne();

    rewardBackdrop::addBackground(*this);
    auto banner = engine::Sprite::create("uiHome/banners.png", {750, 220});
    banner->setAnchorPoint({0.5f, 0});
    banner->setPosition(width / 2, cy + 308);
    auto word = engine::Sprite::create("chImage/word_gxjstz.png", {300, 60});
    word->setPosition(banner->getContentSize().width / 2, 123);
    banner->addChild(word);
    addChild(banner);

    auto figure = display::createBigFace(m_record.face);
    figure->setName("drawingFigure");
    figure->setAnchorPoint({0, 0});
    figure->setPosition(0, cy - 155);
    addChild(figure);

    auto box = engine::Sprite::create("uiHome/dialog_box.png", kSpeechBox);
    box->setFlippedX(true);
    box->setAnchorPoint({1, 1});
    box->setPosition(width - 20, cy + 216);
    const engine::Size boxSize = box->getContentSize();
    auto speech = display::newRichText({boxSize.width - 88, boxSize.height - 64});
    speech->setName("drawingSpeech");
    speech->setAnchorPoint({0.5f, 1});
    speech->setPosition(boxSize.width / 2 + 12, boxSize.height - 32);
    RichTextOptions speechOptions;
    speechOptions.fontSize = kSpeechFont;
    display::setRichTextString(m_record.title, *speech->richText, speechOptions);
    box->addChild(speech);
    addChild(box);

    auto row = engine::Node::create<engine::Node>();
    // A registered screen replaces the plain node and receives the row's size and the draft set;
    // either way the name, size and place are set below.
    if (AppContext::get().screens().has(screen::StolePaperView))
        row = AppContext::get().screens().create(
            screen::StolePaperView, {engine::Size{width - 10, kDraftRowHeight}, m_record.draftSet});
    row->setName("draftRow");
    row->setContentSize({width - 10, kDraftRowHeight});
    row->setAnchorPoint({0.5f, 1});
    // The row hangs 40 below the speech box: with a box 200 high, its bottom is at cy + 16 and the
    // row's top at cy - 24.
    row->setPosition(width / 2, cy + 216 - boxSize.height - 40);
    if (row->getChildrenCount() == 0)
        fillStandInRow(*row, m_record.draftSet);
    addChild(row);
    // Has to follow the filling of the row, as buttons added later would get no callback and be
    // missed by hitsDraft().
    collectButtons(*row, m_draftButtons);
    // Replaces whatever callback the row's own buttons had, so a tap on any of them goes through
    // onDraftTap().
    for (const auto& button : m_draftButtons)
        button->setCallback([this](UIButton& tapped) { onDraftTap(tapped.data); });

    rewardBackdrop::addGoOnText(*this);
    auto screenButton = UIButton::create({0, 0, width, height}, [this](UIButton&) { onScreenTap(); });
    screenButton->setName("drawingScreenButton");
    addChild(screenButton, 10);

    // Asked before the drafts: notes whether a touch begins on one, and leaves it to them.
    m_startWatcher = engine::TouchListener::create();
    m_startWatcher->onTouchBegan = [this](const engine::Touch& touch) {
        // Written anew for each touch the watcher sees, so an earlier touch on a draft doesn't
        // block a later tap elsewhere.
        m_touchOnDraft = hitsDraft(touch.getLocation());
        return false;
    };
    if (auto* runtime = engine::Runtime::instance())
        runtime->getEventDispatcher().addEventListenerWithSceneGraphPriority(m_startWatcher, screenButton.get());
}

void DrawingView::onEnter()
{
    BaseCtrl::onEnter();
    m_isLoaded = true;
}

void DrawingView::onScreenTap()
{
    if (!m_isLoaded || m_touchOnDraft || m_done)
        return;
    // Set before closing, so another tap arriving meanwhile can't pop a second scene or dismiss
    // another view.
    m_done = true;
    close();
}

void DrawingView::onDraftTap(const Json& draft)
{
    if (m_done)
        return;
    m_done = true;
    const auto keep = shared_from_this();         // closing may drop the last owner
    // Only the scene of its own needs closing here; jump() dismisses the modal views itself.
    if (m_fromFight)
        close();                                  // back on the main scene first, then the forge
    jump(draft);                                  // as a modal view, its dismissal closes this one
}

void DrawingView::close()
{
    const auto keep = shared_from_this();         // popping the scene drops the last owner
    if (m_fromFight) {
        if (auto* runtime = engine::Runtime::instance())
            runtime->popScene();
        // Uses the kind given to the constructor; the modal route leaves the music as it is.
        restoreRewardMusic(m_musicKind);
    } else {
        AppContext::get().frame().dismissModelViewCtrl();
    }
}

void DrawingView::jump(const Json& draft)
{
    FrameServices& frame = AppContext::get().frame();
    frame.dismissAllModelViewCtrl();
    // Without a root for the home tab the jump ends here, with the modal views already dismissed.
    if (auto root = frame.setSelectedIndex(kHomeTab))
        frame.selectTab(*root, kForgeFeature, draft);
}

bool DrawingView::hitsDraft(engine::Vec2 worldPoint) const
{
    // A button taken out of its parent no longer counts, even if its old box would contain the
    // point.
    for (const auto& button : m_draftButtons)
        if (button->getParent() && button->getWorldBoundingBox().containsPoint(worldPoint))
            return true;
    return false;
}

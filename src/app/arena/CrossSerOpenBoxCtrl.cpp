/*
 * Builds a dimmed full-screen layer with a reward board on it and runs one box opening there. init
 * lays out the closed box, an empty strip in a clipping window and two buttons in one place.
 * openBox sends the request; its reply goes through onOpened to createAwardList, which fills the
 * strip, and to runOpenBoxAnimation, which slides it. spinEnded then swaps the buttons. The reply
 * is kept in m_result from the moment it arrives, so close can hand it over even in mid-spin.
 */
#include "app/arena/CrossSerOpenBoxCtrl.h"

#include "app/widgets/alert/BannerStack.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/state/LangCN.h"
#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/DisplayNameFaces.h"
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
#include "engine/label/Label.h"
#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemImage.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/DisplayButtons.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/ui/UIButton.h"

namespace {
constexpr unsigned char kDimAlpha = 127;
constexpr engine::Size kBoard{680, 760};
constexpr float kFrameScale = 1.12f;
// Taken off the board's middle for both the frame and the window frame, so the two stay
// concentric.
constexpr float kFrameDrop = 20;
constexpr float kButtonDrop = 180;
// The strip and the closed box share this x in the window, so the rewards come down on the line
// the box left.
constexpr float kStripX = 62;
constexpr int kTopDepth = 30;
}  // namespace

// A box that is no object becomes an empty one, so the later field reads fall back to their
// defaults. The callback may be empty; close tests it.
CrossSerOpenBoxCtrl::CrossSerOpenBoxCtrl(Json box, Done onDone)
    : m_box(box.is_object() ? std::move(box) : Json::object()), currentCallback(std::move(onDone))
{
}

// Copies just the scalar, non-null fields: a box with aid 50, sort 2 and a face record gives aid
// 50 and sort 2. A box that is no object gives an empty object.
Json CrossSerOpenBoxCtrl::openParams(const Json& box)
{
    Json params = Json::object();
    if (!box.is_object())
        return params;
    for (const auto& [key, value] : box.items())
        if (value.is_primitive() && !value.is_null())
            params[key] = value;
    return params;
}

void CrossSerOpenBoxCtrl::init()
{
    BaseCtrl::init();
    setName("CrossSerOpenBoxCtrl");
    const engine::Size screen = display::size();
    setContentSize(screen);
    setTouchOneByOne();
    addChild(Node::create<engine::ColorLayer>(engine::Color4B{0, 0, 0, kDimAlpha}, screen), -2);

    m_content = Node::create<engine::Node>();
    m_content->setName("reelContent");
    auto board = engine::Sprite::create("fight/board.png", kBoard);
    board->setName("bgImage");
    const engine::Size size = board->getContentSize();
    m_content->setContentSize(size);
    m_content->setPosition(screen.width / 2 - size.width / 2, screen.height / 2 - size.height / 2);
    board->setPosition(size.width / 2, size.height / 2);
    m_content->addChild(board, 0);
    addChild(m_content, 1);
    // In the content node's coordinates, not the screen's; the close item below is placed from the
    // screen size instead.
    const engine::Vec2 middle{size.width / 2, size.height / 2};

    auto light = engine::Sprite::create("fight/fight_result_light.png", {700, 700});
    light->setName("reelLight");
    light->setPosition(middle.x, size.height - 40);
    // 270 degrees in 2 seconds, repeated without end, is a steady 135 degrees a second. Depth -1
    // keeps the light behind the board.
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(2, 270)));
    m_content->addChild(light, -1);
    auto words = engine::Sprite::create("chImage/word_hyjl.png", {300, 70});
    words->setName("reelWords");
    words->setAnchorPoint({0.5f, 1});
    words->setPosition(middle.x, size.height - 40);
    m_content->addChild(words, 1);
    auto plate = engine::Sprite::create("uiStage/stage_titlebg.png", {360, 80});
    plate->setPosition(middle.x, middle.y + 110);
    m_content->addChild(plate, 1);
    m_title = display::newLabel(Json(toText(field(m_box, "aid"), "0") + langCN("langCN1001061")), 30,
                                gameSys().fontBold);
    m_title->setName("reelTitle");
    m_title->setColor(gameSys().yellowColor);
    m_title->enableOutline(2);
    m_title->setPosition(middle.x, middle.y + 110);
    m_content->addChild(m_title, 2);

    auto frame = engine::Sprite::create("uiCardBg/card_face_bg_2.png", {118, 118});
    frame->setName("boxFrame");
    frame->setScale(kFrameScale);
    frame->setPosition(middle.x, middle.y - kFrameDrop);
    m_content->addChild(frame, 2);
    // The clip is a child of the scaled frame, so its rectangle and everything in it use the
    // frame's coordinates and grow with it by 1.12. It shows y 10 to 125, which takes in the
    // closed box's centre at 70 and leaves out the slot centres, which start at 188.
    auto window = engine::ScissorClip::create(engine::Rect{-10, 10, 140, 115});
    window->setName("reelWindow");
    frame->addChild(window, 1);
    auto windowFrame = engine::Sprite::create("uiHome/jl_bg.png", {160, 140});
    windowFrame->setName("windowFrame");
    windowFrame->setPosition(middle.x, middle.y - kFrameDrop);
    m_content->addChild(windowFrame, 3);
    m_strip = Node::create<engine::Node>();
    m_strip->setName("reelStrip");
    m_strip->setPosition(kStripX, 0);
    window->addChild(m_strip);
    // Without a face record of its own the box gets one made from `sort`: sort 2 gives ico 9002,
    // and a missing sort counts as 1 and gives 9001.
    const Json& face = field(m_box, "face");
    const Json closed = face.is_object() ? face
                                         : Json{{"type", 9}, {"star", 0}, {"ico", 9000 + readInt(m_box, "sort", 1)},
                                                {"sort", readInt(m_box, "sort", 1)}};
    m_awardImg = display::createFace(closed);
    m_awardImg->setName("awardImg");
    m_awardImg->setPosition(kStripX, kBoxY);
    window->addChild(m_awardImg, 1);

    auto closeItem = engine::MenuItemImage::create("uiHome/ico_close_0.png", "uiHome/ico_close_1.png");
    closeItem->setName("reelClose");
    closeItem->setCallback([this](engine::MenuItem&) { close(); });
    auto menu = engine::Menu::create({closeItem});
    menu->setPosition(0, 0);
    closeItem->setPosition(screen.width - 40, screen.height / 2 + 220);
    addChild(menu, kTopDepth);
    m_close = closeItem;

    CaptionOptions open;
    open.label = langCN("langCN1001322");
    m_openBoxBtn = display::createLabelButton(gameSys().btnBigLongRed, open, [this](UIButton&) { openBox(); });
    m_openBoxBtn->setName("openBoxBtn");
    m_openBoxBtn->setPosition(middle.x, middle.y - kButtonDrop);
    m_content->addChild(m_openBoxBtn, 4);
    CaptionOptions next;
    next.label = langCN("langCN1001014");
    // Stands exactly where the open button does and stays hidden until the spin ends, so one of
    // the two shows at a time. Its tap only closes the reel, as the corner item does.
    m_openNextBtn = display::createLabelButton(gameSys().btnBigLongYellow, next, [this](UIButton&) { close(); });
    m_openNextBtn->setName("openNextBtn");
    m_openNextBtn->setPosition(middle.x, middle.y - kButtonDrop);
    m_openNextBtn->setVisible(false);
    m_content->addChild(m_openNextBtn, 4);
}

void CrossSerOpenBoxCtrl::openBox()
{
    // The button's touch flag doubles as the request lock. A failed request sets it again; after a
    // success it stays off, since a reel opens a single box.
    if (!m_openBoxBtn->isTouchEnabled())
        return;
    m_openBoxBtn->setTouchEnabled(false);         // one request at a time
    sendRequest(
        "awardget_award_actvie",
        engine::weakly(this, [](CrossSerOpenBoxCtrl& self, const Json& payload) {
            // A reply can arrive after close has freed the reel while something still holds the
            // object.
            if (!self.isFreed())
                self.onOpened(payload);
        }),
        openParams(m_box),
        engine::weakly(this, [](CrossSerOpenBoxCtrl& self, const Json&) {
            if (!self.isFreed())
                self.m_openBoxBtn->setTouchEnabled(true);
        }));
}

void CrossSerOpenBoxCtrl::onOpened(const Json& payload)
{
    // Stored before anything moves, because the player can close the reel during the spin and
    // close hands over m_result. The list must be built before the animation starts, as the
    // sliding distance is counted from m_awardList.
    m_result = payload.is_object() ? payload : Json::object();
    createAwardList(m_result);
    runOpenBoxAnimation();
}

// Stacks three copies of the list upward from kFirstSlot and puts the won award on top. With 5
// rewards the columns start at 0, 600 and 1200, so the copies join at an even pitch, and the won
// face stands at 188 + 120 * 15 = 1988. An empty list leaves just the won face, at 188.
void CrossSerOpenBoxCtrl::createAwardList(const Json& result)
{
    m_strip->removeAllChildren();
    m_awardList = readArray(result, "award_list");
    const size_t n = m_awardList.size();
    for (size_t column = 0; column < 3; ++column) {
        auto faces = Node::create<engine::Node>();
        faces->setName("reelColumn");
        faces->setPosition(0, kSlotPitch * static_cast<float>(n * column));
        for (size_t i = 0; i < n; ++i) {
            auto face = display::createFace(m_awardList[i]);
            face->setPosition(0, kFirstSlot + kSlotPitch * static_cast<float>(i));
            faces->addChild(face);
        }
        m_strip->addChild(faces);
    }
    UIButtonOptions still;
    still.scaleAble = 0;
    auto won = display::FaceButton(field(result, "my_award"), [this](UIButton& face) { showAwardTip(face); }, still);
    // showAwardTip reads the award back from the button's data.
    won->data = field(result, "my_award");
    won->setName("wonAward");
    won->setPosition(0, kFirstSlot + kSlotPitch * static_cast<float>(3 * n));
    m_strip->addChild(won);
}

void CrossSerOpenBoxCtrl::runOpenBoxAnimation()
{
    // The closed box falls by 200, from 70 to -130, past the window's lower edge at 10, and then
    // removes itself. Letting go of the pointer at once leaves the node to its parent for the fall
    // and makes another run skip this step.
    if (m_awardImg) {
        m_awardImg->runAction(engine::Sequence::create(
            {engine::MoveBy::create(kBoxDropTime, {0, -kBoxDrop}), engine::RemoveSelf::create()}));
        m_awardImg.reset();
    }
    // Brings the won face from the top of the strip exactly to kBoxY: with 5 rewards the distance
    // is 1800 + 118 = 1918, and 1988 - 1918 = 70. A change to the slots in createAwardList needs
    // the same change here.
    const float distance = kSlotPitch * 3 * static_cast<float>(m_awardList.size()) + (kFirstSlot - kBoxY);
    // The easing covers most of the way early and slows into the stop. The call comes second in
    // the sequence, so the buttons change only once the strip rests.
    m_strip->runAction(engine::Sequence::create(
        {engine::EaseAction::create(engine::Ease::ExponentialOut, engine::MoveBy::create(kSpinTime, {0, -distance})),
         engine::Call::create([this] { spinEnded(); })}));
}

void CrossSerOpenBoxCtrl::spinEnded()
{
    m_openBoxBtn->setVisible(false);
    m_openNextBtn->setVisible(true);
    // The message waits for the end of the spin, so it can't give the won award away. Only the
    // first row of its content is shown, and nothing when there is none.
    const Json& msg = field(m_result, "msg");
    if (const Json& row = element(readArray(msg, "content"), 0); !isAbsent(row))
        BannerStack::showMessage4(row);
}

void CrossSerOpenBoxCtrl::showAwardTip(UIButton& face)
{
    // Added above the reel's own parts, whose depths in the content node end at 4. Half the
    // difference of the two widths centres the tip's back board.
    auto tip = engine::Node::create<PropsDetialView>(m_content->getContentSize());
    tip->setName("awardTip");
    const engine::Size board = tip->backBoard->getContentSize();
    tip->setInfoNodePosition({m_content->getContentSize().width / 2 - board.width / 2,
                              m_content->getContentSize().height / 2},
                             std::nullopt, true);
    tip->setData(face.data);
    m_content->addChild(tip, kTopDepth);
}

void CrossSerOpenBoxCtrl::close()
{
    // Several buttons lead here. The flag is set before the callback runs, so the result is handed
    // over once even if the callback calls close again.
    if (m_closed)
        return;
    m_closed = true;
    const Json handed = m_result;                 // null before the box was opened
    auto keep = shared_from_this();               // the callback may redraw the bar that holds us
    if (currentCallback)
        currentCallback(handed);
    freeCustomData();
    removeFromParent();
}

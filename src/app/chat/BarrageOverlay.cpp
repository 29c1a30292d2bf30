/*
 * Turns chat records into nodes that cross the overlay and remove themselves at the end.
 * createMsgAction builds for both entry points: it takes the current lane, parks the node beyond
 * the right edge and advances the lane index, but starts no action. showMsgWithText then delays
 * the node by its lane's wait in ChatState and raises that wait, while showMsgArray keeps start
 * times that last for one batch. The timer set up in init counts the shared waits down.
 */
#include "app/chat/BarrageOverlay.h"

#include "app/chat/ChatMessage.h"
#include "app/chat/ChatPalette.h"
#include "app/chat/ChatState.h"
#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/core/ColorLayer.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "platform/random/Random.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

// tickWaits takes a fixed 1 off per call and ignores the elapsed time, so the waits count in
// seconds only while this stays 1.
constexpr float kTimerInterval = 1;
constexpr int kBaseCrossing = 5;
constexpr float kBarHeight = 5;
constexpr float kBarExtra = 10;
constexpr float kBarDrop = 4;
constexpr engine::Color4B kBacking{0, 0, 0, 180};
constexpr float kBackingExtraX = 30;
constexpr float kBackingExtraY = 10;
constexpr const char* kHorn = "uiHome/laba.png";

}  // namespace

BarrageOverlay::BarrageOverlay(engine::Size size)
{
    // Lane heights and the crossing distance are read back from the content size, so it must be
    // set before a comment is built.
    setContentSize(size);
    // A fraction: floor of it lanes, and at least one.
    m_maxNumber = (size.height - kTopReserve) / barrageHeight;
}

void BarrageOverlay::init()
{
    schedule([](float) { tickWaits(); }, kTimerInterval);
}

int BarrageOverlay::laneCount() const
{
    // A height of 1136 gives (1136 - 700) / 40 = 10.9, so 10 lanes; 720 gives 0.5, which is raised
    // to 1.
    return std::max(1, static_cast<int>(std::floor(m_maxNumber)));
}

float BarrageOverlay::laneCentre(int lane) const
{
    // Lane 1 is the topmost: at height 1136 it lies at 1136 - 40 + 12 - 30 = 1078, and lane 10 at
    // 718.
    return getContentSize().height - barrageHeight * static_cast<float>(lane) + 12 - 30;
}

BarrageOverlay::Comment BarrageOverlay::createMsgAction(const Json& record)
{
    const ChatMessage message = ChatMessage::read(record);
    const int lane = m_randIndex;
    const int crossing = kBaseCrossing + static_cast<int>(platform::Random::shared().nativeRand(kBaseCrossing, lane));

    auto label = display::newLabel(Json(message.msg), kTextSize, gameSys().fontBold);
    label->setColor(ChatPalette::color3b(message.color));
    label->enableOutline(2, engine::Label::kBlack);
    const engine::Size text = label->getContentSize();

    const float width = getContentSize().width;
    auto holder = Node::create<engine::Node>();
    holder->setName("danmuComment");
    // With a text 200 wide on an overlay 640 wide, the holder starts at x 740 and travels -840 to
    // -100, so the text begins and ends just out of sight.
    holder->setPosition(width + text.width / 2, laneCentre(lane));
    label->setPosition(0, 0);
    holder->addChild(label, 1);

    if (message.isOwn()) {
        auto bar = Node::create<engine::ColorLayer>(ChatPalette::color4b(message.color),
                                                    engine::Size{text.width + kBarExtra, kBarHeight});
        bar->setName("ownBar");
        // Relative to the text's centre: a text of 200 x 40 gets a bar 210 wide at (-105, -29),
        // which leaves a gap of 4 below the text.
        bar->setPosition(-(text.width + kBarExtra) / 2, -text.height / 2 - kBarDrop - kBarHeight);
        holder->addChild(bar, 0);
    }
    if (message.system) {
        const engine::Size backSize{text.width + kBackingExtraX, text.height + kBackingExtraY};
        auto backing = Node::create<engine::ColorLayer>(kBacking, backSize);
        backing->setName("sysBacking");
        backing->setPosition(-backSize.width / 2, -backSize.height / 2);
        holder->addChild(backing, -1);
        auto horn = engine::Sprite::create(kHorn);
        horn->setName("sysHorn");
        horn->setAnchorPoint({1, 0.5f});
        horn->setPosition(-text.width / 2, 0);
        holder->addChild(horn, 1);
    }
    addChild(holder);

    // Compared with the unrounded limit: at 10.9, lane 10 is followed by 11, which exceeds it and
    // wraps to 1.
    ++m_randIndex;
    if (m_randIndex > m_maxNumber)
        m_randIndex = 1;

    Comment comment;
    // The holder is already a child but stands still; the caller must run an action that ends in
    // RemoveSelf, or it stays on the overlay.
    comment.holder = holder;
    comment.duration = static_cast<float>(crossing);
    comment.lane = lane;
    comment.travel = {-(width + text.width), 0};
    comment.crossing =
        engine::Sequence::create({engine::MoveBy::create(comment.duration, comment.travel), engine::RemoveSelf::create()});
    return comment;
}

void BarrageOverlay::showMsgWithText(const Json& message)
{
    Comment comment = createMsgAction(message);
    const int lane = comment.lane;
    // Read before the lane's wait is raised, so the comment does not wait for itself: a wait of 3
    // and a crossing of 6 delay it by 3 and store 9.
    const double wait = laneWait(lane);
    moduleState<ChatState>().laneWaits[lane] = wait + comment.duration;
    // A waiting comment sits off the right edge; hidden, it costs no drawing meanwhile.
    comment.holder->setVisible(wait <= 0);
    comment.holder->runAction(engine::Sequence::create({
        engine::Delay::create(static_cast<float>(wait)),
        engine::Show::create(),
        engine::MoveBy::create(comment.duration, comment.travel),
        engine::Call::create([lane] { moduleState<ChatState>().laneWaits[lane] = 0; }),
        engine::RemoveSelf::create(),
    }));
}

void BarrageOverlay::showMsgArray(const Json& messages)
{
    if (!messages.is_array() || messages.empty())
        return;
    // Each lane's comments cross one after another: a comment starts when the
    // ones dealt to its lane before it in this batch have crossed.
    std::map<int, float> laneTime;
    for (const Json& message : messages) {
        Comment comment = createMsgAction(message);
        // A lane's first comment finds 0 here and starts at once; after crossings of 5 and 7
        // seconds, the third starts at 12. The reference lets the addition below reach the map.
        float& start = laneTime[comment.lane];
        comment.holder->setVisible(start <= 0);
        comment.holder->runAction(
            engine::Sequence::create({engine::Delay::create(start), engine::Show::create(), comment.crossing}));
        start += comment.duration;
    }
}

double BarrageOverlay::laneWait(int lane)
{
    const auto& waits = moduleState<ChatState>().laneWaits;
    // Looked up with find, as indexing would add an entry for each lane asked about.
    const auto found = waits.find(lane);
    return found == waits.end() ? 0 : found->second;
}

void BarrageOverlay::tickWaits()
{
    for (auto& [lane, wait] : moduleState<ChatState>().laneWaits)
        wait = std::max(0.0, wait - 1);
}

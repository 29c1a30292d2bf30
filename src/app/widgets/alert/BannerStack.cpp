/*
 * Builds banner rows from JSON segments and stacks them on the running scene. A row goes through
 * buildRow, then showMessage4 finds or creates the scene's stack, and place sets the row and its
 * older neighbours moving. Rows remove themselves after fading, while the stack stays as a child
 * of the scene and is found again by its tag. Its counter numbers the rows by age, which the
 * layout depends on.
 */
#include "app/widgets/alert/BannerStack.h"

#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"
#include "data/JsonRead.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayPanels.h"
#include "quillkit/display/DisplayText.h"

#include <algorithm>
#include <vector>

namespace {

std::shared_ptr<engine::Node> segmentNode(const Json& segment)
{
    // A missing type reads as -1 and so falls to the default case, like an unknown one.
    switch (readInt(segment, "type", -1)) {
    case BannerStack::kTextSegment: {
        auto label = display::newLabel(field(segment, "content"),
                                       static_cast<float>(readNumber(segment, "fontSize", BannerStack::kDefaultFontSize)));
        label->setColor(display::ccColor(field(segment, "color")).value_or(engine::Color3B::white()));
        return label;
    }
    case BannerStack::kFaceSegment: {
        const Json& record = field(segment, "content");
        auto face = display::createFace(record.is_object() ? record : Json::object());
        face->setScale(0.5f);
        return face;
    }
    default:
        return nullptr;   // unknown segment types are skipped
    }
}

}  // namespace

std::shared_ptr<engine::Node> BannerStack::buildRow(const Json& row)
{
    auto node = engine::Node::create<engine::Node>();
    float x = kMargin;
    if (row.is_array()) {
        for (const auto& segment : row) {
            auto part = segmentNode(segment);
            // A skipped segment takes no width, so its neighbours close up.
            if (!part)
                continue;
            part->setAnchorPoint({0, 0.5f});
            part->setPosition(x, kRowHeight / 2);
            node->addChild(part, 1);
            // The scale counts, as faces are drawn at half size. A text 100 wide and a face 90
            // wide move x from 30 to 130 and then 175, for a row 205 wide.
            x += part->getContentSize().width * part->getScaleX();
        }
    }
    const engine::Size size{x + kMargin, kRowHeight};
    node->setContentSize(size);
    // Made after the segments because its width is known only now; the lower z-order still puts it
    // behind them.
    auto background = display::scale9Sprite("uiHome/msg_bg1.png", {0, 0, 10, 10}, {4, 4, 2, 2}, size);
    background->setPosition(0, 0);
    node->addChild(background, 0);
    // Lets the fade that place runs on the row reach its segments and background.
    node->setCascadeOpacityEnabled(true);
    return node;
}

std::shared_ptr<engine::Node> BannerStack::showMessage4(const Json& row)
{
    auto* runtime = engine::Runtime::instance();
    engine::Scene* scene = runtime ? runtime->getRunningScene() : nullptr;
    if (!scene)
        return nullptr;
    // Reusing the stack keeps its counter running, so a new row sorts after those still on screen.
    auto* stack = dynamic_cast<BannerStack*>(scene->getChildByTag(kTag));
    if (!stack) {
        auto created = engine::Node::create<BannerStack>();
        created->setContentSize(scene->getContentSize());
        scene->addChild(created, kDepth, kTag);
        stack = created.get();
    }
    stack->place(buildRow(row));
    return std::static_pointer_cast<engine::Node>(stack->shared_from_this());
}

void BannerStack::showRows(const Json& rows)
{
    if (!rows.is_array() || rows.empty())
        return;
    auto stack = showMessage4(rows[0]);
    if (!stack || rows.size() < 2)
        return;
    engine::Sequence::Parts steps;
    for (size_t i = 1; i < rows.size(); ++i) {
        steps.push_back(engine::Delay::create(kRowPitch));
        // The row is copied into the call, since the caller's list may be gone when the delay
        // ends. With three rows, the second comes after 0.2 s and the third after 0.4 s.
        steps.push_back(engine::Call::create([row = rows[i]] { showMessage4(row); }));
    }
    stack->runAction(engine::Sequence::create(std::move(steps)));
}

void BannerStack::place(const std::shared_ptr<engine::Node>& row)
{
    row->setTag(m_counter++);
    row->setAnchorPoint({0.5f, 0.5f});
    addChild(row);

    std::vector<engine::Node*> rows;
    for (const auto& child : getChildren())
        rows.push_back(child.get());
    // Tags grow with the counter, so this order is oldest first and the new row is last.
    std::sort(rows.begin(), rows.end(), [](const engine::Node* a, const engine::Node* b) { return a->getTag() < b->getTag(); });

    const float centreX = getContentSize().width / 2;
    const float centreY = getContentSize().height / 2;
    const auto count = rows.size();
    for (size_t i = 0; i + 1 < count; ++i) {   // older rows, place i + 1 from the oldest
        // With three rows the oldest goes to 228 above the centre and the next to 152, while the
        // new one ends at 76.
        const float lift = kRowHeight + kRowHeight * static_cast<float>(count - (i + 1));
        rows[i]->runAction(engine::MoveTo::create(kMoveTime, {centreX, centreY + lift}));
    }
    row->setPosition(centreX, centreY);
    // The steps run in turn, so a row is gone about 2.1 s after it was placed, and later counts
    // leave it out.
    row->runAction(engine::Sequence::create({
        engine::MoveBy::create(kMoveTime, {0, kRowHeight}),
        engine::FadeOut::create(kFadeTime),
        engine::RemoveSelf::create(),
    }));
}

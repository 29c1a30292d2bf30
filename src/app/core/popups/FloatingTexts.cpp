/*
 * Builds an outlined label for each entry and lets one action sequence carry it from waiting to
 * removal, so nothing here keeps track of the labels afterwards.
 */
#include "app/core/popups/FloatingTexts.h"

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"

void FloatingTexts::showMessagePop(engine::Node& scene, const Json& pop)
{
    if (!pop.is_array())
        return;
    const engine::Size size = scene.getContentSize();
    int index = 0;
    for (const auto& entry : pop) {
        // Raised before use because startTime counts from 1: the third entry waits 0.1 + 0.3 x 2 =
        // 0.7 s.
        ++index;
        auto label = display::newLabel(field(entry, "text"), static_cast<float>(readNumber(entry, "size", kDefaultSize)), gameSys().fontBold);
        label->setColor(display::ccColor(field(entry, "color")).value_or(engine::Color3B::black()));
        label->enableOutline(2);
        label->setPosition(size.width / 2, size.height / 2);
        // The label is on the scene during its delay, so it must stay transparent until FadeIn.
        label->setOpacity(0);
        scene.addChild(label, kDepth);
        // After the delay a label lives 0.1 + 0.8 + 0.4 + 0.1 = 1.4 s and rises 130 units.
        // RemoveSelf has to stay last, as it takes the label off the scene.
        label->runAction(engine::Sequence::create({
            engine::Delay::create(startTime(index)),
            engine::FadeIn::create(0.1f),
            engine::MoveBy::create(0.8f, {0, 100}),
            engine::MoveBy::create(0.4f, {0, 30}),
            engine::FadeOut::create(0.1f),
            engine::RemoveSelf::create(),
        }));
    }
}

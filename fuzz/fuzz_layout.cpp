// The layout loader on any text, then its timelines played for a few seconds.
#include "engine/layout/LayoutLoader.h"

#include "FuzzRuntime.h"

#include <cstdint>
#include <memory>
#include <string_view>

// Hangs whatever node the loader returns under the shared runtime's running scene, steps it, and
// detaches it again so that the next input starts without it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::Runtime& runtime = fuzzsupport::runtime();
    auto layout = engine::LayoutLoader::loadFromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz",
                                                     {200, 100});
    if (!layout.node)
        return 0;
    runtime.getRunningScene()->addChild(layout.node);
    if (layout.timeline)
        layout.timeline->play(0, true);
    // Thirty steps of 0.1 come to about three seconds before the jump to frame 3.
    for (int frame = 0; frame < 30; ++frame)
        runtime.step(0.1f);
    if (layout.timeline)
        layout.timeline->gotoFrame(3);
    runtime.step(0.1f);
    layout.node->removeFromParent();
    return 0;
}

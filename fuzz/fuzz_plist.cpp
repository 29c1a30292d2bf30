// The property-list reader and the two readers built on it: the atlas frames
// and the particle definition, whose system then runs for a moment.
#include "engine/particles/ParticleSystem.h"
#include "engine/plist/ParticleDefinition.h"
#include "engine/plist/PlistReader.h"
#include "engine/plist/SpriteFrameAtlasData.h"

#include "FuzzRuntime.h"

#include <cstdint>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    engine::Runtime& runtime = fuzzsupport::runtime();
    const engine::PlistValue root = engine::PlistReader::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    const auto atlas = engine::SpriteFrameAtlasData::fromPlist(root);
    for (const auto& frame : atlas.frames())
        (void)atlas.find(frame.name);
    const auto definition = engine::ParticleDefinition::fromPlist(root);
    if (!definition.error.empty())
        return 0;
    auto system = engine::ParticleSystem::create(definition);
    system->setSeed(1);
    runtime.getRunningScene()->addChild(system);
    for (int frame = 0; frame < 20; ++frame)
        runtime.step(0.1f);
    system->removeFromParent();
    return 0;
}

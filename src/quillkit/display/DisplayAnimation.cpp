/*
 * Wraps the creation of atlas animations and of the icon row.
 */
#include "quillkit/display/DisplayAnimation.h"

#include "engine/animation/Animation.h"
#include "quillkit/display/DisplayScreen.h"

namespace display {

std::shared_ptr<engine::Animate> newAnimation(const std::string& plist, float delay)
{
    // The frames go into the cache before the animation is built from the same atlas.
    addSpriteFramesWithFile(plist);
    return engine::Animate::create(engine::Animation::createWithAtlas(plist, delay));
}

std::shared_ptr<EffectIconRow> ShowEffectIcon()
{
    return engine::Node::create<EffectIconRow>();
}

}  // namespace display

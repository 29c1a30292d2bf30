/*
 * Gives the screen geometry and hands atlas work to the current resource context. The size, centre
 * and edge functions rest on QuillKit::visibleSize(), while screenSize() and Center() ask the
 * runtime at each call, so the two groups can disagree.
 */
#include "quillkit/display/DisplayScreen.h"

#include "engine/core/Runtime.h"
#include "engine/resources/ResourceContext.h"
#include "quillkit/QuillKit.h"

namespace display {

engine::Size size() { return QuillKit::visibleSize(); }
float width() { return size().width; }
float height() { return size().height; }
float cx() { return width() / 2; }
float cy() { return height() / 2; }
// The c_ edges are measured from the centre: at a width of 750, c_left() is -375 and c_right() is
// 375.
float c_left() { return -width() / 2; }
float c_right() { return width() / 2; }
float c_top() { return height() / 2; }
float c_bottom() { return -height() / 2; }
float left() { return 0; }
float right() { return width(); }
float top() { return height(); }
float bottom() { return 0; }

engine::Size screenSize()
{
    const engine::Runtime* runtime = engine::Runtime::instance();
    // Without a runtime the fallback size stands in, so Center() works then too.
    return runtime ? runtime->getWinSize() : QuillKit::kFallbackSize;
}

engine::Vec2 Center()
{
    const engine::Size screen = screenSize();
    return {screen.width / 2, screen.height / 2};
}

void resetValues(std::initializer_list<ResetFunction> modules)
{
    for (const ResetFunction reset : modules)
        if (reset)
            reset();
}

engine::SpriteFrameCache& addSpriteFramesWithFile(const std::string& plist)
{
    engine::SpriteFrameCache& cache = engine::ResourceContext::current().spriteFrames();
    cache.addSpriteFramesWithFile(plist);
    return cache;
}

void removeTextureForPlist(const std::string& plist)
{
    engine::ResourceContext::current().spriteFrames().removeSpriteFramesFromFile(plist);
}

}  // namespace display

/*
 * Ties the caches to one renderer and chooses the context callers get: the one made current, or
 * else a fallback built on demand. The fallback is kept until the runtime or its renderer changes,
 * because its caches refer to the renderer they were built with.
 */
#include "engine/resources/ResourceContext.h"

#include "engine/core/Runtime.h"
#include "engine/files/Files.h"
#include "engine/render/NullRenderer.h"

namespace engine {

namespace {
ResourceContext* g_current = nullptr;

// The context made on demand, with what it was made for.
struct Fallback {
    std::unique_ptr<ResourceContext> context;
    const Runtime* runtime = nullptr;
    const Renderer* renderer = nullptr;
};

Fallback& fallback()
{
    static Fallback instance;
    return instance;
}

Renderer& sizeOnlyRenderer()
{
    static NullRenderer renderer;
    return renderer;
}
} // namespace

// The resolver captures this, so the context must stay at one address; copying is deleted.
ResourceContext::ResourceContext(Renderer& renderer, const Files& files)
    : m_renderer(renderer), m_files(files),
      m_textures(renderer, [this](const std::string& path) { return m_files.fullPathForFilename(path); }),
      m_frames(m_textures, files)
{
}

ResourceContext::~ResourceContext()
{
    // Destroying a context that is no longer current leaves the current one in place.
    if (g_current == this)
        g_current = nullptr;
}

ResourceContext& ResourceContext::current()
{
    if (g_current)
        return *g_current;
    Runtime* runtime = Runtime::instance();
    Renderer& renderer = runtime ? runtime->getRenderer() : sizeOnlyRenderer();
    Fallback& made = fallback();
    if (!made.context || made.runtime != runtime || made.renderer != &renderer) {
        // Destroys the old context before building the new one, so the two never exist together.
        made.context.reset();
        made.context = std::make_unique<ResourceContext>(renderer, Files::instance());
        made.runtime = runtime;
        made.renderer = &renderer;
    }
    return *made.context;
}

void ResourceContext::makeCurrent()
{
    g_current = this;
}

size_t ResourceContext::removeUnused()
{
    return m_frames.removeUnusedSpriteFrames() + m_textures.removeUnusedTextures();
}

} // namespace engine

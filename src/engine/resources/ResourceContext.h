#pragma once
#include <memory>

#include "engine/render/TextureCache.h"
#include "engine/sprites/SpriteFrameCache.h"

namespace engine {

class Files;
class Renderer;

// The texture cache and the sprite-frame cache of one renderer, and how missing
// resources show. The engine loop makes one for its runtime and makes it current;
// without one, current() gives a context over the running runtime's renderer (a
// size-only renderer when there is no runtime), so nodes can always be built.
class ResourceContext {
public:
    ResourceContext(Renderer& renderer, const Files& files);
    ~ResourceContext();                           // stops being current
    ResourceContext(const ResourceContext&) = delete;
    ResourceContext& operator=(const ResourceContext&) = delete;

    [[nodiscard]] static ResourceContext& current();
    void makeCurrent();

    [[nodiscard]] Renderer& renderer() { return m_renderer; }
    [[nodiscard]] const Files& files() const { return m_files; }
    [[nodiscard]] TextureCache& textures() { return m_textures; }
    [[nodiscard]] SpriteFrameCache& spriteFrames() { return m_frames; }

    // --show-missing: missing pictures show as an outlined box with the file name.
    void setShowMissing(bool show) { m_showMissing = show; }
    [[nodiscard]] bool showMissing() const { return m_showMissing; }

    // Drops the frames, then the textures, that nothing but the caches holds.
    size_t removeUnused();

private:
    Renderer& m_renderer;
    const Files& m_files;
    TextureCache m_textures;
    SpriteFrameCache m_frames;
    bool m_showMissing = false;
};

} // namespace engine

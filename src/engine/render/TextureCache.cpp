/*
 * Loads a picture on its first request and shares it afterwards, keyed by resolved path, so two
 * names for one file give one texture. Failures are not cached: a later request tries the file
 * again.
 */
#include "engine/render/TextureCache.h"

#include <SDL_log.h>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/resources/MissingResources.h"

namespace engine {

TextureCache::TextureCache(Renderer& renderer, Resolver resolver)
    : m_renderer(renderer), m_resolver(std::move(resolver))
{
}

std::shared_ptr<Texture> TextureCache::get(const std::string& path)
{
    const std::string full = m_resolver ? m_resolver(path) : path;
    if (full.empty()) {
        reportOnce(path, "missing");
        return nullptr;
    }
    if (auto found = m_textures.find(full); found != m_textures.end())
        return found->second;
    const auto image = Image::load(full);
    if (!image) {
        reportOnce(path, "not a PNG or JPEG image");
        return nullptr;
    }
    auto texture = m_renderer.createTexture(*image);
    // A null texture is returned but not stored, so the next request tries again.
    if (texture)
        m_textures.emplace(full, texture);
    return texture;
}

bool TextureCache::contains(const std::string& path) const
{
    const std::string full = m_resolver ? m_resolver(path) : path;
    return !full.empty() && m_textures.contains(full);
}

size_t TextureCache::removeUnusedTextures()
{
    // A count of 1 is the map's own reference.
    return std::erase_if(m_textures, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void TextureCache::clear()
{
    m_textures.clear();
}

void TextureCache::reportOnce(const std::string& path, const char* why)
{
    // Recorded on each failure, since the registry ignores repeats and can be cleared on its own;
    // m_reported limits only the log.
    MissingResources::instance().record("picture", path);
    if (m_reported.insert(path).second)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "texture: %s: %s", why, path.c_str());
}

} // namespace engine

#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Texture.h"

namespace engine {

class Renderer;

// Textures by path, shared: every holder keeps a shared_ptr, and removeUnusedTextures()
// drops those that only the cache still holds. Paths are resolved by the caller's function
// (the search path); a missing or undecodable file gives nullptr and one log line per path.
class TextureCache {
public:
    using Resolver = std::function<std::string(const std::string& path)>;   // full path, or "" when missing

    TextureCache(Renderer& renderer, Resolver resolver);

    [[nodiscard]] std::shared_ptr<Texture> get(const std::string& path);
    [[nodiscard]] bool contains(const std::string& path) const;
    [[nodiscard]] size_t size() const { return m_textures.size(); }
    size_t removeUnusedTextures();   // returns how many were dropped
    void clear();

private:
    void reportOnce(const std::string& path, const char* why);

    Renderer& m_renderer;
    Resolver m_resolver;
    std::unordered_map<std::string, std::shared_ptr<Texture>> m_textures;   // by resolved path
    std::unordered_set<std::string> m_reported;
};

} // namespace engine

#pragma once
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/sprites/SpriteFrame.h"

namespace engine {

class Files;
class TextureCache;

// Sprite frames by name, loaded from atlas descriptions (plist) whose textures come
// from the texture cache. Frames are shared: removeUnusedSpriteFrames() drops those
// that only the cache still holds, so the texture cache can then drop their textures.
// An unknown name gives nullptr and one log line per name.
class SpriteFrameCache {
public:
    SpriteFrameCache(TextureCache& textures, const Files& files);

    // Adds every frame of the atlas (a frame of an existing name is replaced). False,
    // with one log line, when the file or its texture is missing or malformed.
    bool addSpriteFramesWithFile(const std::string& plist);
    void addSpriteFrame(std::shared_ptr<SpriteFrame> frame, const std::string& name);
    [[nodiscard]] bool isSpriteFramesWithFileLoaded(const std::string& plist) const;
    // The names of the frames the atlas added that the cache still holds; none when it is not loaded.
    [[nodiscard]] std::vector<std::string> frameNamesOfFile(const std::string& plist) const;

    [[nodiscard]] std::shared_ptr<SpriteFrame> getSpriteFrameByName(const std::string& name);
    [[nodiscard]] bool contains(const std::string& name) const { return m_frames.contains(name); }
    [[nodiscard]] size_t size() const { return m_frames.size(); }

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& plist);
    size_t removeUnusedSpriteFrames();            // returns how many were dropped
    void removeSpriteFrames();

private:
    void reportOnce(const std::string& what, const std::string& message);

    TextureCache& m_textures;
    const Files& m_files;
    std::unordered_map<std::string, std::shared_ptr<SpriteFrame>> m_frames;
    std::map<std::string, std::vector<std::string>> m_framesOfFile;   // plist -> frame names it added
    std::unordered_set<std::string> m_reported;
};

} // namespace engine

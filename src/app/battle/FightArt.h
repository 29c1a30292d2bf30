#pragma once

#include "engine/render/Texture.h"
#include "engine/sprites/SpriteFrame.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

struct FightRecord;
class SkillSource;

// The pictures and atlases a fight will show, loaded when the fight scene is built
// and held until it leaves, so that no beat of the fight reads an image file and
// a clean-up of unused art in between drops none of them.
class FightArt {
public:
    // The art of the skill classes the record's action steps name, with what the skill
    // base draws for any of them, and of the effects its steps and start effects carry.
    [[nodiscard]] static std::set<std::string> ofRecord(const FightRecord& record, SkillSource& skills);

    // Loads and holds each path: an atlas (".plist") with its frames, any other a picture.
    // A missing file is logged once by the caches and held as nothing.
    void load(const std::set<std::string>& paths);
    // Lets go of everything held; the next clean-up of unused art drops what nothing else uses.
    void release();
    [[nodiscard]] bool holds(const std::string& path) const { return m_paths.contains(path); }
    [[nodiscard]] bool empty() const { return m_paths.empty(); }

private:
    std::set<std::string> m_paths;
    std::vector<std::shared_ptr<engine::Texture>> m_textures;
    std::vector<std::shared_ptr<engine::SpriteFrame>> m_frames;
};

#pragma once

#include "engine/render/TextureCache.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/Sprite.h"

#include <string>

namespace apptest {

// Whether a sprite shows the picture at `path` (drawn, or missing under that name).
inline bool showsPicture(const engine::Sprite* sprite, const std::string& path)
{
    if (!sprite)
        return false;
    if (!sprite->getMissingFile().empty())
        return sprite->getMissingFile() == path;
    const auto texture = sprite->getTexture();
    return texture && texture == engine::ResourceContext::current().textures().get(path);
}

}  // namespace apptest

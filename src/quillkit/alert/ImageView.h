#pragma once

#include "engine/sprites/Sprite.h"

#include <memory>
#include <string>

// A sprite whose picture can be replaced by another file.
class ImageView : public engine::Sprite {
public:
    static std::shared_ptr<ImageView> create(const std::string& file);

    [[nodiscard]] const char* className() const override { return "ImageView"; }

    // A missing file keeps the picture shown (and is logged once).
    bool setImage(const std::string& file);
};

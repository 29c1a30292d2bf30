#pragma once

#include "engine/core/Node.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"

#include <memory>

// A picture with a caption on it, stretched so that the caption keeps 15 units
// of picture on each side; createBgNodewithTitle builds it. Anchored at its centre.
class TitledPicture : public engine::Node {
public:
    [[nodiscard]] const char* className() const override { return "TitledPicture"; }

    std::shared_ptr<engine::Sprite> picture;
    std::shared_ptr<engine::Label> titleLabel;
};

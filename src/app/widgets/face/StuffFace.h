#pragma once

#include "engine/core/Node.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/ui/UIButton.h"

#include <memory>

// A material's face in its ring, with the name plate above it and the owned and
// needed counts on its lower edge; createStuffFace builds it. The button over it
// carries the material record as its `data`.
class StuffFace : public engine::Node {
public:
    [[nodiscard]] const char* className() const override { return "StuffFace"; }

    std::shared_ptr<engine::Sprite> nameBgSprite;
    std::shared_ptr<engine::Label> title;
    std::shared_ptr<engine::Label> num;
    std::shared_ptr<UIButton> button;
};

#pragma once

#include "engine/core/Node.h"

#include <memory>

// A face (or face button) with the record's name under it; the name-face
// helpers build it and keep the face or button as `face`.
class NameFace : public engine::Node {
public:
    [[nodiscard]] const char* className() const override { return "NameFace"; }

    std::shared_ptr<engine::Node> face;
    std::shared_ptr<engine::Node> nameLabel;
};

#pragma once

#include "engine/core/Node.h"

// An empty place of the guild war map: a card with the "empty" picture and word,
// everything centred in its content size.
class GuiEmptyNode : public engine::Node {
public:
    // A face card's size: no taller than the step between two places of the map, so that
    // the title above it stays clear of the place above.
    static constexpr engine::Size kCardSize{118, 118};

    [[nodiscard]] const char* className() const override { return "GuiEmptyNode"; }
    void init() override;
};

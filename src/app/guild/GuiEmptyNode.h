#pragma once

#include "engine/core/Node.h"

// An empty place of the guild war map: a card with the "empty" picture and word,
// everything centred in its content size.
class GuiEmptyNode : public engine::Node {
public:
    static constexpr engine::Size kCardSize{140, 190};

    [[nodiscard]] const char* className() const override { return "GuiEmptyNode"; }
    void init() override;
};

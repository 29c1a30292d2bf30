#pragma once

#include "engine/core/Node.h"
#include "quillkit/display/RichTextHolder.h"
#include "quillkit/ui/UIButton.h"

#include <memory>

// The holder createCellBt returns: a node of the button's size, anchored at its
// centre, with the button (its `data` the server's record) and the optional line under it.
class CellButton : public engine::Node {
public:
    [[nodiscard]] const char* className() const override { return "CellButton"; }

    std::shared_ptr<UIButton> button;
    std::shared_ptr<RichTextHolder> line;
};

#pragma once

#include "quillkit/ui/UIButton.h"

#include <memory>

// A link that opens a note: the caption and the notice mark side by side,
// underlined, as one button anchored at its centre. Callers scale and place it.
class HelpLink {
public:
    static std::shared_ptr<UIButton> create(const std::shared_ptr<engine::Node>& caption, UIButton::Callback onTap);
};

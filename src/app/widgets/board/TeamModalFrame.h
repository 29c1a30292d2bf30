#pragma once

#include "engine/core/Node.h"
#include "quillkit/ui/UIButton.h"

#include <memory>

// The framed content of the team subsystem's modal screens: the stage
// backdrop scaled to the width and clipped inside the frame, and the list frame
// over it; and their round close icon.
class TeamModalFrame {
public:
    // A full-screen dim layer on `screen` and a content node of `size` centred on it, framed.
    static std::shared_ptr<engine::Node> addFramedContent(engine::Node& screen, engine::Size size,
                                                          float frameTop);
    // The close icon, its top right corner `right` from the right edge and `top` below the top of `parent`.
    static std::shared_ptr<UIButton> addCloseIcon(engine::Node& parent, float right, float top,
                                                  UIButton::Callback onClose);
};

#pragma once

#include "engine/math/Vec2.h"

#include <memory>

namespace engine {
class Node;
}
class BaseCtrl;
class UIButton;

// The frame pieces of a modal list or page: the dim over the whole screen,
// which swallows every touch beneath the screen, and the close button that
// dismisses the top modal view.
class ModalFrame {
public:
    // The black dim of `alpha` under `screen`, centred on it whatever the screen's own size.
    static std::shared_ptr<engine::Node> addDim(BaseCtrl& screen, unsigned char alpha);
    // The close button ("uiHome/ico_close_0.png", pressed "_1"), centred at `position`.
    static std::shared_ptr<UIButton> addCloseButton(engine::Node& parent, engine::Vec2 position, int z);
};

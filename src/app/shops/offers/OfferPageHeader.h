#pragma once

#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

#include <memory>
#include <string>

namespace engine {
class Node;
}
class RichTextHolder;
class BaseCtrl;

// The top of the fund, monthly-card and offer pages: the info board, the
// banner with the page's title art, the animated big card picture, and the
// dark panel of the list below them. Positions are for a page of `size`.
class OfferPageHeader {
public:
    static constexpr float kInfoHeight = 170;
    static constexpr float kRowHeight = 185;

    // Adds the pieces to `page`; returns the info board.
    static std::shared_ptr<engine::Node> build(engine::Node& page, engine::Size size, const std::string& titleArt,
                                               int picture);
    // The list's size and lower-left corner inside a page of `size`.
    [[nodiscard]] static engine::Size listSize(engine::Size size);
    [[nodiscard]] static engine::Vec2 listOrigin(engine::Size size);
    // A rich text of `items` inside the info board (entries without `size` at `defaultSize`).
    static std::shared_ptr<RichTextHolder> fillInfo(engine::Node& board, const Json& items, float defaultSize = 0);
    // The modal frame of the monthly cards and the offers, over the whole screen: a
    // dim that swallows every touch, a board `boardShorter` lower than the screen,
    // centred, and a close button at the board's top edge that dismisses the top
    // modal view. Returns the board's size.
    static engine::Size addModalFrame(BaseCtrl& frame, float boardShorter);
};

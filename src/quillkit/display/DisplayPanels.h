#pragma once

#include "data/Json.h"
#include "engine/clip/StencilClip.h"
#include "engine/core/Node.h"
#include "engine/label/Label.h"
#include "engine/math/Rect.h"
#include "engine/menu/PictureButton.h"
#include "engine/menu/MenuItem.h"
#include "engine/sprites/NineSliceSprite.h"
#include "engine/sprites/Sprite.h"
#include "quillkit/display/ProgressBar.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Nine-slice panels, boards, title bars and small drawing helpers.
namespace display {

// Nine-slice boards at a preferred size. scale9Bg is anchored at its top centre,
// the others at their lower-left corner.
[[nodiscard]] std::shared_ptr<engine::NineSliceSprite> scale9Bg(engine::Size size);
[[nodiscard]] std::shared_ptr<engine::NineSliceSprite> scale9DarkBg(engine::Size size);
[[nodiscard]] std::shared_ptr<engine::NineSliceSprite> scale9Dark1Bg(engine::Size size);
[[nodiscard]] std::shared_ptr<engine::NineSliceSprite> scale9Dark2Bg(engine::Size size);
[[nodiscard]] std::shared_ptr<engine::NineSliceSprite> scale9ListBg3(engine::Size size);
// Any picture: its rectangle and centre rectangle in its pixels, anchored at its lower left.
[[nodiscard]] std::shared_ptr<engine::NineSliceSprite> scale9Sprite(const std::string& picture, const engine::Rect& rect,
                                                                 const engine::Rect& centre, engine::Size size);

using CloseCallback = std::function<void(engine::MenuItem&)>;

// The standard board added to `parent`, anchored at its centre (size: the
// parent's; position: the parent's centre). With the close item, a tap calls
// `onClose` or, without one, removes the parent from its own parent.
// Nothing (null) without a parent.
std::shared_ptr<engine::NineSliceSprite> addCommonBoard(engine::Node* parent, std::optional<engine::Size> size = {},
                                                     std::optional<engine::Vec2> position = {},
                                                     bool showClose = true, CloseCallback onClose = {});

// A titled message board added to `parent`, its top centre at `position`; the
// close item only with a callback.
void scale9MsgBg(engine::Node* parent, engine::Size size, const Json& title, engine::Vec2 position = {},
                 CloseCallback onClose = {});

using BackCallback = std::function<void(engine::PictureButton&)>;

// What addCommonHead gives: the room below the bar (bar width, bar height less
// its margin) and the title label (named "headTitleLabel").
struct CommonHead {
    engine::Size size;
    std::shared_ptr<engine::Label> title;
    float rim = 0;                                // the bar's lower rim, drawn below `size`
};

// The title bar of a pushed screen, its top centre at `position` (default the
// parent's top centre). Any style (present at all) picks the small bar. The back
// button calls `onBack`, by default it pops the scene and stops the indicator of
// the scene then running.
CommonHead addCommonHead(engine::Node* parent, const Json& title, BackCallback onBack = {},
                         std::optional<engine::Vec2> position = {}, bool showBack = true, int z = 2,
                         const Json& style = Json());

// The title plate of an activity screen; returns the plate's size. The close item
// calls `onClose`, by default it pops the scene and stops the indicator.
engine::Size addNewCommonHead(engine::Node* parent, const Json& title, CloseCallback onClose = {},
                              std::optional<engine::Vec2> position = {}, bool showClose = true, int z = 2);

// An engine control button of the picture's size, the picture its child "bgSprite".
[[nodiscard]] std::shared_ptr<engine::PictureButton> createControButton(const std::string& picture);

// The guide arrow for directions 1 (up) to 4, turned 90 degrees a step, bobbing
// 40 units for ever; other directions count as 1.
[[nodiscard]] std::shared_ptr<engine::Sprite> createArrow(int direction);

// A clipping node whose stencil is the filled polygon through the points.
[[nodiscard]] std::shared_ptr<engine::StencilClip> drawMask(const std::vector<engine::Vec2>& points);

// Adds the view to the parent at the parent's local position of the screen origin.
void presentView(const std::shared_ptr<engine::Node>& view, engine::Node* parent);

// Does nothing; screens call it where a button used to be.
template <class... Args>
void customButton(Args&&...)
{
}

// A bar filling from the left over the background picture.
[[nodiscard]] std::shared_ptr<ProgressBar> creaeProgress(const std::string& background, const std::string& bar);

// An empty label (size 28, black outline 2) coloured by kind: 1 blue, 2 white,
// 3 yellow, 4 purple, any other red.
[[nodiscard]] std::shared_ptr<engine::Label> createLabelColor(int kind);

// The larger of two numbers (a when equal).
template <class T>
[[nodiscard]] T getMax(T a, T b)
{
    return b > a ? b : a;
}

}  // namespace display

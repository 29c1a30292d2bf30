#pragma once

#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/menu/MenuItemImage.h"
#include "quillkit/data/CellButtonData.h"
#include "quillkit/display/CaptionOptions.h"
#include "quillkit/display/CellButton.h"
#include "quillkit/display/TitledPicture.h"
#include "quillkit/ui/UIButton.h"
#include "quillkit/ui/UIButtonOptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Buttons of the twelve standard styles, server-described buttons, the tab strip
// and the claim-state widget.
namespace display {

// A style of "uiHome/btnN.png": whether its caption size is fixed at 36 and its
// caption offset from the centre.
struct ButtonStyle {
    int id = 1;
    bool fixedCaption = false;
    engine::Vec2 offset;
};

// The style of an id; 0, an id outside 1 to 12 or none is style 1.
[[nodiscard]] ButtonStyle buttonStyle(int id);
[[nodiscard]] std::string buttonPicture(int id);   // "uiHome/btn" + id + ".png"

// The size a picture takes under a caption: each side grows to the caption plus
// 30 when less than 30 would be left; it never shrinks.
[[nodiscard]] engine::Size stretchedSize(engine::Size picture, engine::Size caption);

// The captioned picture: caption bold (or regular when `bold` is false), black
// outline 2, kerning -2, at the centre plus the offset.
[[nodiscard]] std::shared_ptr<TitledPicture> createBgNodewithTitle(const std::string& picture,
                                                                   const CaptionOptions& caption, bool bold = true);

// The captioned picture of a style, as a style button shows it; writes the offset
// used, and for styles 1 to 3 the size 36, back into `caption`.
[[nodiscard]] std::shared_ptr<TitledPicture> createLabelPicture(int style, CaptionOptions& caption);
// A UIButton around createLabelPicture; the picture is its bgSprite (see topNode).
[[nodiscard]] std::shared_ptr<UIButton> createLabelButton(int style, CaptionOptions& caption,
                                                          UIButton::Callback onTap = {},
                                                          UIButtonOptions options = {});
// The captioned picture of a button made here; null for other buttons.
[[nodiscard]] TitledPicture* topNode(const UIButton& button);

// Any picture as a captioned button, default offset (0, 5) written back.
[[nodiscard]] std::pair<std::shared_ptr<UIButton>, std::shared_ptr<engine::Label>>
createBgNodeWithLabelButton(const std::string& picture, CaptionOptions& caption, UIButton::Callback onTap = {},
                            bool bold = true, UIButtonOptions options = {});

// createLabelButton of a style and caption; the colour is a colour value.
[[nodiscard]] std::shared_ptr<UIButton> createTitleBt(const Json& label, UIButton::Callback onTap,
                                                      UIButtonOptions options, int style,
                                                      std::optional<float> fontSize = {},
                                                      const Json& color = Json());

// A picture-less button of `size`, anchored at its centre, its bold caption
// (named "titleLabel") 5 units above the centre.
[[nodiscard]] std::shared_ptr<UIButton> createTitleBt1(const Json& label, UIButton::Callback onTap,
                                                       UIButtonOptions options, engine::Size size,
                                                       float fontSize = 34, const Json& color = Json());

// How a server-described button is drawn.
struct CellButtonLook {
    int style = 9;                                // the picture's style (unused when plain)
    engine::Size size{142, 78};
    float fontSize = 34;
    bool plain = false;                           // colour 5: no picture
    bool greyed = false;                          // colour 4
};
[[nodiscard]] CellButtonLook cellButtonLook(int color, int size);

// A server-described button centred in its holder; the button's `data` is the record.
[[nodiscard]] std::shared_ptr<CellButton> createCellBt(const Json& record, UIButton::Callback onTap = {},
                                                       std::weak_ptr<engine::Node> ableBox = {});

// How menuTitleItem draws its title.
struct MenuTitleOptions {
    engine::Vec2 offset{0, -2};
    int outline = 0;                              // 0: none
    std::optional<float> fontSize;                // none: 24
    std::optional<std::pair<engine::Color4B, engine::Vec2>> shadow;   // colour and offset
    float kerning = 0;
};
inline constexpr int kMenuTitleTag = 10;

// A menu item of two pictures showing the title (tag 10) in the regular font;
// with an icon, the icon at its left and the title left-aligned at size 29 beside it.
[[nodiscard]] std::shared_ptr<engine::MenuItemImage> menuTitleItem(const std::string& picture,
                                                                   const std::string& selectedPicture,
                                                                   const Json& title,
                                                                   const MenuTitleOptions& options = {},
                                                                   const std::string& icon = {});

struct SegmentBarOptions {
    float padding = 5;
    std::string image = "uiStage/stage_subnav_0.png";
    std::string selectedImage = "uiStage/stage_subnav_1.png";
    float kerning = 6;
    engine::Vec2 offset{3, -6};
    std::optional<float> fontSize;                // none: fontSize30
    bool showBg = true;
    int index = 1;
};

// The tab strip. Selecting item i (from 1) marks it and calls back with i, also
// for the item already selected; the strip selects `index` before it returns.
[[nodiscard]] std::shared_ptr<engine::Node> newSegementBar(const std::vector<Json>& titles,
                                                           std::function<void(int)> onSelect,
                                                           const SegmentBarOptions& options = {},
                                                           const std::vector<std::string>& icons = {});

// The claim control of reward rows: 1 a claim button, 2 the claimed stamp,
// anything else the claim button greyed (still tappable). A row whose button
// does something else than claim gives its own caption.
[[nodiscard]] std::shared_ptr<engine::Node> createStateNode(int state, UIButton::Callback onTap = {},
                                                            std::weak_ptr<engine::Node> ableBox = {},
                                                            const Json& caption = Json());

}  // namespace display

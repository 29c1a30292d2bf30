#pragma once

#include "data/Json.h"
#include "engine/label/Label.h"
#include "engine/math/Size.h"
#include "quillkit/display/IconTextNode.h"
#include "quillkit/display/IconTextOptions.h"
#include "quillkit/display/NodeTextOptions.h"
#include "quillkit/display/TitleValueRow.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Text helpers of the toolkit: placeholders, labels, captions and blocks.
namespace display {

// A value as labels show it: absent gives "", text stays text, a number is
// printed with 14 significant digits (10, 2.5, 1e+14), a table as its dump.
[[nodiscard]] std::string valueText(const Json& value);

// Fills "{1}", "{2}" ... with the values' texts in one pass over the format, so
// a value holding a placeholder stays as it is. Placeholders without a value
// stay in the text; an absent format gives "".
[[nodiscard]] std::string subStituteValues(const Json& format, const std::vector<Json>& values);
template <class... Values>
[[nodiscard]] std::string subStitute(const Json& format, const Values&... values)
{
    return subStituteValues(format, std::vector<Json>{Json(values)...});
}

// The most characters a name slot is given: no name the game lets a player pick is longer.
inline constexpr std::size_t kNameChars = 50;
// A server text for a fixed slot, cut before layout to at most `maxChars` characters
// (UTF-8 code points), the last of them an ellipsis "…" when it was longer.
[[nodiscard]] std::string slotText(std::string_view text, std::size_t maxChars);
// A server name or title for a fixed slot: text or a number, cut to kNameChars;
// any other value (a table, a flag) is shown as nothing.
[[nodiscard]] std::string nameText(const Json& value);

// Sets a wrapping label to the longest cut of `text` (see slotText) that it lays out in at
// most `maxLines` lines, for a box whose height is fixed.
void setTextInLines(engine::Label& label, const std::string& text, std::size_t maxLines);

// A label of any value (see valueText) in the font (default: the theme's fontName).
[[nodiscard]] std::shared_ptr<engine::Label> newLabel(const Json& text, float fontSize, const std::string& font = {});
// The name style: a black outline of 2 and letter spacing -2. The name is cut to
// kNameChars; one that is neither text nor a number is shown as no name.
[[nodiscard]] std::shared_ptr<engine::Label> newNickNameLabel(const Json& text, float fontSize,
                                                              const std::string& font = {});

// A label in a colour with a black outline of `outline` (none for 0).
[[nodiscard]] std::shared_ptr<engine::Label> newOutlinedLabel(const Json& text, float fontSize, engine::Color3B color,
                                                              int outline = 2, const std::string& font = {});

// An icon with a caption at its right, both centred on the node's middle.
[[nodiscard]] std::shared_ptr<IconTextNode> iconText(const std::string& image, const Json& text,
                                                     const IconTextOptions& options = {});

// A title/value block `width` wide: the first row on top, each value wrapped
// beside its own title (cut to kNameChars).
[[nodiscard]] std::shared_ptr<engine::Node> newNodeText(const std::vector<TitleValueRow>& rows, float width,
                                                        const NodeTextOptions& options = {});

// "mm:ss", or "hh:mm:ss" from one hour on; "00:00" for nothing, zero, less or not a number;
// at most 100 days ("2400:00:00").
[[nodiscard]] std::string getTimeStringFromSecond(const Json& seconds);

[[nodiscard]] bool sizeCompare(engine::Size a, engine::Size b);

}  // namespace display

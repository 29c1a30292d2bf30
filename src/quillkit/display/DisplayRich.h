#pragma once

#include "engine/label/RichText.h"
#include "engine/math/Size.h"
#include "quillkit/display/RichTextEstimate.h"
#include "quillkit/display/RichTextHolder.h"
#include "quillkit/display/RichTextItem.h"
#include "quillkit/display/RichTextOptions.h"

#include <memory>
#include <vector>

// Rich text built from segment lists.
namespace display {

// A container of `size` whose `richText` wraps its content at that width.
[[nodiscard]] std::shared_ptr<RichTextHolder> newRichText(engine::Size size);

// Appends the items to the widget (earlier content stays) and returns the
// estimate of the room they take, texts measured at the options' font size.
// An image whose path is not a safe relative resource path is skipped.
RichTextEstimate setRichTextString(const std::vector<RichTextItem>& items, engine::RichText& richText,
                                   const RichTextOptions& options = {});

// A rich text of the items `width` wide and as high as it measures: its text, or,
// with `imageSetsHeight`, its last picture when it has one.
[[nodiscard]] std::shared_ptr<RichTextHolder> measuredRichText(const std::vector<RichTextItem>& items, float width,
                                                               bool imageSetsHeight);

}  // namespace display

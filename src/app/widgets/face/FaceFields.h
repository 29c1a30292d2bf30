#pragma once

#include "data/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Checked reads of the record fields that pick a face's pictures. Values that
// become parts of file paths must be whole numbers or digit text; anything else
// counts as absent, so the rest of the face is still drawn.
class FaceFields {
public:
    // A non-negative whole number, or text of 1 to 18 digits.
    [[nodiscard]] static std::optional<std::int64_t> id(const Json& value);
    [[nodiscard]] static std::optional<std::int64_t> id(const Json& record, std::string_view key);

    // The kind a square face draws as: `ui_type`, else `type`, else 1.
    [[nodiscard]] static int drawKind(const Json& record);
    // The kind a big face or card goes by: `type`, else 1.
    [[nodiscard]] static int kind(const Json& record);

    // The picture id: `ui_ico`, else `ico`; for role cards `skin` first.
    [[nodiscard]] static bool hasPicture(const Json& record);
    // The face picture of the record. Role cards try `skin`, then `ui_ico`, then
    // `ico`, and fall back to `ico` when no file exists under the chosen id.
    // Nothing when the kind has no face picture or the record no usable id.
    [[nodiscard]] static std::optional<std::string> picturePath(const Json& record);
};

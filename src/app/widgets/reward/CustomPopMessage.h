#pragma once

#include "data/Json.h"
#include "quillkit/display/RichTextItem.h"

#include <vector>

// A pick-one popup (type 6) as the pick dialog reads it: the rich-text title, the
// entries to choose from, and the confirm button whose event carries the request.
struct CustomPopMessage {
    static constexpr const char* kDefaultCaption = "确定";

    std::vector<RichTextItem> title;              // missing: one empty text
    Json list = Json::array();
    Json button = Json::object();                 // `btn_name` always set; `btn_event` may be absent

    [[nodiscard]] static CustomPopMessage fromJson(const Json& message);
};

#pragma once

#include "data/Json.h"
#include "quillkit/display/RichTextItem.h"

#include <vector>

// A reply's `award_draft`: the big figure, the speech in coloured segments and
// the one draft set the drawing screen shows in its draft row.
struct DrawingRecord {
    Json face = Json::object();                   // a card record
    std::vector<RichTextItem> title;              // `content` (missing: empty) in `color` (missing: white)
    Json draftSet = Json::object();               // `sort`, `title`, `list` of four drafts with `status`

    [[nodiscard]] static DrawingRecord fromJson(const Json& record);
};

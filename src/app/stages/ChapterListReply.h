#pragma once

#include "app/stages/ChapterRecord.h"
#include "data/Json.h"

#include <string>
#include <vector>

// The payload of the chapter list and of the elite-copy list, and what their
// caches hold: the rows in chapter order, the copies' tip items keyed "2" +
// `part_sort`, the text shown when no row is visible and the list's version.
// Any other field is kept in `whole`, which is what gets stored.
struct ChapterListReply {
    Json whole = Json::object();
    std::vector<ChapterRecord> list;
    Json partTips = Json::object();
    std::string info;
    bool hasList = false;         // `list` is there (a copy reply may leave it out)
    Json serVer;                  // absent when the reply has none

    [[nodiscard]] static ChapterListReply from(const Json& payload);
    // Stored only with both a list and a version.
    [[nodiscard]] bool storable() const { return hasList && !serVer.is_null(); }
};

#pragma once

#include "data/Json.h"

#include <string>

// One row of the chapter list or of the elite-copy list.
struct ChapterRecord {
    Json id;                      // number or text; sent as `id` when the row is opened
    std::string name;
    std::string sname;
    int map = 1;                  // row picture "uiStage/list_map_<map>.png"
    int sort = 1;                 // art variant: the grey weight of a locked row, a copy's box picture
    int tStar = 0;                // chapters: the chapter's total stars
    int ico = 0;                  // copies: the big card face of the row
    int partSort = 1;             // copies: the tip item's number

    [[nodiscard]] static ChapterRecord from(const Json& row);
    // The id as text: the key of a copy's entries in copy_times and copy_award_once.
    [[nodiscard]] std::string idText() const;
};

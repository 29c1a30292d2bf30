#pragma once

#include "data/Json.h"

// A button that a server reply describes inside list rows and dialogs. Codes
// that are not numbers count as absent.
struct CellButtonData {
    static constexpr int kYellow = 1, kRed = 2, kGreen = 3, kGreyed = 4, kPlain = 5;
    static constexpr int kMid = 1, kBigLong = 2;

    Json btn_name;                                // caption; absent: ""
    int color = kYellow;
    int size = kMid;
    int disable = 0;                              // 1: the button ignores touches
    Json btn_name_color;                          // a colour value
    Json btn_txt;                                 // rich-text items under the button
    Json btn_event;                               // the action a tap runs, read by the screen
    Json record;                                  // the record as it came

    [[nodiscard]] static CellButtonData fromJson(const Json& record);
};

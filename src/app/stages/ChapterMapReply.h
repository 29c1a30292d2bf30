#pragma once

#include "data/Json.h"

#include <string>

// The payload of a chapter's stage list, kept whole by the chapter map: the
// chapter header `stage`, the stages `list` and the star boxes `star_award`.
// The readers give the defaults of a missing or mistyped field.
struct ChapterMapReply {
    [[nodiscard]] static const Json& stage(const Json& data);
    [[nodiscard]] static const Json& list(const Json& data);
    [[nodiscard]] static const Json& starAward(const Json& data);
    [[nodiscard]] static std::string name(const Json& data);
    [[nodiscard]] static int background(const Json& data);   // the header's `bg`, 1 when absent
    [[nodiscard]] static int star(const Json& data);
    [[nodiscard]] static int totalStar(const Json& data);
    [[nodiscard]] static Json chapterId(const Json& data);
};

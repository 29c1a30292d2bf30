/*
 * Reads single values out of a kept chapter payload on demand; the header values all go through
 * stage(), so they share its handling of a missing header. References returned here may point into
 * `data`, which must outlive them.
 */
#include "app/stages/ChapterMapReply.h"

#include "data/JsonRead.h"

const Json& ChapterMapReply::stage(const Json& data)
{
    return readObject(data, "stage");
}

const Json& ChapterMapReply::list(const Json& data)
{
    return readArray(data, "list");
}

const Json& ChapterMapReply::starAward(const Json& data)
{
    return readArray(data, "star_award");
}

std::string ChapterMapReply::name(const Json& data)
{
    return readString(stage(data), "name");
}

int ChapterMapReply::background(const Json& data)
{
    return readInt(stage(data), "bg", 1);
}

int ChapterMapReply::star(const Json& data)
{
    return readInt(stage(data), "star");
}

int ChapterMapReply::totalStar(const Json& data)
{
    return readInt(stage(data), "t_star");
}

Json ChapterMapReply::chapterId(const Json& data)
{
    return field(stage(data), "id");
}

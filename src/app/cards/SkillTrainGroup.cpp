/*
 * Flattens the nested `data_1` and `data_2` of a row into plain fields; strip entries that are not
 * objects are dropped, so later faces move up.
 */
#include "app/cards/SkillTrainGroup.h"

#include "data/JsonRead.h"

SkillTrainGroup SkillTrainGroup::read(const Json& group)
{
    SkillTrainGroup out;
    out.title = field(group, "title");
    const Json& first = readObject(group, "data_1");
    out.describedTitle = field(first, "title");
    out.described = readObject(first, "data");
    const Json& second = readObject(group, "data_2");
    out.stripTitle = field(second, "title");
    for (const Json& face : readArray(second, "list"))
        if (face.is_object())
            out.strip.push_back(face);
    return out;
}

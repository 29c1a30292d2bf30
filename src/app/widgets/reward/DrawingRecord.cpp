/*
 * Turns a reply's drawing JSON into typed fields, with the speech reduced to text segments that
 * have content.
 */
#include "app/widgets/reward/DrawingRecord.h"

#include "data/JsonRead.h"

DrawingRecord DrawingRecord::fromJson(const Json& record)
{
    DrawingRecord drawing;
    drawing.face = readObject(record, "face");
    for (const Json& segment : readArray(record, "title")) {
        RichTextItem item = RichTextItem::fromJson(segment);
        item.type = RichTextItem::kText;          // speech segments are text only
        if (!item.content)
            item.content = "";
        // Segments keep the reply's order, since together they read as one speech.
        drawing.title.push_back(std::move(item));
    }
    drawing.draftSet = readObject(record, "list");
    return drawing;
}

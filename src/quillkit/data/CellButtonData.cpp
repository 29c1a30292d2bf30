/*
 * Reads a reply's button record into a plain struct, with defaults for absent codes and the other
 * fields kept as raw JSON.
 */
#include "quillkit/data/CellButtonData.h"

#include "data/JsonRead.h"

CellButtonData CellButtonData::fromJson(const Json& record)
{
    CellButtonData data;
    data.btn_name = field(record, "btn_name");
    data.color = readInt(record, "color", kYellow);
    data.size = readInt(record, "size", kMid);
    data.disable = readInt(record, "disable", 0);
    data.btn_name_color = field(record, "btn_name_color");
    data.btn_txt = field(record, "btn_txt");
    data.btn_event = field(record, "btn_event");
    // Anything but an object is kept as {}, so the stored record is an object in every case.
    data.record = record.is_object() ? record : Json::object();
    return data;
}

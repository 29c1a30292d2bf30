/*
 * Reads a picker reply leniently, taking its rows and the `info` value.
 */
#include "app/widgets/card/PickerListReply.h"

#include "data/JsonRead.h"

PickerListReply PickerListReply::from(const Json& reply)
{
    PickerListReply parsed;
    parsed.list = readArray(reply, "list");
    parsed.info = field(reply, "info");
    return parsed;
}

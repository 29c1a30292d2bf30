/*
 * Parses one stage into a record, reading its tiles through TreasureMapEntry and keeping an empty
 * object where the payload is not an object.
 */
#include "app/events/boards/TreasureStageRecord.h"

#include "data/JsonRead.h"

TreasureStageRecord TreasureStageRecord::read(const Json& payload)
{
    TreasureStageRecord stage;
    stage.payload = payload.is_object() ? payload : Json::object();
    // Reply order must survive, since the goal is known only by being last.
    for (const auto& entry : readArray(payload, "map"))
        stage.map.push_back(TreasureMapEntry::read(entry));
    const Json& token = readObject(payload, "act_duobao");
    stage.tokenX = readInt(token, "x");
    stage.tokenY = readInt(token, "y");
    stage.stageId = readInt(payload, "stage_id");
    stage.face = readObject(payload, "face");
    // A face that already has a type keeps it.
    if (!has(stage.face, "type"))
        stage.face["type"] = 1;
    stage.award = readArray(payload, "award");
    stage.reset = field(payload, "reset");
    stage.currDay = field(payload, "curr_day");
    if (const Json& clear = field(payload, "stage_clear"); clear.is_object())
        stage.stageClear = clear;
    return stage;
}

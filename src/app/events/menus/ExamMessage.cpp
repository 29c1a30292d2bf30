/*
 * Reads a quiz reply's `msg` into a step, field by field; the buttons are taken over as they come,
 * and isAnswer() sorts them later by looking inside `parm`.
 */
#include "app/events/menus/ExamMessage.h"

#include "data/JsonRead.h"

ExamMessage ExamMessage::from(const Json& msg)
{
    ExamMessage step;
    step.ico = readInt(msg, "ico");
    step.face = readObject(msg, "face");
    step.name = readString(msg, "name");
    step.sort = field(msg, "sort");
    step.title = readArray(msg, "title");
    step.info = readArray(msg, "info");
    step.button = readArray(msg, "button");
    return step;
}

bool ExamMessage::isAnswer(const Json& button)
{
    return has(readObject(button, "parm"), "answer");
}

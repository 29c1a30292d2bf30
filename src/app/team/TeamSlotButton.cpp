/*
 * Builds a slot button in one call: the face is dressed from the record, then the record, index
 * and request body are stored on it.
 */
#include "app/team/TeamSlotButton.h"

std::shared_ptr<TeamSlotButton> TeamSlotButton::create(const Json& record, int equipIndex, Json parmter,
                                                       Callback callback, UIButtonOptions options)
{
    auto button = Node::create<TeamSlotButton>(std::move(callback), std::move(options), StillPressedCallback{});
    dress(*button, record);
    button->curEquip = record;
    button->equipIndex = equipIndex;
    button->parmter = std::move(parmter);
    // Index 3 gives "slot3".
    button->setName("slot" + std::to_string(equipIndex));
    return button;
}

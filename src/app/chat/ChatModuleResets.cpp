#include "app/chat/ChatModuleResets.h"

#include "app/chat/ChatCell.h"

void ChatModuleResets::run()
{
    ChatCell::resetValues();
    // "EnemyFormationCtrl" and "ActivityHallCtrl": no module state yet (see the header).
}

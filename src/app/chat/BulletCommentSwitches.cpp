/*
 * Keeps one boolean per kind in the app's key-value store and picks the caption shown beside a
 * kind's check box.
 */
#include "app/chat/BulletCommentSwitches.h"

#include "app/core/AppContext.h"
#include "app/core/state/LangCN.h"
#include "platform/store/KvStore.h"

bool BulletCommentSwitches::danmuIsclose(int kind)
{
    // A kind with no stored value reads as false, so it counts as switched on.
    return AppContext::get().store().getBool(kKeyPrefix + std::to_string(kind), false);
}

void BulletCommentSwitches::setDanmuCloseState(int kind, bool off)
{
    auto& store = AppContext::get().store();
    store.setBool(kKeyPrefix + std::to_string(kind), off);
    store.flush();
}

std::string BulletCommentSwitches::caption(int kind)
{
    if (kind == 1)
        return langCN("langCN1001027");
    if (kind == 2)
        return langCN("langCN1001028");
    // Shared by all kinds other than 1 and 2.
    return langCN("langCN1001029");
}

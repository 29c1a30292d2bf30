/*
 * Sets up the shared raid screen with the world variant and the world's own last-attack member,
 * and supplies its two comment channels.
 */
#include "app/raids/scene/WordBossCtrl.h"

#include "app/core/AppContext.h"
#include "app/core/FrameServices.h"
#include "app/core/state/LangCN.h"

WordBossCtrl::WordBossCtrl() : RaidCtrl(RaidVariant::world(), &RaidsState::worldLastMyAtk) {}

void WordBossCtrl::setDanmuData()
{
    AppContext::get().frame().setLeftListData(Json::array({
        {{"chat_type", 2}, {"priority", 1}, {"title", "Boss"}},
        {{"chat_type", 1}, {"title", langCN("langCN10027")}},
    }));
}

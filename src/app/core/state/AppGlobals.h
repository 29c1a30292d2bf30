#pragma once

#include "app/core/AppContext.h"

// The shared tables under the names the screens know them by, all read
// from the installed AppContext.
inline GameState& gameState() { return AppContext::get().state(); }
inline GameSys& gameSys() { return gameState().gameSys(); }
inline ServerApi& serverApi() { return AppContext::get().serverApi(); }

inline Json& USER_DATA() { return gameState().USER_DATA(); }
inline Json& GUIDE_DATA() { return gameState().GUIDE_DATA(); }
inline Json& STAGEDATA() { return gameState().STAGEDATA(); }
inline Json& DESKICO() { return gameState().DESKICO(); }
inline Json& TEAMREMING() { return gameState().TEAMREMING(); }
inline Json& TEAMEQUIPEXT() { return gameState().TEAMEQUIPEXT(); }
inline Json& PUSH_DATA() { return gameState().PUSH_DATA(); }
inline Json& LEVEL_UP() { return gameState().LEVEL_UP(); }
inline Json& MSG_NEW_POSITION() { return gameState().MSG_NEW_POSITION(); }
inline Json& NEED_UPDATE_STAGE() { return gameState().NEED_UPDATE_STAGE(); }
inline bool& ALERT_SHOW() { return gameState().ALERT_SHOW(); }
inline bool& APPSTORE_CHECK() { return gameState().APPSTORE_CHECK(); }
inline bool& MUST_GUIDE_STATE() { return gameState().MUST_GUIDE_STATE(); }
inline bool& BOXDISABLE() { return gameState().BOXDISABLE(); }
inline std::string& OpenUdid() { return gameState().OpenUdid(); }

inline void resetUserData() { gameState().resetUserData(); }

// A subsystem's module state (see ModuleStates.h); reach it at each use, keep no reference.
template <class State>
[[nodiscard]] State& moduleState()
{
    return gameState().modules().get<State>();
}

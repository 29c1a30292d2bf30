/*
 * Divides a duration by the fight speed: at speed 2, 0.2 seconds becomes 0.1.
 */
#include "app/battle/Time.h"

#include "app/core/state/AppGlobals.h"

float Time(float t)
{
    GameSys& sys = gameSys();
    if (sys.fightSpeed == 0)
        sys.fightSpeed = 1;
    return t / static_cast<float>(sys.fightSpeed);
}

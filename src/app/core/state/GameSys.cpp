#include "app/core/state/GameSys.h"

#include "platform/store/KvStore.h"

namespace {

// Music and sound are off only when the store says 2; any other value, or none, is on.
bool switchOn(const platform::KvStore& store, const char* key)
{
    return store.getInteger(key, 0) != 2;
}

}  // namespace

void GameSys::load(const platform::KvStore& store)
{
    *this = GameSys{};
    Music_ON = switchOn(store, "music_on");
    Sound_ON = switchOn(store, "sound_on");
    wordBossPush_on = store.getBool("wordBossPush_on", true);
    examPush_on = store.getBool("examPush_on", true);
}

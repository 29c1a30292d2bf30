/*
 * Turns the server's notification list into a device schedule whenever the engine reports the
 * background event. getInstance ties the one instance to the running engine, whose background
 * event then calls setPush; that marks a copy of PUSH_DATA and passes it on as JSON text. dealloc
 * undoes the tie, and the next getInstance makes it again.
 */
#include "app/core/channel/PushManager.h"

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "engine/core/Runtime.h"
#include "engine/events/NamedEventListener.h"
#include "platform/log/Log.h"
#include "platform/native/NotificationService.h"

namespace {

constexpr int kWorldBossPush = 1;
constexpr int kExamPush = 2;

// Overwrites an `open` value already there: with the exam switch off, type 2 gets 0, while type 3
// gets 1 whatever the switches say.
void mark(Json& entry, bool wordBossOn, bool examOn)
{
    if (!entry.is_object())
        return;
    bool open = true;
    switch (readInt(entry, "type")) {
    case kWorldBossPush: open = wordBossOn; break;
    case kExamPush: open = examOn; break;
    default: break;
    }
    entry["open"] = open ? 1 : 0;
}

}  // namespace

void PushManager::listen()
{
    auto* runtime = engine::Runtime::instance();
    // With no engine yet nothing is stored, so a later getInstance tries again; a known engine is
    // skipped so that its listeners are not added twice.
    if (!runtime || runtime == m_runtime)
        return;
    m_runtime = runtime;
    constexpr int kPriority = 1;
    auto& events = runtime->getEventDispatcher();
    m_foreground = events.addCustomEventListener(
        engine::Runtime::kForegroundEvent,
        [](const engine::NamedEvent&) { platform::cclog("PushManager: applicationWillEnterForeground"); }, kPriority);
    m_background = events.addCustomEventListener(
        engine::Runtime::kBackgroundEvent, [this](const engine::NamedEvent&) { setPush(); }, kPriority);
}

PushManager& PushManager::getInstance()
{
    static PushManager instance;
    instance.listen();
    return instance;
}

void PushManager::dealloc()
{
    // Only the dispatcher that took the listeners is asked to drop them; under another engine just
    // the pointers are cleared.
    if (auto* runtime = engine::Runtime::instance(); runtime && runtime == m_runtime) {
        runtime->getEventDispatcher().removeEventListener(m_foreground);
        runtime->getEventDispatcher().removeEventListener(m_background);
    }
    m_runtime = nullptr;
    m_foreground.reset();
    m_background.reset();
}

Json PushManager::markedEntries(const Json& pushData, bool wordBossOn, bool examOn)
{
    // A null or scalar list becomes an empty array.
    Json entries = (pushData.is_array() || pushData.is_object()) ? pushData : Json::array();
    for (auto& entry : entries)
        mark(entry, wordBossOn, examOn);
    return entries;
}

void PushManager::setPush()
{
    const GameSys& sys = gameSys();
    const Json entries = markedEntries(PUSH_DATA(), sys.wordBossPush_on, sys.examPush_on);
    // Broken UTF-8 is replaced, where the default dump would throw.
    AppContext::get().notifications().schedule(entries.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void PushManager::cancelPush()
{
    AppContext::get().notifications().cancelAll();
}

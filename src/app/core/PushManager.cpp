/*
 * Hands the push entries to the notification service when the application goes to the background.
 * getInstance attaches the listeners through listen, the background event runs setPush, and that
 * marks a copy of PUSH_DATA by the player's two switches before scheduling it as text.
 */
#include "app/core/PushManager.h"

#include "app/core/AppGlobals.h"
#include "app/core/JsonRead.h"
#include "engine/core/Director.h"
#include "engine/events/EventListenerCustom.h"
#include "platform/log/Log.h"
#include "platform/native/NotificationService.h"

namespace {

constexpr int kWorldBossPush = 1;
constexpr int kExamPush = 2;

void mark(Json& entry, bool wordBossOn, bool examOn)
{
    if (!entry.is_object())
        return;
    // Only the two types above depend on a switch: type 1 with the first switch off gets open 0,
    // while type 3 gets 1 whatever the switches say.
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
    auto* director = engine::Director::instance();
    // getInstance comes here on each call, so the comparison prevents a second registration with
    // the same director.
    if (!director || director == m_director)
        return;
    m_director = director;
    constexpr int kPriority = 1;
    auto& events = director->getEventDispatcher();
    m_foreground = events.addCustomEventListener(
        engine::Director::kEventWillEnterForeground,
        [](const engine::EventCustom&) { platform::cclog("PushManager: applicationWillEnterForeground"); }, kPriority);
    m_background = events.addCustomEventListener(
        engine::Director::kEventDidEnterBackground, [this](const engine::EventCustom&) { setPush(); }, kPriority);
}

PushManager& PushManager::getInstance()
{
    static PushManager instance;
    instance.listen();
    return instance;
}

void PushManager::dealloc()
{
    // The listeners are removed only from the director they were added to. Clearing m_director
    // lets the next getInstance attach them again.
    if (auto* director = engine::Director::instance(); director && director == m_director) {
        director->getEventDispatcher().removeEventListener(m_foreground);
        director->getEventDispatcher().removeEventListener(m_background);
    }
    m_director = nullptr;
    m_foreground.reset();
    m_background.reset();
}

Json PushManager::markedEntries(const Json& pushData, bool wordBossOn, bool examOn)
{
    // An object's values are marked like an array's elements; other input gives an empty array.
    Json entries = (pushData.is_array() || pushData.is_object()) ? pushData : Json::array();
    for (auto& entry : entries)
        mark(entry, wordBossOn, examOn);
    return entries;
}

void PushManager::setPush()
{
    const GameSys& sys = gameSys();
    const Json entries = markedEntries(PUSH_DATA(), sys.wordBossPush_on, sys.examPush_on);
    // The replace handler substitutes invalid UTF-8, where the default one would throw.
    AppContext::get().notifications().schedule(entries.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void PushManager::cancelPush()
{
    AppContext::get().notifications().cancelAll();
}

/*
 * Funnels fight events into one static listener: note builds an event and passes it to record,
 * which stamps the time and calls the listener before returning.
 */
#include "app/battle/FightEventLog.h"

#include "engine/core/Runtime.h"
#include "quillkit/display/DisplaySound.h"

FightEventLog::Listener FightEventLog::s_listener;

void FightEventLog::setListener(Listener listener)
{
    // Replaces the previous listener; an empty one turns recording off.
    s_listener = std::move(listener);
}

void FightEventLog::record(FightEvent event)
{
    if (!s_listener)
        return;
    // Without a runtime the event still goes out with the time it carried, 0 from note.
    if (const auto* runtime = engine::Runtime::instance())
        event.time = runtime->getGameTime();
    s_listener(event);
}

void FightEventLog::note(FightEvent::Kind kind, std::string who, std::string text, std::string detail,
                         std::string targets, int value)
{
    if (!s_listener)
        return;
    FightEvent event;
    event.kind = kind;
    event.who = std::move(who);
    event.text = std::move(text);
    event.detail = std::move(detail);
    event.targets = std::move(targets);
    event.value = value;
    record(std::move(event));
}

std::optional<int> FightEventLog::playSound(std::string_view path, bool loop)
{
    // Spares building the path string when nobody listens; the sound is requested either way.
    if (s_listener)
        note(FightEvent::Kind::Sound, {}, std::string(path));
    return display::Sound(path, loop);
}

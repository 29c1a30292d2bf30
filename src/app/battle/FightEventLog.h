#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What a fight shows, as events with their game time, for whoever listens (the
// tests read it). With no listener, recording is one null check.
struct FightEvent {
    enum class Kind {
        ListConsumed,   // who: combatant, text: the call that consumed it
        PairShown,      // who, text: key, detail: value
        Number,         // who, text: label text, detail: font
        Skip,           // who, text: the log line
        Hit,            // who, value: nohurt
        StatusOn,       // who, text: key
        StatusOff,      // who, text: key
        Death,          // who
        Sound,          // text: path
        SkillStarted,   // who: actor, text: skill id, detail: class, targets: slot ids
        SkillDone,      // who: actor, text: skill id, detail: class
        SceneShake,     // text: the first point, "x,y"
        Beat,           // who: target of a target-shake beat
    };
    Kind kind = Kind::Skip;
    double time = 0;
    std::string who;
    std::string text;
    std::string detail;
    std::string targets;
    int value = 0;
};

class FightEventLog {
public:
    using Listener = std::function<void(const FightEvent&)>;

    static void setListener(Listener listener);
    [[nodiscard]] static bool listening() { return static_cast<bool>(s_listener); }
    // Stamps the event with the runtime's game time and hands it on; nothing without a listener.
    static void record(FightEvent event);
    static void note(FightEvent::Kind kind, std::string who, std::string text = {}, std::string detail = {},
                     std::string targets = {}, int value = 0);

    // Plays a sound effect of the fight (display::Sound) and logs it.
    static std::optional<int> playSound(std::string_view path, bool loop = false);

private:
    static Listener s_listener;
};

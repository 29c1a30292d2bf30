#pragma once
#include <istream>
#include <string>
#include <vector>

#include "engine/events/KeyCode.h"
#include "engine/math/Vec2.h"

namespace engine {

class Runtime;

// A script of timed input, one JSON object a line, each with "t" in game seconds
// from the start, and one of:
//   "tap": [x, y]                          design units
//   "tapText": "..."                        the centre of the topmost visible node showing it
//   "drag": [x1, y1, x2, y2, seconds]
//   "key": "back"                          also "left", "right", "home", "end", "backspace", "delete"
//   "type": "..."                          text typed into the focused field
// The events are queued into the runtime's input as a person's would be.
class InputScript {
public:
    // False with `error` naming the first line that does not parse.
    bool load(const std::string& path, std::string& error);
    bool parse(std::istream& in, std::string& error);

    // Queues what is due by `gameTime`. False with `error` when a tapText finds nothing.
    bool feed(Runtime& runtime, double gameTime, std::string& error);
    [[nodiscard]] bool finished() const { return m_next >= m_events.size() && !m_dragging; }
    [[nodiscard]] size_t size() const { return m_events.size(); }

private:
    enum class Kind { Tap, TapText, Drag, Key, Type };
    struct Event {
        int line = 0;
        double t = 0;
        Kind kind = Kind::Tap;
        Vec2 from, to;
        double seconds = 0;
        KeyCode key = KeyCode::Back;
        std::string text;
    };

    static bool parseLine(const std::string& line, int number, Event& event, std::string& error);
    void continueDrag(Runtime& runtime, double gameTime);

    std::vector<Event> m_events;
    size_t m_next = 0;
    bool m_dragging = false;
    Event m_drag;
};

} // namespace engine

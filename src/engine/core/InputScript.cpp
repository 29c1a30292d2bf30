/*
 * Reads a whole script into a list of events sorted by time, then plays it into the runtime's
 * input queues as game time passes. load and parse replace the list and rewind; feed is called
 * once a frame with the current game time and queues whatever has come due. m_next marks the first
 * event not yet played. A drag is the one event that lasts over several calls, so a copy of it is
 * held in m_drag until its end is queued.
 */
#include "engine/core/InputScript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/core/NodeQuery.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {
// Game time is a sum of frame steps and may fall a hair short of a round figure; this keeps an
// event from slipping to the next frame.
constexpr double kTimeEpsilon = 1e-6;

struct KeyName {
    const char* name;
    KeyCode key;
};
constexpr std::array kKeyNames{
    KeyName{"back", KeyCode::Back},           KeyName{"left", KeyCode::Left},
    KeyName{"right", KeyCode::Right},         KeyName{"home", KeyCode::Home},
    KeyName{"end", KeyCode::End},             KeyName{"backspace", KeyCode::Backspace},
    KeyName{"delete", KeyCode::Delete},
};

bool numbers(const nlohmann::json& value, size_t count, std::vector<double>& out)
{
    // The count must match exactly. After a false return, out may hold only some of the values.
    if (!value.is_array() || value.size() != count)
        return false;
    out.clear();
    for (const auto& v : value) {
        if (!v.is_number() || !std::isfinite(v.get<double>()))
            return false;
        out.push_back(v.get<double>());
    }
    return true;
}
} // namespace

bool InputScript::load(const std::string& path, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the input script " + path;
        return false;
    }
    return parse(in, error);
}

bool InputScript::parse(std::istream& in, std::string& error)
{
    // Resets the playing state as well, so the same object can be given another script.
    m_events.clear();
    m_next = 0;
    m_dragging = false;
    std::string line;
    // Blank lines are counted too, so the number in an error matches the line in the file.
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;                             // blank lines are allowed
        Event event;
        if (!parseLine(line, number, event, error))
            return false;
        m_events.push_back(std::move(event));
    }
    // Lines may be in any order of time. A stable sort keeps those with the same t as written, so
    // a tap followed by typing at t 2 stays in that order.
    std::stable_sort(m_events.begin(), m_events.end(), [](const Event& a, const Event& b) { return a.t < b.t; });
    return true;
}

bool InputScript::parseLine(const std::string& line, int number, Event& event, std::string& error)
{
    const auto fail = [&](const std::string& why) {
        error = "input line " + std::to_string(number) + ": " + why;
        return false;
    };
    // With false as the third argument a syntax error gives a discarded value instead of an
    // exception.
    const auto j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return fail("not a JSON object");
    event.line = number;
    // contains() comes first because operator[] on a const json object requires the key to exist.
    if (!j.contains("t") || !j["t"].is_number() || !std::isfinite(j["t"].get<double>()) || j["t"].get<double>() < 0)
        return fail("\"t\" must be a number of seconds, 0 or more");
    event.t = j["t"].get<double>();

    // Counts the event keys found on the line: {"t": 1, "tap": [5, 5], "key": "back"} gives 2 and
    // is refused, as is a line with none.
    int kinds = 0;
    std::vector<double> n;
    if (j.contains("tap")) {
        ++kinds;
        if (!numbers(j["tap"], 2, n))
            return fail("\"tap\" must be [x, y]");
        event.kind = Kind::Tap;
        event.from = event.to = Vec2(static_cast<float>(n[0]), static_cast<float>(n[1]));
    }
    if (j.contains("tapText")) {
        ++kinds;
        if (!j["tapText"].is_string())
            return fail("\"tapText\" must be a string");
        event.kind = Kind::TapText;
        event.text = j["tapText"].get<std::string>();
    }
    if (j.contains("drag")) {
        ++kinds;
        if (!numbers(j["drag"], 5, n) || n[4] < 0)
            return fail("\"drag\" must be [x1, y1, x2, y2, seconds]");
        event.kind = Kind::Drag;
        event.from = Vec2(static_cast<float>(n[0]), static_cast<float>(n[1]));
        event.to = Vec2(static_cast<float>(n[2]), static_cast<float>(n[3]));
        event.seconds = n[4];
    }
    if (j.contains("key")) {
        ++kinds;
        const auto named = std::find_if(kKeyNames.begin(), kKeyNames.end(), [&](const KeyName& k) {
            // is_string() is tested first since get<std::string>() throws on other types; a number
            // here falls through to the error below.
            return j["key"].is_string() && j["key"].get<std::string>() == k.name;
        });
        if (named == kKeyNames.end())
            return fail("\"key\" must be one of \"back\", \"left\", \"right\", \"home\", \"end\", "
                        "\"backspace\", \"delete\"");
        event.kind = Kind::Key;
        event.key = named->key;
    }
    if (j.contains("type")) {
        ++kinds;
        if (!j["type"].is_string())
            return fail("\"type\" must be a string");
        event.kind = Kind::Type;
        event.text = j["type"].get<std::string>();
    }
    if (kinds != 1)
        return fail("needs exactly one of tap, tapText, drag, key, type");
    return true;
}

void InputScript::continueDrag(Runtime& runtime, double gameTime)
{
    // A 2 s drag begun at t 1 has progress 0.25 at game time 1.5. A zero length counts as
    // finished, which also avoids dividing by zero.
    const double progress = m_drag.seconds > 0 ? (gameTime - m_drag.t) / m_drag.seconds : 1.0;
    if (progress + kTimeEpsilon < 1) {
        // An event may start up to kTimeEpsilon early, which makes progress slightly negative.
        const auto f = static_cast<float>(std::max(0.0, progress));
        runtime.queueTouch(TouchPhase::Moved, m_drag.from + (m_drag.to - m_drag.from) * f);
        return;
    }
    // The last move lands exactly on the end point whatever the frame times were, and the touch is
    // released there.
    runtime.queueTouch(TouchPhase::Moved, m_drag.to);
    runtime.queueTouch(TouchPhase::Ended, m_drag.to);
    m_dragging = false;
}

bool InputScript::feed(Runtime& runtime, double gameTime, std::string& error)
{
    if (m_dragging)
        continueDrag(runtime, gameTime);
    while (m_next < m_events.size() && m_events[m_next].t <= gameTime + kTimeEpsilon) {
        // Stepped past before it is handled, so an event that fails is not tried again.
        const Event& e = m_events[m_next++];
        if (m_dragging)                           // a new event ends the drag in progress
            continueDrag(runtime, m_drag.t + m_drag.seconds);
        switch (e.kind) {
        case Kind::Tap:
            runtime.queueTouch(TouchPhase::Began, e.from);
            runtime.queueTouch(TouchPhase::Ended, e.from);
            break;
        case Kind::TapText: {
            Scene* scene = runtime.getRunningScene();
            // The text is looked up when the event comes due, not at load, so it finds what the
            // scene shows at that moment.
            Node* target = scene ? NodeQuery::topmostVisibleWithText(*scene, e.text) : nullptr;
            if (!target) {
                error = "input line " + std::to_string(e.line) + ": no visible node shows \"" + e.text + "\"";
                return false;
            }
            const Rect box = target->getWorldBoundingBox();
            const Vec2 centre{box.midX(), box.midY()};
            runtime.queueTouch(TouchPhase::Began, centre);
            runtime.queueTouch(TouchPhase::Ended, centre);
            break;
        }
        case Kind::Drag:
            runtime.queueTouch(TouchPhase::Began, e.from);
            m_drag = e;
            m_dragging = true;
            // With no length to wait for, the move and the release follow in this same call.
            if (e.seconds <= 0)
                continueDrag(runtime, gameTime);
            break;
        case Kind::Key:
            runtime.queueKey(e.key, true);
            runtime.queueKey(e.key, false);
            break;
        case Kind::Type:
            runtime.queueText(e.text);
            break;
        }
    }
    return true;
}

} // namespace engine

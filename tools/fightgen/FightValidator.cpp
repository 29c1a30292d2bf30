/*
 * Replays a fight record on a table of combatant states and collects one line of text per broken
 * rule. The teams fill the table, the process steps change it through one shared helper, and the
 * outcome is then compared with the result, so the three parts must run in that order. A broken
 * rule does not stop the replay, but a JSON exception does.
 */
#include "FightValidator.h"

#include "SlotGeometry.h"

#include <algorithm>
#include <map>
#include <set>

namespace fightgen {

namespace {

// Value 1 turns a status on and 0 turns it off; other values change nothing.
const std::set<std::string> kStatusKeys{"poison", "fire",  "freeze",    "thunder", "sleep",
                                        "invincible", "block", "dizzy", "confusion", "control"};
const std::set<std::string> kDamageKeys{"sub", "sub2", "sub_poison", "sub_fire"};

// rage holds the last value given, not a sum, and alive never returns to true once cleared.
struct State {
    bool alive = true;
    int rage = 0;
    std::set<std::string> statuses;
};

// Gives empty text where get would throw on a value that is not a string, so a bad id ends up as a
// broken rule.
std::string text(const Json& value)
{
    return value.is_string() ? value.get<std::string>() : std::string();
}

bool has(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// A value of the wrong type, such as a round given as text, throws in checkRules; the lines
// gathered until then are replaced by this single one.
std::vector<std::string> FightValidator::check(const Json& fight) const
{
    try {
        return checkRules(fight);
    } catch (const Json::exception& error) {
        return {std::string("fight: not of the realistic shape: ") + error.what()};
    }
}

std::vector<std::string> FightValidator::checkRules(const Json& fight) const
{
    std::vector<std::string> broken;
    auto fail = [&](const std::string& where, const std::string& rule) { broken.push_back(where + ": " + rule); };
    if (!fight.is_object())
        return {"fight: not an object"};

    std::map<std::string, State> states;
    for (const char* team : {"team_l", "team_r"}) {
        for (const Json& hero : fight.value(team, Json::array())) {
            const std::string no = text(hero.value("no", Json()));
            const auto slot = SlotGeometry::of(no);
            if (!slot || slot->left != (std::string(team) == "team_l"))
                fail(team, "slot id \"" + no + "\" is not one of its side");
            // emplace keeps the first entry, so a repeated id does not overwrite the first hero's
            // rage.
            if (!states.emplace(no, State{true, hero.value("rage", 0), {}}).second)
                fail(team, "slot " + no + " is taken twice");
        }
    }

    // An effect list on a combatant: damage comes with blood, death exactly at 0, statuses paired.
    auto apply = [&](const std::string& where, const std::string& no, const Json& ef) {
        const auto found = states.find(no);
        if (found == states.end()) {
            fail(where, "effects on " + no + ", who is not on the field");
            return;
        }
        State& state = found->second;
        if (!state.alive)
            fail(where, "effects on " + no + " after its death");
        bool damage = false, death = false;
        std::optional<int> blood;
        for (const Json& pair : ef) {
            if (!pair.is_array() || pair.size() != 2) {
                fail(where, "a pair that is not [key, value]");
                continue;
            }
            const std::string key = text(pair.at(0));
            const Json& value = pair.at(1);
            damage = damage || kDamageKeys.count(key) > 0;
            // The two status conditions do the insert and erase themselves and are true only when
            // that changed nothing. A first ["poison", 1] is thus stored without entering a
            // branch, and a second one is reported.
            if (key == "blood")
                blood = value.get<int>();
            else if (key == "death")
                death = true;
            else if (key == "rage")
                state.rage = value.get<int>();
            else if (kStatusKeys.count(key) && value == 1 && !state.statuses.insert(key).second)
                fail(where, key + " set on " + no + " while it is on");
            else if (kStatusKeys.count(key) && value == 0 && state.statuses.erase(key) == 0)
                fail(where, key + " ended on " + no + " while it is off");
        }
        if (damage && !blood)
            fail(where, "damage on " + no + " without its blood");
        // Judged after the whole list is read, so the order of its pairs does not matter. Blood 0
        // without death fails, and so does death with blood 5 or with no blood.
        if (death != (blood && *blood == 0))
            fail(where, "death of " + no + " is not at blood 0");
        // A status ended in this same list is already erased here, so a combatant may lose it and
        // die in one step.
        if (death) {
            if (!state.statuses.empty())
                fail(where, no + " dies with a status still on");
            state.alive = false;
        }
    };
    auto alive = [&](const std::string& no) {
        const auto found = states.find(no);
        return found != states.end() && found->second.alive;
    };

    const int roundMax = fight.value("info", Json::object()).value("round_max", 1);
    int round = 0;
    const Json& process = fight.value("process", Json::array());
    for (std::size_t i = 0; i < process.size(); ++i) {
        const Json& step = process[i];
        const std::string where = "process[" + std::to_string(i) + "]";
        const int kind = step.value("t", 1);
        if (kind == 1) {
            const int next = step.value("round", 0);
            if (next != round + 1 || next > roundMax)
                fail(where, "round " + std::to_string(next) + " does not follow " + std::to_string(round) +
                                " up to " + std::to_string(roundMax));
            // Taken over even after a mismatch, so one gap gives one line: markers 1, 3, 4 report
            // only the 3.
            round = next;
        } else if (kind == 2) {
            const Json& actor = step.value("do", Json::object());
            const std::string no = text(actor.value("no", Json()));
            if (!alive(no))
                fail(where, "the actor " + no + " is not a live combatant");
            const Json& tag = step.value("tag", Json::array());
            if (tag.empty())
                fail(where, "an action without a target");
            const int skill = actor.value("atk", 0);
            const auto from = SlotGeometry::of(no);
            for (const Json& target : tag) {
                const std::string hit = text(target.value("no", Json()));
                const auto slot = SlotGeometry::of(hit);
                if (hit == no || !alive(hit) || !slot || (from && slot->left == from->left))
                    fail(where, "target " + hit + " is not a live opponent");
                // Rows equal slot numbers, so a row ram from l3 may hit r3 but not r4.
                if (from && slot && has(m_options.rowRams, skill) && slot->row() != from->row())
                    fail(where, "ram " + std::to_string(skill) + " hits " + hit + " off its row");
                // The first target sets the column, not the actor: r2 and r4 go together (both 0),
                // r1 and r2 do not (1 and 0).
                if (from && slot && has(m_options.columnRams, skill) && slot->column() != SlotGeometry::of(text(tag[0].value("no", Json())))->column())
                    fail(where, "ram " + std::to_string(skill) + " hits " + hit + " off its column");
            }
            // Effects wait until every target has been checked, so each is judged by its state
            // before the action; the actor's own effects come last.
            for (const Json& target : tag)
                apply(where, text(target.value("no", Json())), target.value("ef", Json::array()));
            apply(where, no, actor.value("ef", Json::array()));
        } else if (kind == 3) {
            apply(where, text(step.value("no", Json())), step.value("ef", Json::array()));
        } else if (kind == 4) {
            // No actor or side is checked for this kind; apply still reports targets that are
            // unknown or dead.
            for (const Json& target : step.value("tag", Json::array()))
                apply(where, text(target.value("no", Json())), target.value("ef", Json::array()));
        }
    }

    for (const auto& [no, state] : states)
        if (!state.statuses.empty())
            fail("end", no + " keeps a status on");
    const Json& result = fight.value("result", Json::object());
    // The comparisons below index result["team"], which on a const object requires the key to
    // exist.
    if (!result.contains("team")) {
        fail("result", "no team");
        return broken;
    }
    std::set<std::string> standing;
    for (const char* team : {"team_l", "team_r"})
        for (const Json& hero : result["team"].value(team, Json::array())) {
            const std::string no = text(hero.value("no", Json()));
            standing.insert(no);
            // The lookup with states[no] is reached only for a live, known id, so it cannot add an
            // entry to the table.
            if (!alive(no))
                fail("result.team", no + " stands but is dead or unknown");
            else if (hero.value("rage", 0) != states[no].rage)
                fail("result.team", no + " has rage " + std::to_string(hero.value("rage", 0)) + ", not " +
                                        std::to_string(states[no].rage));
        }
    // The reverse check: the loop above cannot notice a survivor that the result leaves out.
    for (const auto& [no, state] : states)
        if (state.alive && !standing.count(no))
            fail("result.team", no + " is alive but missing");
    if (result.value("round", 0) != round)
        fail("result.round", "is not the last round " + std::to_string(round));
    return broken;
}

}  // namespace fightgen

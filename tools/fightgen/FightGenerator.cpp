/*
 * Generates fights as JSON: playable ones by simulating the rounds, and malformed ones by altering
 * a playable one. realistic and showcase line up the fighters, then change those Fighter values
 * while writing the process steps, and close with the result. With each step they push one entry
 * to effects, so effects[i] belongs to process[i]. robustness runs realistic once and edits copies
 * of its fight. The random draws share m_random, so adding, removing or reordering a draw changes
 * what a given seed produces from there on.
 */
#include "FightGenerator.h"

#include "SlotGeometry.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

namespace fightgen {

namespace {

constexpr std::array kStatuses{"poison", "fire", "freeze", "sleep", "dizzy"};
constexpr std::array kNames{"青锋", "赤焰", "苍狼", "白露", "玄武", "朱雀", "流云", "寒星"};

// The running state of one fighter. record stays as it was made at line-up, while hp, rage, alive
// and statuses move with the fight; hp starts at 100 and is not part of record.
struct Fighter {
    std::string no;
    SlotGeometry slot;
    Json record;
    int hp = 100;
    int rage = 0;
    bool alive = true;
    std::set<std::string> statuses;
};

// Numbers count from 1: slotName(true, 3) gives "l3".
std::string slotName(bool left, int number)
{
    return std::string(left ? "l" : "r") + std::to_string(number);
}

// Both teams on their slots, the left first, each fighter's record made by `hero`.
template <class MakeHero>
std::vector<Fighter> lineUp(int teamSize, Json& fight, MakeHero&& hero)
{
    std::vector<Fighter> fighters;
    // The left team takes indices 0 to teamSize - 1 and the right team follows. realistic and
    // showcase compute indices from this layout when they choose who acts.
    for (const bool left : {true, false})
        for (int n = 1; n <= teamSize; ++n) {
            Fighter f;
            f.no = slotName(left, n);
            // The dereference needs a name that SlotGeometry knows; the callers keep teamSize
            // within 1 to 8.
            f.slot = *SlotGeometry::of(f.no);
            // The index runs on across both teams, so with eight a side r1 gets index 8.
            f.record = hero(f.no, static_cast<int>(fighters.size()));
            // Taken from the record instead of drawn again, so that the simulation starts from the
            // rage the JSON shows.
            f.rage = f.record["rage"].template get<int>();
            fighters.push_back(std::move(f));
        }
    fight["team_l"] = Json::array();
    fight["team_r"] = Json::array();
    for (const Fighter& f : fighters)
        fight[f.slot.left ? "team_l" : "team_r"].push_back(f.record);
    return fighters;
}

// The result: the fighters left standing, with their rage, after the last round.
Json result(const std::vector<Fighter>& fighters, int lastRound)
{
    Json lineup = {{"team_l", Json::array()}, {"team_r", Json::array()}};
    for (const Fighter& f : fighters)
        if (f.alive) {
            // Works on a copy and updates rage alone; the other fields are those of the line-up.
            Json record = f.record;
            record["rage"] = f.rage;
            lineup[f.slot.left ? "team_l" : "team_r"].push_back(record);
        }
    return {{"team", lineup}, {"round", lastRound}};
}

}  // namespace

// m_random is seeded from the member, as the parameter has been moved from by then. This relies on
// m_options being declared before m_random, since members are initialised in declaration order.
FightGenerator::FightGenerator(FightOptions options) : m_options(std::move(options)), m_random(m_options.seed)
{
    m_options.teamSize = std::clamp(m_options.teamSize, 1, 8);
    m_options.roundMax = std::max(1, m_options.roundMax);
    // The lists are indexed with pick(0, size - 1), which for an empty list would ask for the
    // range 0 to -1. rowRams and columnRams may stay empty because realistic tests them before
    // drawing from them.
    if (m_options.skills.empty())
        m_options.skills = {1};
    if (m_options.icons.empty())
        m_options.icons = {0};
}

// Both ends are included and low must not exceed high. pick(0, 3) == 0 is therefore true one time
// in four.
int FightGenerator::pick(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

Json FightGenerator::hero(const std::string& no, int index)
{
    const int icon = m_options.icons[static_cast<std::size_t>(pick(0, static_cast<int>(m_options.icons.size()) - 1))];
    // Names repeat after eight, so l1 and r1 share one when teams have eight. The attack takes the
    // name three places on: index 6 uses entry 9 % 8 = 1. The draws in this braced list run from
    // top to bottom, so moving a field that calls pick changes the output for a seed.
    return {{"no", no},
            {"name", kNames[static_cast<std::size_t>(index) % kNames.size()]},
            {"level", pick(1, 120)},
            {"ico", icon},
            {"star", pick(0, 5)},
            {"sort", pick(1, 4)},
            {"super", pick(0, 3) == 0 ? 1 : 0},
            {"rage", pick(0, 3)},
            {"skill", Json::array()},
            {"attack_name", std::string(kNames[static_cast<std::size_t>(index + 3) % kNames.size()]) + "斩"},
            {"attack_sort", pick(1, 4)}};
}

// Simulates rounds until one side has fallen or roundMax is reached. Fighters, turn order and
// targets are drawn, and each outcome is written down as it is applied.
GeneratedFight FightGenerator::realistic()
{
    GeneratedFight generated;
    Json& fight = generated.fight;
    // Used both for info's "first" and for the turn order below, which keeps the two in agreement.
    const bool leftFirst = pick(0, 1) == 0;
    fight["info"] = {{"name_l", "我方"},   {"name_r", "敌方"},     {"round_max", m_options.roundMax},
                     {"first", leftFirst ? "l" : "r"}, {"bg", 1}, {"boss", pick(0, 1)},
                     {"stage", 1},         {"stage_id", pick(100, 999)}, {"skip_show", 1},
                     {"skip_enable", 1},   {"skip_num", pick(0, 9)}, {"speed_show", 1},
                     {"speed_limit", 3}};

    std::vector<Fighter> fighters =
        lineUp(m_options.teamSize, fight, [this](const std::string& no, int index) { return hero(no, index); });

    fight["start"] = Json::array();
    for (Fighter& f : fighters)
        if (pick(0, 3) == 0) {
            // The team records were copied in lineUp, so they still show the rage from before this
            // rise. The effect carries the new total, not the increase: 1 becomes ["rage", 2]. A
            // fighter already at 3 gets an entry that repeats 3.
            f.rage = std::min(f.rage + 1, 3);
            // The explicit Json::array calls matter: a plain braced list of pairs that start with
            // a string would become a JSON object.
            fight["start"].push_back({{"no", f.no}, {"ef", Json::array({Json::array({"rage", f.rage})})}});
        }

    auto sideAlive = [&](bool left) {
        return std::any_of(fighters.begin(), fighters.end(), [&](const Fighter& f) { return f.alive && f.slot.left == left; });
    };
    // The pointers lead into fighters, which must not grow or be reordered while a round runs.
    auto aliveOpponents = [&](const Fighter& actor, auto&& keep) {
        std::vector<Fighter*> found;
        for (Fighter& f : fighters)
            if (f.alive && f.slot.left != actor.slot.left && keep(f))
                found.push_back(&f);
        return found;
    };

    Json& process = fight["process"] = Json::array();
    int lastRound = 0;
    for (int round = 1; round <= m_options.roundMax && sideAlive(true) && sideAlive(false); ++round) {
        lastRound = round;
        process.push_back({{"t", 1}, {"round", round}});
        // A round marker changes no fighter, but its empty entry keeps effects in step with
        // process.
        generated.effects.push_back(Json::array());
        // The sides alternate slot by slot. With three a side and the right first, the indices are
        // 3, 0, 4, 1, 5, 2, that is r1, l1, r2, l2, r3, l3.
        std::vector<Fighter*> order;
        for (int n = 0; n < m_options.teamSize; ++n)
            for (const bool left : {leftFirst, !leftFirst})
                order.push_back(&fighters[static_cast<std::size_t>((left ? 0 : m_options.teamSize) + n)]);
        for (Fighter* actor : order) {
            // The order is fixed at the start of the round, so a fighter in it may have fallen
            // before its turn comes.
            if (!actor->alive)
                continue;
            // Once the other side is down the remaining turns are dropped, but the statuses of the
            // survivors are still ended below.
            if (!sideAlive(!actor->slot.left))
                break;
            int skill = m_options.skills[static_cast<std::size_t>(pick(0, static_cast<int>(m_options.skills.size()) - 1))];
            std::vector<Fighter*> targets;
            // With both ram lists filled, a row ram is tried in 1 of 5 turns and a column ram in 1
            // of 5 of the rest, 4 in 25 overall. The skill is swapped only when the chosen line
            // holds a living opponent; otherwise targets stays empty and the ordinary skill goes
            // on to the general choice.
            if (pick(0, 4) == 0 && !m_options.rowRams.empty()) {
                targets = aliveOpponents(*actor, [&](const Fighter& f) { return f.slot.row() == actor->slot.row(); });
                if (!targets.empty())
                    skill = m_options.rowRams[static_cast<std::size_t>(pick(0, static_cast<int>(m_options.rowRams.size()) - 1))];
            } else if (pick(0, 4) == 0 && !m_options.columnRams.empty()) {
                const int column = pick(0, 1);
                targets = aliveOpponents(*actor, [&](const Fighter& f) { return f.slot.column() == column; });
                if (!targets.empty())
                    skill = m_options.columnRams[static_cast<std::size_t>(pick(0, static_cast<int>(m_options.columnRams.size()) - 1))];
            }
            if (targets.empty()) {
                auto all = aliveOpponents(*actor, [](const Fighter&) { return true; });
                std::shuffle(all.begin(), all.end(), m_random);
                // At least one opponent lives at this point, so the list keeps one to three
                // targets. With two alive and 3 drawn, both are hit.
                all.resize(std::min<std::size_t>(all.size(), static_cast<std::size_t>(pick(1, 3))));
                targets = all;
            }
            // Read before the rage changes: a fighter with 3 makes the named attack and falls to
            // 0, one with 2 acts normally and rises to 3.
            const bool named = actor->rage >= 3;
            // tag lists the targets for the step itself; applied repeats them for effects and
            // gains the actor's own change at the end.
            Json tag = Json::array();
            Json applied = Json::array();
            for (Fighter* target : targets) {
                const int damage = pick(8, 45);
                // Hp runs on a scale of 100 and stops at 0, while the loss written to the JSON is
                // multiplied by 37: a damage of 20 gives ["sub", -740] and takes blood from 100 to
                // 80.
                target->hp = std::max(0, target->hp - damage);
                Json ef = Json::array();
                // A fighter that falls has its statuses ended first, ahead of the loss, blood and
                // death entries. They are cleared from the set afterwards, so the end of the round
                // does not end them again.
                if (target->hp == 0)
                    for (const std::string& status : target->statuses)
                        ef.push_back({status, 0});
                ef.push_back({pick(0, 5) == 0 ? "sub2" : "sub", -damage * 37});
                ef.push_back({"blood", target->hp});
                if (target->hp == 0) {
                    ef.push_back({"death", 1});
                    target->alive = false;
                    target->statuses.clear();
                } else if (pick(0, 4) == 0) {
                    const std::string status = kStatuses[static_cast<std::size_t>(pick(0, kStatuses.size() - 1))];
                    // insert reports false for a status the fighter already has, so a status is
                    // announced once and ended once.
                    if (target->statuses.insert(status).second)
                        ef.push_back({status, 1});
                }
                tag.push_back({{"no", target->no}, {"ef", ef}});
                applied.push_back({{"no", target->no}, {"ef", ef}});
            }
            actor->rage = named ? 0 : actor->rage + 1;
            Json own = Json::array({Json::array({"rage", actor->rage})});
            Json act = {{"no", actor->no}, {"atk", skill}, {"ef", own}};
            if (named)
                act["atk_s"] = 1;
            process.push_back({{"t", 2}, {"do", act}, {"tag", tag}});
            applied.push_back({{"no", actor->no}, {"ef", own}});
            generated.effects.push_back(applied);
        }
        // Statuses run out at the end of the round.
        Json tag = Json::array();
        for (Fighter& f : fighters) {
            if (!f.alive || f.statuses.empty())
                continue;
            Json ef = Json::array();
            for (const std::string& status : f.statuses)
                ef.push_back({status, 0});
            f.statuses.clear();
            tag.push_back({{"no", f.no}, {"ef", ef}});
        }
        // One fighter with statuses gives a step of type 3 with its fields directly in it, several
        // give one step of type 4 with a list, and none gives no step. effects gets an entry in
        // the first two cases only, which keeps the indices paired.
        if (tag.size() == 1) {
            process.push_back({{"t", 3}, {"no", tag[0]["no"]}, {"ef", tag[0]["ef"]}});
            generated.effects.push_back(tag);
        } else if (!tag.empty()) {
            process.push_back({{"t", 4}, {"tag", tag}});
            generated.effects.push_back(tag);
        }
    }

    fight["result"] = result(fighters, lastRound);
    return generated;
}

// Returns named cases built from a single realistic fight, so within one call they differ by their
// edits and not by the draws. The two cases at the top replace the fight outright.
std::vector<GeneratedFight> FightGenerator::robustness()
{
    const GeneratedFight base = realistic();
    const Json& good = base.fight;
    std::vector<GeneratedFight> cases;
    // effects is left as an empty array, so the pairing with process does not hold for these
    // cases.
    auto add = [&](std::string name, Json fight) { cases.push_back({std::move(name), std::move(fight), Json::array()}); };
    // Copies the good fight before each change, which keeps one case's edits out of the next.
    auto with = [&](auto&& change) {
        Json fight = good;
        change(fight);
        return fight;
    };
    auto action = [](Json actor, Json tag) { return Json{{"t", 2}, {"do", std::move(actor)}, {"tag", std::move(tag)}}; };
    // A well-formed effect list, so that the cases using it are odd only in their ids, targets or
    // order.
    const Json hit = Json::array({Json::array({"sub", -10}), Json::array({"blood", 90})});

    add("not_an_object", Json::array({1, 2}));
    add("empty", Json::object());
    add("info_a_list", with([](Json& f) { f["info"] = Json::array({1}); }));
    add("process_an_object", with([](Json& f) { f["process"] = {{"t", 1}}; }));
    add("teams_not_lists", with([](Json& f) {
        f["team_l"] = "x";
        f["team_r"] = 5;
    }));
    add("entries_not_objects", with([](Json& f) {
        // Four entries that are not objects come before one valid round marker, so a reader has to
        // get past them to reach it.
        f["process"] = Json::array({1, "x", nullptr, Json::array(), {{"t", 1}, {"round", 1}}});
        f["team_l"].push_back(7);
        f["start"] = Json::array({"l1", {{"no", "l1"}, {"ef", "x"}}});
    }));
    add("fields_of_wrong_types", with([&](Json& f) {
        // The keys stay familiar and only the types of their values change, down to "t" as text
        // and as a boolean.
        f["team_l"][0]["no"] = 5;
        f["team_l"][0]["level"] = "high";
        f["team_l"][0]["star"] = Json::object();
        f["team_l"][0]["scale"] = "big";
        f["team_l"][0]["skill"] = "none";
        f["info"]["round_max"] = Json::array();
        f["info"]["name_l"] = Json::object();
        f["process"] = Json::array({{{"t", "2"}, {"do", Json::array()}, {"tag", "r1"}},
                                    {{"t", 3}, {"no", 5}, {"ef", "x"}},
                                    {{"t", true}},
                                    {{"t", 1}, {"round", "two"}}});
        f["result"]["team"] = "all";
        f["result"]["round"] = Json::object();
    }));
    add("bad_effect_pairs", with([&](Json& f) {
        // One step whose list mixes entries that are no pair, keys that are not text, a key
        // without a value, an unknown key and a number given as text.
        f["process"] = Json::array({{{"t", 3},
                                     {"no", "l1"},
                                     {"ef", Json::array({1, Json::array(), Json::array({nullptr, 1}), Json::array({"sub"}),
                                                         Json::array({1}), Json::array({"poison", 3}),
                                                         Json::array({"no_such_key", 1}), Json::array({"sub", "-5"}),
                                                         Json::array({Json::object(), 1})})}}});
    }));
    add("empty_target_lists", with([&](Json& f) {
        f["process"] = Json::array({action({{"no", "l1"}, {"atk", 1}}, Json::array()),
                                    {{"t", 4}, {"tag", Json::array()}},
                                    action({{"no", "l1"}, {"atk", 21}}, Json::array())});
    }));
    add("unknown_ids", with([&](Json& f) {
        // lineUp produces l1 to l8 and r1 to r8 at most, so r9, l0, x1 and zz fall outside it. r9
        // is also put on the team list, which makes it a listed fighter without a usual slot.
        f["process"] = Json::array({action({{"no", "r9"}, {"atk", 9999}}, Json::array({{{"no", "x1"}, {"ef", hit}}})),
                                    {{"t", 3}, {"no", "zz"}, {"ef", hit}},
                                    {{"t", 4}, {"tag", Json::array({{{"no", "l0"}, {"ef", hit}}})}}});
        f["team_r"].push_back({{"no", "r9"}, {"name", "outside"}});
        f["team_r"].push_back({{"name", "no slot"}});
    }));
    add("duplicate_slots", with([&](Json& f) { f["team_l"].push_back(f["team_l"][0]); }));
    add("actor_in_its_own_tag", with([&](Json& f) {
        // l1 is there in any line-up, l2 only when teamSize is at least 2.
        f["process"] = Json::array({action({{"no", "l1"}, {"atk", 2}}, Json::array({{{"no", "l1"}, {"ef", hit}}})),
                                    action({{"no", "l2"}, {"atk", 21}}, Json::array({{{"no", "l2"}, {"ef", hit}}}))});
    }));
    add("named_twice_in_one_tag", with([&](Json& f) {
        // Both entries carry the same blood value of 90, so the second hit changes nothing in it.
        f["process"] = Json::array(
            {action({{"no", "l1"}, {"atk", 2}}, Json::array({{{"no", "r1"}, {"ef", hit}}, {{"no", "r1"}, {"ef", hit}}}))});
    }));
    add("many_round_markers", with([](Json& f) {
        Json steps = Json::array();
        for (int round = 1; round <= 10000; ++round)
            steps.push_back({{"t", 1}, {"round", round}});
        f["process"] = std::move(steps);
    }));
    add("step_kinds", with([&](Json& f) {
        // Types 1 to 4 appear without their other fields, next to a step with no type and the
        // types 5, 0 and -1. The last marker is complete.
        f["process"] = Json::array({Json::object(), {{"t", 1}}, {{"t", 5}}, {{"t", 0}}, {{"t", -1}}, {{"t", 2}},
                                    {{"t", 3}}, {{"t", 4}}, {{"t", 1}, {"round", 2}}});
    }));
    add("action_on_an_empty_field", with([&](Json& f) {
        // process and start are kept, so their steps name fighters that are on neither team.
        f["team_l"] = Json::array();
        f["team_r"] = Json::array();
    }));
    add("no_result", with([](Json& f) { f.erase("result"); }));
    add("result_without_team", with([](Json& f) { f["result"] = {{"round", 3}}; }));
    add("hostile_numbers", with([](Json& f) {
        Json& h = f["team_l"][0];
        // The values sit at or beyond integer limits: the largest and smallest 32-bit numbers, the
        // largest signed 64-bit number as text, and a text of twenty nines that exceeds 64 bits.
        h["star"] = 2147483647;
        h["level"] = 1e12;
        h["rage"] = -2147483648LL;
        h["scale"] = 1e300;
        h["skin"] = "99999999999999999999";
        f["info"]["bg"] = -3;
        f["info"]["speed_limit"] = 0;
        f["info"]["round_max"] = 0;
        f["info"]["stage_id"] = "9223372036854775807";
    }));
    add("paths_in_numbers", with([](Json& f) {
        f["info"]["bg"] = "../../etc/passwd";
        f["team_l"][0]["ico"] = "../x";
        // This one begins with a digit, so reading just the leading number would yield 1.
        f["team_l"][0]["skin"] = "1/../../2";
    }));
    add("revolt_values", with([&](Json& f) {
        // The key is present each time but holds 0, an empty text, false or null, whereas showcase
        // writes 1 for an actor that is turned.
        f["process"] = Json::array({action({{"no", "l1"}, {"revolt", 0}}, Json::array({{{"no", "r1"}}})),
                                    action({{"no", "l1"}, {"revolt", ""}}, Json::array({{{"no", "r1"}}})),
                                    action({{"no", "l1"}, {"revolt", false}}, Json::array({{{"no", "r1"}}})),
                                    action({{"no", "l1"}, {"revolt", nullptr}}, Json::array({{{"no", "r1"}}}))});
    }));
    add("status_values_out_of_range", with([&](Json& f) {
        // realistic writes 0 or 1 for a status, at most 100 for blood and at most 3 for rage; most
        // of these go past that. The first pair ends poison without a step here that began it.
        f["process"] = Json::array({{{"t", 3},
                                     {"no", "r1"},
                                     {"ef", Json::array({Json::array({"poison", 0}), Json::array({"poison", 3}),
                                                         Json::array({"buff_atk", 7}), Json::array({"blood", 400}),
                                                         Json::array({"rage", 1000000})})}}});
    }));
    return cases;
}

// Plays each configured skill once in list order, then the emptyTargets ids with no target. No
// fighter falls, so the actor can be computed from the step number alone.
GeneratedFight FightGenerator::showcase()
{
    // Fixed at eight a side, whatever teamSize says, because target counts go up to 8.
    constexpr int kTeam = 8;
    constexpr int kRevoltEvery = 13;            // every 13th step's actor is turned against its own side
    GeneratedFight generated;
    Json& fight = generated.fight;
    fight["info"] = {{"name_l", "我方"},   {"name_r", "敌方"},   {"first", "l"},      {"bg", 1},
                     {"boss", 0},          {"stage", 1},         {"stage_id", 101},   {"skip_show", 1},
                     {"skip_enable", 1},   {"skip_num", 9},      {"speed_show", 1},   {"speed_limit", 3}};
    std::vector<Fighter> fighters =
        lineUp(kTeam, fight, [this](const std::string& no, int index) { return hero(no, index); });
    fight["start"] = Json::array();

    // Each id once, then the ids that also play without a target.
    std::vector<std::pair<int, int>> steps;   // id, target count
    // Target counts cycle from 0 to 8 along the list: the first skill gets none, the ninth gets
    // eight and the tenth none again.
    for (std::size_t i = 0; i < m_options.skills.size(); ++i)
        steps.emplace_back(m_options.skills[i], static_cast<int>(i % 9));
    for (const int id : m_options.emptyTargets)
        steps.emplace_back(id, 0);

    Json& process = fight["process"] = Json::array();
    int round = 0;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // A round is every fighter acting once, the sides in turn.
        if (i % (2 * kTeam) == 0) {
            process.push_back({{"t", 1}, {"round", ++round}});
            generated.effects.push_back(Json::array());
        }
        const std::size_t turn = i % (2 * kTeam);
        // Even turns take the left team and odd turns the right: turn 0 is index 0 (l1), turn 1
        // index 8 (r1), turn 2 index 1 (l2) and turn 15 index 15 (r8).
        Fighter& actor = fighters[(turn % 2) * kTeam + turn / 2];
        // True for i = 12, 25, 38 and so on. As 13 and 16 share no factor, the turned actor moves
        // around: l7 at step 12, r5 at step 25.
        const bool revolt = i % kRevoltEvery == kRevoltEvery - 1;
        std::vector<Fighter*> pool;
        // A turned actor aims at its own side without itself, which leaves seven candidates, so a
        // count of 8 hits seven.
        for (Fighter& f : fighters)
            if (&f != &actor && (revolt ? f.slot.left == actor.slot.left : f.slot.left != actor.slot.left))
                pool.push_back(&f);
        std::shuffle(pool.begin(), pool.end(), m_random);
        pool.resize(std::min<std::size_t>(pool.size(), static_cast<std::size_t>(steps[i].second)));
        Json tag = Json::array();
        Json applied = Json::array();
        for (Fighter* target : pool) {
            const int damage = pick(1, 3);
            // The floor of 1 keeps the target standing. At 1 the step still shows a loss, but
            // blood repeats 1.
            target->hp = std::max(1, target->hp - damage);
            const Json ef = Json::array({Json::array({"sub", -damage * 37}), Json::array({"blood", target->hp})});
            tag.push_back({{"no", target->no}, {"ef", ef}});
            applied.push_back({{"no", target->no}, {"ef", ef}});
        }
        const bool named = actor.rage >= 3;
        actor.rage = named ? 0 : actor.rage + 1;
        const Json own = Json::array({Json::array({"rage", actor.rage})});
        Json act = {{"no", actor.no}, {"atk", steps[i].first}, {"ef", own}};
        if (named)
            act["atk_s"] = 1;
        if (revolt)
            act["revolt"] = 1;
        process.push_back({{"t", 2}, {"do", act}, {"tag", tag}});
        applied.push_back({{"no", actor.no}, {"ef", own}});
        generated.effects.push_back(applied);
    }
    // The number of rounds is known only now, so info gets round_max last. Twenty steps open
    // rounds at i = 0 and i = 16, giving 2.
    fight["info"]["round_max"] = std::max(1, round);

    fight["result"] = result(fighters, std::max(1, round));
    // No one falls, so the rounds run out with both sides standing: the challenger has not won.
    fight["result"]["win"] = 0;
    fight["result"]["title"] = "Time ran out with both sides standing. Strengthen your team and try again.";
    fight["result"]["button"] = Json::array(
        {{{"title", Json::array({{{"type", 0}, {"content", "Strengthen the team"}}})}, {"action", 2}, {"url", 30}},
         {{"title", Json::array({{{"type", 0}, {"content", "Back"}}})}}});
    return generated;
}

}  // namespace fightgen

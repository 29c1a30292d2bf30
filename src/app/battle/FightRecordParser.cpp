/*
 * Turns the reply's JSON into plain structs in one pass from the top down. parse hands each part
 * to its own method, and these fetch fields through a few small readers that settle what a missing
 * or wrong value becomes. A path such as process[3].do travels down with the values only so that a
 * logged line can name the field. The one state kept between calls is the list of logged lines,
 * which grows with each problem and is not cleared by a new parse.
 */
#include "app/battle/FightRecordParser.h"

#include "data/JsonRead.h"
#include "platform/log/Log.h"

#include <algorithm>


namespace {

const Json& emptyObject()
{
    static const Json value = Json::object();
    return value;
}

const Json& emptyList()
{
    static const Json value = Json::array();
    return value;
}

// An empty path marks the top of the fight: key info gives "info" there, while path info with key
// bg gives "info.bg".
std::string join(const std::string& path, std::string_view key)
{
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

std::string indexed(const std::string& path, std::size_t index)
{
    return path + "[" + std::to_string(index) + "]";
}

}  // namespace

void FightRecordParser::note(const std::string& path, std::string_view problem)
{
    std::string line = "fight record: " + path + " " + std::string(problem);
    // The line is passed as an argument and not as the format, so a percent sign in it is printed
    // as it is. It must be printed before the move below empties it.
    platform::cclog("%s", line.c_str());
    m_lines.push_back(std::move(line));
}

std::optional<std::int64_t> FightRecordParser::number(const Json& record, std::string_view key,
                                                      const std::string& path)
{
    const Json& value = field(record, key);
    if (isAbsent(value))
        return std::nullopt;
    const auto number = asInt64(value);
    if (!number)
        note(join(path, key), "is not a number; its default is used");
    return number;
}

std::optional<int> FightRecordParser::smallNumber(const Json& record, std::string_view key, const std::string& path)
{
    // Called for its checks and its log line only; the value is read again below, where it is
    // fitted to an int.
    if (!number(record, key, path))
        return std::nullopt;
    return toInt(field(record, key));   // clamped to the range of an int
}

int FightRecordParser::number(const Json& record, std::string_view key, const std::string& path, int fallback)
{
    return smallNumber(record, key, path).value_or(fallback);
}

std::string FightRecordParser::text(const Json& record, std::string_view key, const std::string& path)
{
    const Json& value = field(record, key);
    if (isAbsent(value))
        return {};
    auto text = asText(value);
    if (!text) {
        note(join(path, key), "is not text; \"\" is used");
        return {};
    }
    return std::move(*text);
}

// Numbers are not turned into ids here: "3" is returned as it stands, while a bare 3 is logged and
// names nobody. What an empty result means is up to the caller: a target is dropped, a hero is
// kept.
std::optional<std::string> FightRecordParser::slotId(const Json& record, std::string_view key,
                                                     const std::string& path)
{
    const Json& value = field(record, key);
    if (isAbsent(value))
        return std::nullopt;
    if (!value.is_string()) {
        note(join(path, key), "is not a slot id (text); it names no combatant");
        return std::nullopt;
    }
    return value.get<std::string>();
}

// The result refers into the record or to the shared empty object, so it is valid only as long as
// the reply's JSON is. Callers can read fields from it without a check of their own.
const Json& FightRecordParser::object(const Json& record, std::string_view key, const std::string& path)
{
    const Json& value = field(record, key);
    if (isAbsent(value))
        return emptyObject();
    if (!value.is_object()) {
        note(join(path, key), "is not an object; an empty one is used");
        return emptyObject();
    }
    return value;
}

const Json& FightRecordParser::list(const Json& record, std::string_view key, const std::string& path)
{
    const Json& value = field(record, key);
    if (isAbsent(value))
        return emptyList();
    if (!value.is_array()) {
        note(join(path, key), "is not a list; an empty one is used");
        return emptyList();
    }
    return value;
}

// The pointers lead into the reply's own list and are not copies; they must not be kept beyond the
// parse.
std::vector<const Json*> FightRecordParser::objects(const Json& record, std::string_view key,
                                                    const std::string& path)
{
    const Json& entries = list(record, key, path);
    std::vector<const Json*> found;
    found.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].is_object())
            found.push_back(&entries[i]);
        else
            note(indexed(join(path, key), i), "is not an object; it is skipped");
    }
    return found;
}

FightRecord FightRecordParser::parse(const Json& fight)
{
    FightRecord record;
    // An absent fight is let through without a line; only a value of another kind is logged and
    // ends the parse with a default record.
    if (!isAbsent(fight) && !fight.is_object()) {
        note("fight", "is not an object; an empty fight is used");
        return record;
    }
    record.info = parseInfo(object(fight, "info", {}));
    record.team_l = parseTeam(fight, "team_l", {});
    record.team_r = parseTeam(fight, "team_r", {});
    // With false, the start entries' hurt is not read and keeps its default.
    record.start = parseTargets(fight, "start", {}, false);
    const auto steps = objects(fight, "process", {});
    record.process.reserve(steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i)
        record.process.push_back(parseStep(*steps[i], indexed("process", i)));
    record.result = parseResult(object(fight, "result", {}));
    return record;
}

FightInfo FightRecordParser::parseInfo(const Json& info)
{
    const std::string path = "info";
    FightInfo parsed;
    parsed.name_l = text(info, "name_l", path);
    parsed.name_r = text(info, "name_r", path);
    // The field's initial value doubles as the fallback, so the defaults are set in FightInfo
    // alone: without round_max it stays 1.
    parsed.round_max = number(info, "round_max", path, parsed.round_max);
    // The kind is tested first because get_ref throws on a value that is not a string. No line is
    // logged for other values; they mean the right side.
    parsed.firstLeft = field(info, "first").is_string() && field(info, "first").get_ref<const std::string&>() == "l";
    parsed.bg = number(info, "bg", path, parsed.bg);
    // The reader has already replaced missing and wrong values by 1, so this catches only real
    // negative numbers: -2 becomes 1, while 0 is kept.
    if (parsed.bg < 0) {
        note("info.bg", "is not a picture number (a whole number 0 or above); 1 is used");
        parsed.bg = 1;
    }
    parsed.boss = number(info, "boss", path, parsed.boss);
    parsed.hidden_l = number(info, "hidden_l", path, 0) == 1;
    parsed.hidden_r = number(info, "hidden_r", path, 0) == 1;
    // Both stay empty when absent, which keeps "not given" apart from 0. stage_id keeps all 64
    // bits: 5000000000 survives there, but would not fit in stage.
    parsed.stage = smallNumber(info, "stage", path);
    parsed.stage_id = number(info, "stage_id", path);
    parsed.skip_show = number(info, "skip_show", path, parsed.skip_show);
    parsed.skip_enable = number(info, "skip_enable", path, parsed.skip_enable);
    parsed.skip_num = number(info, "skip_num", path, parsed.skip_num);
    parsed.skip_info = text(info, "skip_info", path);
    parsed.speed_show = number(info, "speed_show", path, parsed.speed_show);
    parsed.speed_limit = number(info, "speed_limit", path, parsed.speed_limit);
    parsed.speed_info = text(info, "speed_info", path);
    return parsed;
}

std::vector<HeroRecord> FightRecordParser::parseTeam(const Json& record, std::string_view key,
                                                     const std::string& path)
{
    const auto entries = objects(record, key, path);
    std::vector<HeroRecord> team;
    team.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        team.push_back(parseHero(*entries[i], indexed(join(path, key), i)));
    return team;
}

HeroRecord FightRecordParser::parseHero(const Json& record, const std::string& path)
{
    HeroRecord hero;
    hero.no = slotId(record, "no", path);
    hero.name = text(record, "name", path);
    hero.level = number(record, "level", path, hero.level);
    hero.ico = number(record, "ico", path, hero.ico);
    hero.skin = number(record, "skin", path, hero.skin);
    hero.star = number(record, "star", path, hero.star);
    hero.sort = number(record, "sort", path, hero.sort);
    hero.super = number(record, "super", path, hero.super);
    hero.rage = number(record, "rage", path, hero.rage);
    hero.fx = number(record, "fx", path, hero.fx);
    const Json& scale = field(record, "scale");
    if (!isAbsent(scale)) {
        if (const auto value = asNumber(scale))
            hero.scale = *value;
        else
            note(join(path, "scale"), "is not a number; its default is used");
    }
    // Only the list itself is checked; its entries are taken over as they come.
    hero.skill = list(record, "skill", path);
    hero.attack_name = text(record, "attack_name", path);
    hero.attack_sort = number(record, "attack_sort", path, hero.attack_sort);
    // Three states: true or a number other than 0 hides the bar, false or 0 does not, and an
    // absent field leaves the option empty, so that jumpFight uses the side's hidden_l or
    // hidden_r.
    const Json& hidden = field(record, "blood_hidden");
    if (hidden.is_boolean())
        hero.blood_hidden = hidden.get<bool>();
    else if (const auto value = asInt64(hidden))
        hero.blood_hidden = *value != 0;
    else if (!isAbsent(hidden))
        note(join(path, "blood_hidden"), "is not a flag; the bar is shown");
    return hero;
}

// Malformed entries are kept with a problem mark instead of being logged and dropped, so the list
// has as many pairs as the reply. For example, 7 is marked NotAList, [null, 5] NoKey and ["a",
// null] NoValue.
EffectList FightRecordParser::parseEffects(const Json& record, const std::string& path)
{
    const Json& pairs = list(record, "ef", path);
    EffectList effects;
    effects.reserve(pairs.size());
    for (const Json& entry : pairs) {
        EffectPair pair;
        if (!entry.is_array()) {
            pair.problem = EffectPair::Problem::NotAList;
        } else {
            const Json& key = element(entry, 0);
            pair.value = element(entry, 1);
            // The key is tested first, so a pair that lacks both is marked NoKey.
            if (isAbsent(key))
                pair.problem = EffectPair::Problem::NoKey;
            else if (isAbsent(pair.value))
                pair.problem = EffectPair::Problem::NoValue;
            pair.key = isAbsent(key) ? std::string() : asText(key).value_or(key.dump());
        }
        effects.push_back(std::move(pair));
    }
    return effects;
}

FightStep FightRecordParser::parseStep(const Json& step, const std::string& path)
{
    FightStep parsed;
    // A step without t counts as a round step. If it has no round either, playback changes no
    // label and goes straight on to the next step.
    parsed.t = number(step, "t", path, FightStep::kRound);
    switch (parsed.t) {
    case FightStep::kRound:
        parsed.round = smallNumber(step, "round", path);
        break;
    case FightStep::kAction:
        // A missing do is read as an empty object and leaves the actor without an id; playback
        // then picks the first combatant in drawing order.
        parsed.actor = parseActor(object(step, "do", path), join(path, "do"));
        parsed.tag = parseTargets(step, "tag", path, true);
        break;
    case FightStep::kEffectsOnOne:
        parsed.no = slotId(step, "no", path);
        parsed.ef = parseEffects(step, path);
        break;
    case FightStep::kEffectsOnSeveral:
        parsed.tag = parseTargets(step, "tag", path, false);
        break;
    default:
        break;   // skipped when played
    }
    return parsed;
}

FightActor FightRecordParser::parseActor(const Json& actor, const std::string& path)
{
    FightActor parsed;
    parsed.no = slotId(actor, "no", path);
    parsed.atk = number(actor, "atk", path, parsed.atk);
    parsed.atk_s = number(actor, "atk_s", path, parsed.atk_s);
    parsed.ef = parseEffects(actor, path);
    parsed.revolt = isSet(actor, "revolt");
    return parsed;
}

std::vector<FightTarget> FightRecordParser::parseTargets(const Json& record, std::string_view key,
                                                         const std::string& path, bool withHurt)
{
    const auto entries = objects(record, key, path);
    std::vector<FightTarget> targets;
    targets.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string entryPath = indexed(join(path, key), i);
        // A wrong kind of id has been logged by slotId; a missing one is dropped without a line.
        auto no = slotId(*entries[i], "no", entryPath);
        if (!no)
            continue;   // an entry without a combatant plays nothing
        FightTarget target;
        target.no = std::move(*no);
        target.ef = parseEffects(*entries[i], entryPath);
        if (withHurt)
            target.hurt = number(*entries[i], "hurt", entryPath, 0);
        targets.push_back(std::move(target));
    }
    return targets;
}

FightResult FightRecordParser::parseResult(const Json& result)
{
    const std::string path = "result";
    FightResult parsed;
    const Json& team = field(result, "team");
    // An object gives a line-up even when it is empty, and a jump then clears the field and places
    // nobody. Without team the option stays empty and the combatants remain as they are.
    if (team.is_object()) {
        FightLineup lineup;
        lineup.team_l = parseTeam(team, "team_l", "result.team");
        lineup.team_r = parseTeam(team, "team_r", "result.team");
        parsed.team = std::move(lineup);
    } else if (!isAbsent(team)) {
        note("result.team", "is not an object; the field stays as it is after a skip");
    }
    parsed.round = smallNumber(result, "round", path);
    parsed.win = number(result, "win", path, 0) == 1;
    parsed.title = text(result, "title", path);
    parsed.star = number(result, "star", path, 0);
    // Presence counts, not the value: a t_star of 0 sets the flag too.
    parsed.t_star = !isAbsent(field(result, "t_star"));
    parsed.star_anim = number(result, "star_anim", path, 0);
    // Each end is limited by itself, so 130 becomes 100 and -5 becomes 0; exp_end may still be
    // below exp_begin.
    parsed.exp_begin = std::clamp(number(result, "exp_begin", path, 0), 0, 100);
    parsed.exp_end = std::clamp(number(result, "exp_end", path, 0), 0, 100);
    parsed.level = text(result, "level", path);
    // The entries are copied, so the result does not depend on the reply's JSON after the parse.
    for (const Json* entry : objects(result, "money", path))
        parsed.money.push_back(*entry);
    const Json& award = field(result, "award");
    // A true or false is neither text nor a number, so it is logged and award stays null.
    if (award.is_string() || award.is_number())
        parsed.award = award;
    else if (!isAbsent(award))
        note("result.award", "is neither text nor a number; there is nothing to claim");
    for (const Json* entry : objects(result, "button", path))
        parsed.button.push_back(*entry);
    return parsed;
}

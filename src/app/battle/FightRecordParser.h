#pragma once

#include "app/battle/EffectPair.h"
#include "app/battle/FightRecord.h"
#include "data/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reads a reply's `fight` into a FightRecord, once, when the fight arrives.
// Nothing throws: a missing field takes its default; a field of the wrong kind
// takes its default and logs one line that names it; a list that is not a list
// is empty and an entry that is not an object is skipped (logged too). Numbers
// may arrive as text. Slot ids must be text.
class FightRecordParser {
public:
    [[nodiscard]] FightRecord parse(const Json& fight);
    // The lines logged so far, also written to the console.
    [[nodiscard]] const std::vector<std::string>& lines() const { return m_lines; }

    [[nodiscard]] HeroRecord parseHero(const Json& record, const std::string& path);
    [[nodiscard]] EffectList parseEffects(const Json& record, const std::string& path);

private:
    void note(const std::string& path, std::string_view problem);

    [[nodiscard]] FightInfo parseInfo(const Json& info);
    [[nodiscard]] std::vector<HeroRecord> parseTeam(const Json& record, std::string_view key, const std::string& path);
    [[nodiscard]] FightStep parseStep(const Json& step, const std::string& path);
    [[nodiscard]] FightActor parseActor(const Json& actor, const std::string& path);
    [[nodiscard]] std::vector<FightTarget> parseTargets(const Json& record, std::string_view key,
                                                        const std::string& path, bool withHurt);
    [[nodiscard]] FightResult parseResult(const Json& result);

    // Field readers: absent (or null) gives the fallback quietly, a wrong kind logs.
    [[nodiscard]] std::optional<std::int64_t> number(const Json& record, std::string_view key, const std::string& path);
    [[nodiscard]] std::optional<int> smallNumber(const Json& record, std::string_view key, const std::string& path);
    [[nodiscard]] int number(const Json& record, std::string_view key, const std::string& path, int fallback);
    [[nodiscard]] std::string text(const Json& record, std::string_view key, const std::string& path);
    [[nodiscard]] std::optional<std::string> slotId(const Json& record, std::string_view key, const std::string& path);
    [[nodiscard]] const Json& object(const Json& record, std::string_view key, const std::string& path);
    [[nodiscard]] const Json& list(const Json& record, std::string_view key, const std::string& path);
    // The entries of a list that are objects; the others are logged and left out.
    [[nodiscard]] std::vector<const Json*> objects(const Json& record, std::string_view key, const std::string& path);

    std::vector<std::string> m_lines;
};

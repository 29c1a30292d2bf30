// A fight record as it arrives: decoded, then read into its typed form, which
// must never throw, whatever the record holds.
#include "app/battle/FightRecordParser.h"
#include "data/JsonRead.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto fight = decodeJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!fight)
        return 0;
    FightRecordParser parser;
    const FightRecord record = parser.parse(*fight);
    for (const FightStep& step : record.process)
        for (const FightTarget& target : step.tag)
            for (const EffectPair& pair : target.ef)
                (void)pair.skipLine();
    return 0;
}

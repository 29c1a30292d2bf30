/*
 * Ties the name of each hand-written skill class to a function that makes it on a given layer, so
 * a caller can create a skill from a string and hold it as a SkillModel. To add a class, include
 * its header and add a row; without a row it cannot be made through this table.
 */
#include "app/skills/scripts/ScriptTable.h"

#include "app/skills/scripts/AbyssSkill.h"
#include "app/skills/scripts/AddBloodSkill.h"
#include "app/skills/scripts/AgateSkill.h"
#include "app/skills/scripts/AmberSkill.h"
#include "app/skills/scripts/BasicSkill.h"
#include "app/skills/scripts/BerylSkill.h"
#include "app/skills/scripts/CitrineSkill.h"
#include "app/skills/scripts/DeathSkill.h"
#include "app/skills/scripts/EmeraldSkill.h"
#include "app/skills/scripts/GarnetSkill.h"
#include "app/skills/scripts/JadeSkill.h"
#include "app/skills/scripts/JasperSkill.h"
#include "app/skills/scripts/JetSkill.h"
#include "app/skills/scripts/MagicBlackKill.h"
#include "app/skills/scripts/MagicKill.h"
#include "app/skills/scripts/MalachiteSkill.h"
#include "app/skills/scripts/ObsidianSkill.h"
#include "app/skills/scripts/OpalSkill.h"
#include "app/skills/scripts/PearlSkill.h"
#include "app/skills/scripts/PeridotSkill.h"
#include "app/skills/scripts/QuartzSkill.h"
#include "app/skills/scripts/RingBladeSkill.h"
#include "app/skills/scripts/RubySkill.h"
#include "app/skills/scripts/SapphireSkill.h"
#include "app/skills/scripts/SlumberSkill.h"
#include "app/skills/scripts/SpinelSkill.h"
#include "app/skills/scripts/SunstoneSkill.h"
#include "app/skills/scripts/TidalSkill.h"
#include "app/skills/scripts/TopazSkill.h"
#include "app/skills/scripts/TravelCastDragonSkill.h"
#include "app/skills/scripts/TravelCastLineSkill.h"
#include "app/skills/scripts/TravelCastSkill.h"
#include "app/skills/scripts/ZirconSkill.h"

#include <array>

namespace {

// Gives every class a maker with the same signature, so one function pointer type in ScriptRow
// fits them all. Skill must derive publicly from SkillModel and have a constructor that takes the
// layer, as the skills that inherit the base constructors do. Each call makes a new object, owned
// by the returned pointer.
template <class Skill>
std::shared_ptr<SkillModel> make(const std::shared_ptr<engine::Node>& layer)
{
    return std::make_shared<Skill>(layer);
}

}  // namespace

std::span<const ScriptRow> scriptTable()
{
    // Static storage keeps the rows alive for the whole program, so the span may be kept by the
    // caller; a plain local array would be gone on return. The array deduces its own size, so a
    // new row needs no count. Each string should equal the class's className(), which some skills
    // also use to find their CastRow. The two Magic rows stand after ZirconSkill, so the table is
    // not sorted and a binary search by name would fail.
    static constexpr std::array table{
        ScriptRow{"AbyssSkill", make<AbyssSkill>},
        ScriptRow{"AddBloodSkill", make<AddBloodSkill>},
        ScriptRow{"AgateSkill", make<AgateSkill>},
        ScriptRow{"AmberSkill", make<AmberSkill>},
        ScriptRow{"BasicSkill", make<BasicSkill>},
        ScriptRow{"BerylSkill", make<BerylSkill>},
        ScriptRow{"CitrineSkill", make<CitrineSkill>},
        ScriptRow{"DeathSkill", make<DeathSkill>},
        ScriptRow{"EmeraldSkill", make<EmeraldSkill>},
        ScriptRow{"GarnetSkill", make<GarnetSkill>},
        ScriptRow{"JadeSkill", make<JadeSkill>},
        ScriptRow{"JasperSkill", make<JasperSkill>},
        ScriptRow{"JetSkill", make<JetSkill>},
        ScriptRow{"MalachiteSkill", make<MalachiteSkill>},
        ScriptRow{"ObsidianSkill", make<ObsidianSkill>},
        ScriptRow{"OpalSkill", make<OpalSkill>},
        ScriptRow{"PearlSkill", make<PearlSkill>},
        ScriptRow{"PeridotSkill", make<PeridotSkill>},
        ScriptRow{"QuartzSkill", make<QuartzSkill>},
        ScriptRow{"RingBladeSkill", make<RingBladeSkill>},
        ScriptRow{"RubySkill", make<RubySkill>},
        ScriptRow{"SapphireSkill", make<SapphireSkill>},
        ScriptRow{"SlumberSkill", make<SlumberSkill>},
        ScriptRow{"SpinelSkill", make<SpinelSkill>},
        ScriptRow{"SunstoneSkill", make<SunstoneSkill>},
        ScriptRow{"TidalSkill", make<TidalSkill>},
        ScriptRow{"TopazSkill", make<TopazSkill>},
        ScriptRow{"TravelCastDragonSkill", make<TravelCastDragonSkill>},
        ScriptRow{"TravelCastLineSkill", make<TravelCastLineSkill>},
        ScriptRow{"TravelCastSkill", make<TravelCastSkill>},
        ScriptRow{"ZirconSkill", make<ZirconSkill>},
        ScriptRow{"MagicBlackKill", make<MagicBlackKill>},
        ScriptRow{"MagicKill", make<MagicKill>},
    };
    return table;
}

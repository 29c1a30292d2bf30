/*
 * Maps skill ids to class names and class names to factories, and makes the skill that a cast
 * plays. The constructor fills the factory map from the script table and the family tables; create
 * by id then goes from the id through kTable to a name and from the name to a factory. Both steps
 * can miss, and both then end at kFallback. Ids and factories are kept apart, so a name may be
 * listed without a factory, and a factory may exist without an id.
 */
#include "app/skills/SkillRegistry.h"

#include "app/battle/SimpleSkill.h"
#include "app/skills/CastFrame.h"
#include "app/skills/families/BarrageTable.h"
#include "app/skills/families/BurstTable.h"
#include "app/skills/families/CarnelianTable.h"
#include "app/skills/families/DashTable.h"
#include "app/skills/families/FamilyMember.h"
#include "app/skills/families/ProjectileTable.h"
#include "app/skills/families/RainTable.h"
#include "app/skills/families/RamTable.h"
#include "app/skills/families/StrikeTable.h"
#include "app/skills/scripts/ScriptTable.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <array>

namespace {

// One id and the class it plays. Several ids may share a class, but an id should stand once, as
// the lookup stops at the first match.
struct Entry {
    int id;
    const char* name;
};

// 90 ids for 68 classes, ordered by each class's lowest id.
constexpr std::array<Entry, 90> kTable{{
    {1, "BasicSkill"},
    {2, "FireballSkill"}, {1030, "FireballSkill"}, {2100, "FireballSkill"}, {2110, "FireballSkill"},
    {2120, "FireballSkill"}, {10010, "FireballSkill"},
    {3, "AddBloodSkill"}, {1080, "AddBloodSkill"},
    {4, "GhostMistGreenSkill"},
    {7, "LightSkill"}, {1150, "LightSkill"}, {2060, "LightSkill"},
    {8, "MagicKill"}, {1060, "MagicKill"},
    {11, "ElecticalDragonDrillSkill"},
    {12, "ElecticalDragonDrillOnVerticalSkill"},
    {21, "CometCollisionSkill"},
    {22, "CometCollisionOnVerticalSkill"},
    {31, "CometCollisionBlueSkill"}, {2010, "CometCollisionBlueSkill"},
    {32, "CometCollisionBlueOnVerticalSkill"},
    {91, "FireballBlackSkill"},
    {92, "WhirlWindBlackSkill"}, {1090, "WhirlWindBlackSkill"},
    {93, "DragonBlackSkill"},
    {94, "LightBlackSkill"},
    {95, "FlameBirdBlackSkill"},
    {97, "MagicBlackKill"},
    {1010, "WhirlWindSkill"}, {1130, "WhirlWindSkill"}, {2160, "WhirlWindSkill"},
    {1020, "ThunderStrikeSkill"}, {1140, "ThunderStrikeSkill"}, {2070, "ThunderStrikeSkill"},
    {2080, "ThunderStrikeSkill"},
    {1040, "GhostMistSkill"}, {2140, "GhostMistSkill"},
    {1050, "TopazSkill"},
    {1061, "FrostBurstSkill"},
    {1070, "NeedleBarrageSkill"}, {3150, "NeedleBarrageSkill"},
    {1100, "OnyxSkill"}, {1110, "OnyxSkill"},
    {1120, "LapisSkill"},
    {2020, "PetalSkill"}, {3230, "PetalSkill"},
    {2030, "SnowSongSkill"},
    {2040, "BullChargeSkill"}, {2170, "BullChargeSkill"},
    {2050, "DragonSkill"},
    {2130, "StarBarrageSkill"},
    {2150, "HaloRainSkill"},
    {2180, "CoralSkill"},
    {3010, "JadeSkill"},
    {3020, "PeridotSkill"},
    {3030, "RubySkill"},
    {3040, "ThornSkill"},
    {3050, "MoonstoneSkill"},
    {3060, "SunstoneSkill"},
    {3070, "SapphireSkill"},
    {3080, "AmberSkill"},
    {3090, "MalachiteSkill"},
    {3110, "ObsidianSkill"},
    {3120, "CarnelianSkill"},
    {3130, "DragonGoldBeginSkill"},
    {3170, "ManyArrowSkill"},
    {3190, "FeijianSkill"},
    {3210, "IceRainSkill"}, {3380, "IceRainSkill"},
    {3250, "AmethystSkill"},
    {3260, "CitrineSkill"},
    {3270, "QuartzSkill"},
    {3290, "GarnetSkill"},
    {3390, "EmeraldSkill"},
    {3400, "ZirconSkill"},
    {3410, "SpinelSkill"},
    {3420, "TravelCastSkill"},
    {3430, "StarBarrageGoldBeginSkill"},
    {3440, "JasperSkill"},
    {3450, "OpalSkill"},
    {3460, "FireRainSkill"},
    {3470, "JetSkill"},
    {4010, "BerylSkill"},
    {4020, "AgateSkill"},
    {4030, "PearlSkill"},
    {4040, "TurquoiseSkill"},
    {4060, "DeathSkill"},
    {4070, "SlumberSkill"},
    {4080, "AbyssSkill"},
}};

// Exactly the ids that kTable gives to the dragon drill and comet collision classes. The list is
// kept by hand, so a new id for one of those has to be entered here as well.
constexpr std::array kRams{11, 12, 21, 22, 31, 32, 2010};

// Every row of a family's table, each played by the family engine under the row's name.
template <class Family>
void addFamily(SkillRegistry& registry, FamilyTable<Family> table)
{
    // The factory keeps a reference to the row and not a copy. The rows must therefore outlive the
    // registry, and since the table itself is passed by value, it must not own them.
    for (const FamilyRow<Family>& member : table)
        registry.add(member.className, [&member](const std::shared_ptr<engine::Node>& layer) {
            return std::make_shared<FamilyMember<Family>>(layer, member);
        });
}

}  // namespace

// Registers SimpleSkill, then the scripts, then the families. add overwrites, so if a name came up
// twice the later table would win.
SkillRegistry::SkillRegistry()
{
    add("SimpleSkill", [](const std::shared_ptr<engine::Node>& layer) { return std::make_shared<SimpleSkill>(layer); });
    for (const ScriptRow& script : scriptTable())
        add(script.className, script.make);
    addFamily(*this, projectileTable());
    addFamily(*this, dashTable());
    addFamily(*this, ramTable());
    addFamily(*this, barrageTable());
    addFamily(*this, burstTable());
    addFamily(*this, rainTable());
    addFamily(*this, strikeTable());
    addFamily(*this, carnelianTable());
}

SkillRegistry& SkillRegistry::shared()
{
    // Created on the first call and shared from then on, so the tables are read once for this
    // instance.
    static SkillRegistry registry;
    return registry;
}

// Looks an id up in kTable: 10010 gives FireballSkill, while an id that isn't listed, such as 5,
// gives kFallback. The table is ordered by class and not by id, so the search has to be linear.
std::string SkillRegistry::className(int id)
{
    const auto* found =
        std::find_if(kTable.begin(), kTable.end(), [id](const Entry& entry) { return entry.id == id; });
    return found == kTable.end() ? kFallback : found->name;
}

// Returns the ids in table order, which is not ascending: 1, 2, 1030, 2100 and so on.
std::vector<int> SkillRegistry::ids()
{
    std::vector<int> all;
    all.reserve(kTable.size());
    for (const Entry& entry : kTable)
        all.push_back(entry.id);
    return all;
}

// Class names that no id in kTable leads to. They can be requested by name, and a name that gains
// an id should leave this list.
const std::vector<std::string>& SkillRegistry::unselectedClasses()
{
    static const std::vector<std::string> names{
        "ArrowSkill",     "ThunderStrikeBlackSkill", "RingBladeSkill",     "FrostBurstOnVerticalSkill",
        "TidalSkill",     "HorizontallySkill",       "TourmalineSkill",    "FlameBirdSkill",
        "SimpleSkill",    "StarRainSkill",           "TravelCastLineSkill", "TravelCastDragonSkill",
        "VerticalSkill"};
    return names;
}

// Tells which class create(id) will play, without making the skill or logging. The fallback
// applies twice, for an unknown id inside className and here for a name without a factory.
std::string SkillRegistry::playedClass(int id) const
{
    const std::string name = className(id);
    return has(name) ? name : kFallback;
}

void SkillRegistry::settleScene() const
{
    CastFrame::settleScene();
}

// Decides by id alone; neither the class name nor the factories are consulted.
bool SkillRegistry::isRam(int id)
{
    return std::find(kRams.begin(), kRams.end(), id) != kRams.end();
}

// Adding a name again replaces its earlier factory.
void SkillRegistry::add(const std::string& name, Factory factory)
{
    m_factories[name] = std::move(factory);
}

// Creation by name has no fallback: an unknown name returns null, which the caller must check. The
// skill's skillId is not set here either.
std::shared_ptr<SkillModel> SkillRegistry::create(const std::string& name,
                                                  const std::shared_ptr<engine::Node>& layer) const
{
    const auto found = m_factories.find(name);
    return found == m_factories.end() ? nullptr : found->second(layer);
}

// Creation by id replaces a missing class with the fallback instead of returning null. It is not
// const because it remembers which names it has logged.
std::shared_ptr<SkillModel> SkillRegistry::create(int id, const std::shared_ptr<engine::Node>& layer)
{
    const std::string name = className(id);
    auto found = m_factories.find(name);
    if (found == m_factories.end()) {
        // insert reports whether the name is new, so each missing class is logged once however
        // often it is cast.
        if (m_logged.insert(name).second)
            platform::cclog("skill class %s is not built yet; it plays %s", name.c_str(), kFallback);
        // This result is used without another check, so kFallback itself must have been
        // registered.
        found = m_factories.find(kFallback);
    }
    std::shared_ptr<SkillModel> skill = found->second(layer);
    // The skill carries the id that was asked for, even when the fallback class plays it.
    skill->skillId = id;
    return skill;
}

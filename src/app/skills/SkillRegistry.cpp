#include "app/skills/SkillRegistry.h"

#include "app/battle/SimpleSkill.h"
#include "app/skills/AddBloodSkill.h"
#include "app/skills/ArrowSkill.h"
#include "app/skills/BasicSkill.h"
#include "app/skills/BullChargeSkill.h"
#include "app/skills/CometCollisionBlueOnVerticalSkill.h"
#include "app/skills/CometCollisionBlueSkill.h"
#include "app/skills/CometCollisionOnVerticalSkill.h"
#include "app/skills/CometCollisionSkill.h"
#include "app/skills/DeathSkill.h"
#include "app/skills/DragonBlackSkill.h"
#include "app/skills/DragonGoldBeginSkill.h"
#include "app/skills/DragonSkill.h"
#include "app/skills/ElecticalDragonDrillOnVerticalSkill.h"
#include "app/skills/ElecticalDragonDrillSkill.h"
#include "app/skills/FeijianSkill.h"
#include "app/skills/FireRainSkill.h"
#include "app/skills/FireballBlackSkill.h"
#include "app/skills/FireballSkill.h"
#include "app/skills/FlameBirdBlackSkill.h"
#include "app/skills/FlameBirdSkill.h"
#include "app/skills/FrostBurstOnVerticalSkill.h"
#include "app/skills/FrostBurstSkill.h"
#include "app/skills/GarnetSkill.h"
#include "app/skills/GhostMistGreenSkill.h"
#include "app/skills/GhostMistSkill.h"
#include "app/skills/HaloRainSkill.h"
#include "app/skills/HorizontallySkill.h"
#include "app/skills/IceRainSkill.h"
#include "app/skills/JasperSkill.h"
#include "app/skills/JetSkill.h"
#include "app/skills/LightBlackSkill.h"
#include "app/skills/LightSkill.h"
#include "app/skills/MagicBlackKill.h"
#include "app/skills/MagicKill.h"
#include "app/skills/MalachiteSkill.h"
#include "app/skills/ManyArrowSkill.h"
#include "app/skills/NeedleBarrageSkill.h"
#include "app/skills/ObsidianSkill.h"
#include "app/skills/OnyxSkill.h"
#include "app/skills/OpalSkill.h"
#include "app/skills/PearlSkill.h"
#include "app/skills/PeridotSkill.h"
#include "app/skills/PetalSkill.h"
#include "app/skills/QuartzSkill.h"
#include "app/skills/RingBladeSkill.h"
#include "app/skills/RubySkill.h"
#include "app/skills/SapphireSkill.h"
#include "app/skills/SlumberSkill.h"
#include "app/skills/SnowSongSkill.h"
#include "app/skills/SpinelSkill.h"
#include "app/skills/StarBarrageGoldBeginSkill.h"
#include "app/skills/StarBarrageSkill.h"
#include "app/skills/StarRainSkill.h"
#include "app/skills/SunstoneSkill.h"
#include "app/skills/ThornSkill.h"
#include "app/skills/ThunderStrikeBlackSkill.h"
#include "app/skills/ThunderStrikeSkill.h"
#include "app/skills/TopazSkill.h"
#include "app/skills/TourmalineSkill.h"
#include "app/skills/TravelCastDragonSkill.h"
#include "app/skills/TravelCastLineSkill.h"
#include "app/skills/TravelCastSkill.h"
#include "app/skills/VerticalSkill.h"
#include "app/skills/WhirlWindBlackSkill.h"
#include "app/skills/WhirlWindSkill.h"
#include "app/skills/ZirconSkill.h"
#include "app/skills/CarnelianSkill.h"
#include "app/skills/TurquoiseSkill.h"
#include "app/skills/AgateSkill.h"
#include "app/skills/BerylSkill.h"
#include "app/skills/TidalSkill.h"
#include "app/skills/JadeSkill.h"
#include "app/skills/AmberSkill.h"
#include "app/skills/CitrineSkill.h"
#include "app/skills/AbyssSkill.h"
#include "app/skills/LapisSkill.h"
#include "app/skills/CoralSkill.h"
#include "app/skills/AmethystSkill.h"
#include "app/skills/MoonstoneSkill.h"
#include "app/skills/EmeraldSkill.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <array>

namespace {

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

constexpr std::array kRams{11, 12, 21, 22, 31, 32, 2010};

template <class Skill>
SkillRegistry::Factory factory()
{
    return [](const std::shared_ptr<engine::Node>& layer) { return std::make_shared<Skill>(layer); };
}

}  // namespace

SkillRegistry::SkillRegistry()
{
    add("FireballSkill", factory<FireballSkill>());
    add("FireballBlackSkill", factory<FireballBlackSkill>());
    add("GhostMistSkill", factory<GhostMistSkill>());
    add("GhostMistGreenSkill", factory<GhostMistGreenSkill>());
    add("SimpleSkill", factory<SimpleSkill>());
    add("BasicSkill", factory<BasicSkill>());
    add("AddBloodSkill", factory<AddBloodSkill>());
    add("MagicKill", factory<MagicKill>());
    add("MagicBlackKill", factory<MagicBlackKill>());
    add("PetalSkill", factory<PetalSkill>());
    add("ThunderStrikeSkill", factory<ThunderStrikeSkill>());
    add("ThunderStrikeBlackSkill", factory<ThunderStrikeBlackSkill>());
    add("DeathSkill", factory<DeathSkill>());
    add("WhirlWindSkill", factory<WhirlWindSkill>());
    add("WhirlWindBlackSkill", factory<WhirlWindBlackSkill>());
    add("CometCollisionSkill", factory<CometCollisionSkill>());
    add("CometCollisionBlueSkill", factory<CometCollisionBlueSkill>());
    add("ElecticalDragonDrillSkill", factory<ElecticalDragonDrillSkill>());
    add("CometCollisionOnVerticalSkill", factory<CometCollisionOnVerticalSkill>());
    add("CometCollisionBlueOnVerticalSkill", factory<CometCollisionBlueOnVerticalSkill>());
    add("ElecticalDragonDrillOnVerticalSkill", factory<ElecticalDragonDrillOnVerticalSkill>());
    add("HorizontallySkill", factory<HorizontallySkill>());
    add("VerticalSkill", factory<VerticalSkill>());
    add("ThornSkill", factory<ThornSkill>());
    add("BullChargeSkill", factory<BullChargeSkill>());
    add("ArrowSkill", factory<ArrowSkill>());
    add("FeijianSkill", factory<FeijianSkill>());
    add("TourmalineSkill", factory<TourmalineSkill>());
    add("OnyxSkill", factory<OnyxSkill>());
    add("LightBlackSkill", factory<LightBlackSkill>());
    add("LightSkill", factory<LightSkill>());
    add("ManyArrowSkill", factory<ManyArrowSkill>());
    add("NeedleBarrageSkill", factory<NeedleBarrageSkill>());
    add("StarBarrageGoldBeginSkill", factory<StarBarrageGoldBeginSkill>());
    add("StarBarrageSkill", factory<StarBarrageSkill>());
    add("JasperSkill", factory<JasperSkill>());
    add("FrostBurstSkill", factory<FrostBurstSkill>());
    add("FrostBurstOnVerticalSkill", factory<FrostBurstOnVerticalSkill>());
    add("FlameBirdSkill", factory<FlameBirdSkill>());
    add("FlameBirdBlackSkill", factory<FlameBirdBlackSkill>());
    add("SnowSongSkill", factory<SnowSongSkill>());
    add("SlumberSkill", factory<SlumberSkill>());
    add("RingBladeSkill", factory<RingBladeSkill>());
    add("DragonSkill", factory<DragonSkill>());
    add("DragonBlackSkill", factory<DragonBlackSkill>());
    add("DragonGoldBeginSkill", factory<DragonGoldBeginSkill>());
    add("HaloRainSkill", factory<HaloRainSkill>());
    add("StarRainSkill", factory<StarRainSkill>());
    add("FireRainSkill", factory<FireRainSkill>());
    add("IceRainSkill", factory<IceRainSkill>());
    add("PearlSkill", factory<PearlSkill>());
    add("JetSkill", factory<JetSkill>());
    add("PeridotSkill", factory<PeridotSkill>());
    add("SpinelSkill", factory<SpinelSkill>());
    add("TopazSkill", factory<TopazSkill>());
    add("ObsidianSkill", factory<ObsidianSkill>());
    add("RubySkill", factory<RubySkill>());
    add("ZirconSkill", factory<ZirconSkill>());
    add("OpalSkill", factory<OpalSkill>());
    add("TravelCastSkill", factory<TravelCastSkill>());
    add("TravelCastLineSkill", factory<TravelCastLineSkill>());
    add("MalachiteSkill", factory<MalachiteSkill>());
    add("SapphireSkill", factory<SapphireSkill>());
    add("QuartzSkill", factory<QuartzSkill>());
    add("GarnetSkill", factory<GarnetSkill>());
    add("TravelCastDragonSkill", factory<TravelCastDragonSkill>());
    add("SunstoneSkill", factory<SunstoneSkill>());
    // The second group of standing ultimates.
    add("CarnelianSkill", factory<CarnelianSkill>());
    add("TurquoiseSkill", factory<TurquoiseSkill>());
    add("AgateSkill", factory<AgateSkill>());
    add("BerylSkill", factory<BerylSkill>());
    add("TidalSkill", factory<TidalSkill>());
    add("JadeSkill", factory<JadeSkill>());
    add("AmberSkill", factory<AmberSkill>());
    add("CitrineSkill", factory<CitrineSkill>());
    add("AbyssSkill", factory<AbyssSkill>());
    // The dimmed barrages.
    add("LapisSkill", factory<LapisSkill>());
    add("CoralSkill", factory<CoralSkill>());
    add("AmethystSkill", factory<AmethystSkill>());
    add("MoonstoneSkill", factory<MoonstoneSkill>());
    add("EmeraldSkill", factory<EmeraldSkill>());
}

SkillRegistry& SkillRegistry::shared()
{
    static SkillRegistry registry;
    return registry;
}

std::string SkillRegistry::className(int id)
{
    const auto* found =
        std::find_if(kTable.begin(), kTable.end(), [id](const Entry& entry) { return entry.id == id; });
    return found == kTable.end() ? kFallback : found->name;
}

std::vector<int> SkillRegistry::ids()
{
    std::vector<int> all;
    all.reserve(kTable.size());
    for (const Entry& entry : kTable)
        all.push_back(entry.id);
    return all;
}

const std::vector<std::string>& SkillRegistry::unselectedClasses()
{
    static const std::vector<std::string> names{
        "ArrowSkill",     "ThunderStrikeBlackSkill", "RingBladeSkill",     "FrostBurstOnVerticalSkill",
        "TidalSkill",     "HorizontallySkill",       "TourmalineSkill",    "FlameBirdSkill",
        "SimpleSkill",    "StarRainSkill",           "TravelCastLineSkill", "TravelCastDragonSkill",
        "VerticalSkill"};
    return names;
}

bool SkillRegistry::isRam(int id)
{
    return std::find(kRams.begin(), kRams.end(), id) != kRams.end();
}

void SkillRegistry::add(const std::string& name, Factory factory)
{
    m_factories[name] = std::move(factory);
}

std::shared_ptr<SkillModel> SkillRegistry::create(const std::string& name,
                                                  const std::shared_ptr<engine::Node>& layer) const
{
    const auto found = m_factories.find(name);
    return found == m_factories.end() ? nullptr : found->second(layer);
}

std::shared_ptr<SkillModel> SkillRegistry::create(int id, const std::shared_ptr<engine::Node>& layer)
{
    const std::string name = className(id);
    auto found = m_factories.find(name);
    if (found == m_factories.end()) {
        if (m_logged.insert(name).second)
            platform::cclog("skill class %s is not built yet; it plays %s", name.c_str(), kFallback);
        found = m_factories.find(kFallback);
    }
    std::shared_ptr<SkillModel> skill = found->second(layer);
    skill->skillId = id;
    return skill;
}

// A generated battle's two teams on the stand-in field, headless: every
// combatant is built and the scene dump shows its parts.
#include "FightGenerator.h"
#include "app/battle/FightRecordParser.h"
#include "app/battle/support/BattleWorld.h"
#include "engine/resources/MissingResources.h"

#include <map>
#include <string>

namespace {

using nlohmann::ordered_json;

// Depth first, the node itself before its children, and the first match wins. The pointer leads
// into the dump, so the dump must outlive it. Every node visited needs a "children" array, as at()
// throws without one.
const ordered_json* childNamed(const ordered_json& node, const std::string& name)
{
    if (node.value("name", "") == name)
        return &node;
    for (const auto& child : node.at("children"))
        if (const auto* found = childNamed(child, name))
            return found;
    return nullptr;
}

// Goes on below a match, so nested nodes of the same class are found too. The pointers have the
// lifetime of the dump.
void collect(const ordered_json& node, const std::string& className, std::vector<const ordered_json*>& found)
{
    if (node.value("class", "") == className)
        found.push_back(&node);
    for (const auto& child : node.at("children"))
        collect(child, className, found);
}

// Takes null, so a failed search by name simply counts as not shown. A missing flag or width
// counts the same, and the visibility of parents is not looked at.
bool shows(const ordered_json* node)
{
    return node && node->value("visible", false) && node->value("width", 0.0) > 0;
}

class StandInFieldTest : public battletest::BattleWorld {
protected:
    // Reads each hero's slot without a check, so it suits records where every hero has one; the
    // hostile records below are placed by hand.
    void placeTeams(const FightRecord& record)
    {
        for (const auto* team : {&record.team_l, &record.team_r})
            for (const HeroRecord& hero : *team)
                field().place(hero, team == &record.team_r, battletest::standInPoint(*hero.no));
    }
};

TEST_F(StandInFieldTest, SixteenCombatantsOfAGeneratedBattleShowTheirParts)
{
    fightgen::FightOptions options;
    // A fixed seed gives the same battle on each run, so a failure can be repeated.
    options.seed = 21;
    FightRecordParser parser;
    const FightRecord record = parser.parse(fightgen::FightGenerator(options).realistic().fight);
    ASSERT_TRUE(parser.lines().empty());
    // The list is shared by the whole process, so what earlier tests left is cleared before the
    // teams are built.
    engine::MissingResources::instance().clear();
    placeTeams(record);
    engine().advance(0.5);
    const auto missing = engine::MissingResources::instance().list();
    EXPECT_TRUE(missing.empty()) << missing.size() << " pictures are not in the stand-in set, the first "
                                 << (missing.empty() ? "" : missing.front());

    // Kept in a local for the rest of the test, since views and labels point into it.
    const ordered_json dump = engine().dump();
    std::vector<const ordered_json*> views;
    collect(dump, "HeroShadowView", views);
    ASSERT_EQ(views.size(), 16u);
    std::map<std::string, int> names;
    for (const auto* team : {&record.team_l, &record.team_r})
        for (const HeroRecord& hero : *team)
            ++names[hero.name];
    for (const ordered_json* view : views) {
        EXPECT_TRUE(shows(childNamed(*view, "face"))) << view->dump();
        const ordered_json* plate = childNamed(*view, "extInfo");
        ASSERT_TRUE(shows(plate));
        std::vector<const ordered_json*> labels;
        collect(*plate, "Label", labels);
        // Exactly one label on the plate, so labels[0] is sure to be the name.
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_TRUE(names.count(labels[0]->value("text", ""))) << "the name plate shows the record's name";
        EXPECT_TRUE(shows(childNamed(*view, "levelBadge")));
        EXPECT_TRUE(shows(childNamed(*view, "bloodBar")));
        EXPECT_TRUE(shows(childNamed(*view, "bloodBg")));
        EXPECT_TRUE(shows(childNamed(*view, "rageBar")));
    }
    EXPECT_TRUE(engine().errors().empty());
}

TEST_F(StandInFieldTest, HostileRecordsStillBuildTheirCombatants)
{
    fightgen::FightOptions options;
    options.seed = 4;
    // What the parser reports is not checked, because these records are meant to be odd; what
    // counts is that building and running them raises no engine error.
    for (const auto& generated : fightgen::FightGenerator(options).robustness()) {
        FightRecordParser parser;
        const FightRecord record = parser.parse(generated.fight);
        for (const auto* team : {&record.team_l, &record.team_r})
            for (const HeroRecord& hero : *team)
                field().place(hero, team == &record.team_r, {375, 344});
        engine().advance(0.1);
        // Empties the field between records, so each one is built without the combatants of the
        // last.
        field().field().removeAllChildren();
    }
    EXPECT_TRUE(engine().errors().empty());
}

}  // namespace

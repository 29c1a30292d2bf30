/*
 * Checks how colours are read from loosely typed JSON, which colour a quality number gives, and
 * how a marked player's label cycles through colours. The first two are tables that pair an input
 * with its result, where no value means the input was refused. The cycling test needs running
 * actions, so it sets up an engine harness with a scene of its own and steps the clock.
 */
#include "DisplayFixture.h"

#include "harness/EngineHarness.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayText.h"

namespace {

class DisplayColor : public DisplayFixture {};

TEST_F(DisplayColor, CcColorReadsTriplesAndHexTextWithOrWithoutHash)
{
    using C = engine::Color3B;
    // Hex text needs exactly six digits after at most one hash, so 80 gives 128. In a triple,
    // numeric text counts as a number and 300 is cut to 255, but one unreadable or absent part
    // refuses the whole colour.
    const std::vector<std::pair<Json, std::optional<C>>> cases{
        {"FF0000", C{255, 0, 0}},
        {"#00ff80", C{0, 255, 128}},
        {"0a0B0c", C{10, 11, 12}},
        {Json::array({1, 2, 3}), C{1, 2, 3}},
        {Json::array({"4", 5, 300}), C{4, 5, 255}},
        {Json{{"r", 7}, {"g", 8}, {"b", 9}}, C{7, 8, 9}},
        {nullptr, std::nullopt},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"FF00", std::nullopt},
        {"FF000000", std::nullopt},            // an alpha part is not a colour of ours
        {"GG0000", std::nullopt},
        {"##FF0000", std::nullopt},
        {" FF0000", std::nullopt},
        {12, std::nullopt},
        {Json::array({1, 2}), std::nullopt},
        {Json::array({1, "x", 3}), std::nullopt},
        {Json{{"r", 1}}, std::nullopt},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(display::ccColor(value), expected) << value.dump();
    EXPECT_EQ(display::ccColor(C{9, 8, 7}), (C{9, 8, 7}));
}

TEST_F(DisplayColor, QualityColours)
{
    using C = engine::Color3B;
    // Qualities 1 to 4 have colours, and "3" as text works like 3. Everything else falls back to
    // white, 2.5 included, which is not rounded to a neighbour.
    const std::vector<std::pair<Json, C>> cases{
        {1, C{0, 255, 200}}, {2, C{9, 151, 247}}, {3, C{242, 0, 244}}, {4, C{255, 255, 0}}, {"3", C{242, 0, 244}},
        {0, C{255, 255, 255}}, {5, C{255, 255, 255}}, {nullptr, C{255, 255, 255}}, {2.5, C{255, 255, 255}},
        {"x", C{255, 255, 255}},
    };
    for (const auto& [quality, expected] : cases)
        EXPECT_EQ(display::nickNameColor(quality), expected) << quality.dump();
}

TEST_F(DisplayColor, WarKingLabelCyclesUntilARecordWithoutTheMarkStopsIt)
{
    EngineHarness harness;
    auto scene = harness.runEmptyScene();
    auto label = display::newLabel("King", 24);
    scene->addChild(label);

    display::setWarKingLabel(Json{{"war_king", 1}}, label.get());
    // The cycle has ten steps of 0.25 s. The checks fall on step 1 at 0.25 s, step 6 at 1.5 s,
    // step 10 at 2.5 s and step 1 again at 2.75 s.
    harness.advance(0.25);
    EXPECT_EQ(label->getColor(), (engine::Color3B{255, 63, 63}));
    harness.advance(0.25 * 5);
    EXPECT_EQ(label->getColor(), (engine::Color3B{63, 63, 255}));
    harness.advance(0.25 * 4);
    EXPECT_EQ(label->getColor(), (engine::Color3B{255, 128, 0})) << "the tenth step";
    harness.advance(0.25);
    EXPECT_EQ(label->getColor(), (engine::Color3B{255, 63, 63})) << "and round again";

    // The mark "0" counts as unmarked even though it is text, and it ends the running action.
    display::setWarKingLabel(Json{{"war_king", "0"}}, label.get());
    EXPECT_EQ(label->getNumberOfRunningActions(), 0u);
    harness.advance(1);
    EXPECT_EQ(label->getColor(), (engine::Color3B{255, 63, 63})) << "the colour reached stays";

    display::setWarKingLabel(Json{{"war_king", 2}}, label.get());
    display::setWarKingLabel(nullptr, label.get());                  // no record: nothing happens
    display::setWarKingLabel(Json{{"war_king", 1}}, nullptr);
    // The mark 2 started one cycle; the null record neither stopped it nor added another.
    EXPECT_EQ(label->getNumberOfRunningActions(), 1u);
}

}  // namespace

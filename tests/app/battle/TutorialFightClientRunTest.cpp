// The built client itself, headless on the virtual clock against the fake server
// binary, driven by a timed input script as a player's taps: a new account logs
// in, creates its role and follows the guide into the first battle, which plays
// to its board and closes itself back onto the chapter map. A sanitizer build of
// the client ends with a non-zero code on any report, and so fails the run.
#include "app/frame/support/ClientRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using frametest::findNode;
using nlohmann::json;

// Times in game seconds; each tap lands well after the screen it needs is up
// (the virtual clock holds while a request is on its way).
constexpr const char* kScript =
    R"({"t": 3.8, "tap": [375, 302]})" "\n"    // the notice's OK
    R"({"t": 4.2, "tap": [375, 300]})" "\n"    // the server picker
    R"({"t": 4.6, "tap": [562, 787]})" "\n"    // the new server, no role on it yet
    R"({"t": 5.0, "tap": [375, 180]})" "\n"    // start
    R"({"t": 6.5, "tap": [375, 99]})" "\n"     // the role's confirm: takes the offered name
    R"({"t": 7.0, "tap": [375, 99]})" "\n"     // and creates the role
    R"({"t": 10.5, "tap": [375, 1234]})" "\n"  // the guide's first talk
    R"({"t": 11.5, "tap": [375, 790]})" "\n"   // the first chapter's row
    R"({"t": 14.0, "tap": [138, 398]})" "\n"   // its first stage
    R"({"t": 16.5, "tap": [375, 413]})" "\n";  // the stage's fight button

TEST(TutorialFightClientRun, ANewPlayersFirstBattlePlaysToItsBoardAndReturnsToTheMap)
{
    frametest::ServerProcess server(CLIENT_BINARY_DIR "/fakeserver", CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo");
    frametest::ClientRun client("tutorial-fight-run");
    ASSERT_TRUE(client.run(server, 64, kScript, "--headless")) << "see " << client.log();

    std::ifstream in(client.log());
    std::stringstream text;
    text << in.rdbuf();
    const std::string log = text.str();
    const size_t fight = log.find("/fight/stage_normal");
    ASSERT_NE(fight, std::string::npos) << "the fight button asked for the battle";
    EXPECT_NE(log.find("Dockside is cleared", fight), std::string::npos) << "and it came";
    EXPECT_NE(log.find("guide: 0 step 5", fight), std::string::npos) << "the board moved the guide on";

    const json& dump = client.dump();
    EXPECT_EQ(findNode(dump, "class", "FightCtrl"), nullptr) << "the battle closed itself";
    EXPECT_EQ(findNode(dump, "class", "FightResultView"), nullptr);
    ASSERT_NE(findNode(dump, "class", "MainScene"), nullptr);
    EXPECT_NE(findNode(dump, "class", "StageCtrl"), nullptr) << "back on the chapter map";
}

}  // namespace

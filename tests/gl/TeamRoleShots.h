#pragma once

// The built client under Xvfb against the demo world, started on server 2 (the
// team-tab role) and driven by an input script; each run leaves a screenshot and
// the scene's dump to check what was drawn where.
#include "DumpProbe.h"
#include "GLPixelProbe.h"
#include "app/frame/support/ClientRun.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace glprobe {

class TeamRoleShots : public ::testing::Test {
protected:
    using json = nlohmann::json;

    // The notice board's OK, the start button on server 2, then tab 2 of the tab bar.
    static constexpr const char* kToTeamTab =
        "{\"t\": 3.8, \"tap\": [375, 302]}\n{\"t\": 4, \"tap\": [375, 180]}\n{\"t\": 9, \"tap\": [189, 40]}\n";

    explicit TeamRoleShots(const std::string& name) : m_client(name) {}

    void run(double seconds, const std::string& input, const std::string& shotName)
    {
        m_client.writeStore({{"lastServer", m_lastServer}});
        m_shotPath = std::string(CLIENT_BINARY_DIR) + "/" + shotName;
        ASSERT_TRUE(m_client.run(m_server, seconds, input, "--screenshot-only --screenshot " + m_shotPath)) << "see " << m_client.log();
        const auto shot = engine::Image::load(m_shotPath);
        ASSERT_TRUE(shot.has_value()) << m_shotPath;
        m_shot = *shot;
    }
    [[nodiscard]] const json* node(const char* key, const std::string& value) const
    {
        return frametest::findNode(m_client.dump(), key, value);
    }
    void expectDrawn(const json* found, const std::string& what, double share = 0.5)
    {
        ASSERT_NE(found, nullptr) << what;
        EXPECT_TRUE((*found)["visible"]) << what;
        EXPECT_GT(dumpprobe::drawnShare(m_shot, dumpprobe::boxOf(*found)), share)
            << what << " is not drawn in " << m_shotPath;
    }
    // A tap at the centre of a node of the last dump, as an input line at `t`.
    [[nodiscard]] static std::string tapOn(const json* found, double t)
    {
        EXPECT_NE(found, nullptr);
        const dumpprobe::Box box = found ? dumpprobe::boxOf(*found) : dumpprobe::Box{};
        return "{\"t\": " + std::to_string(t) + ", \"tap\": [" + std::to_string(box.x + box.w / 2) + ", " +
               std::to_string(box.y + box.h / 2) + "]}\n";
    }
    [[nodiscard]] std::string tapOn(const std::string& name, double t) const { return tapOn(node("name", name), t); }

    frametest::ServerProcess m_server{CLIENT_BINARY_DIR "/fakeserver", CLIENT_SOURCE_DIR "/tools/fakeserver/cases/demo"};
    frametest::ClientRun m_client;
    std::string m_lastServer = "Crimson Peak";
    std::string m_shotPath;
    engine::Image m_shot;
};

}  // namespace glprobe

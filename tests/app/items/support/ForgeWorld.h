#pragma once

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/items/ResolveEquipCtrl.h"
#include "app/items/StoleMakeCtrl.h"
#include "app/items/support/ItemsWorld.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/FakeAudioBackend.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/ToolkitAudio.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace itemstest {

// The toolkit's audio on the fake backend while it lives, with only the forge
// sound's file present, so that the plays counted are the forge's.
class ForgeSounds {
public:
    ForgeSounds()
    {
        m_dir.write(display::SOUND_PATH_LIANHUA);
        m_files.setSearchPaths({m_dir.path()});
        auto backend = std::make_unique<engine::FakeAudioBackend>();
        m_audio = backend.get();
        ToolkitAudio::install(std::make_unique<engine::AudioEngine>(std::move(backend), m_files));
    }
    ~ForgeSounds() { ToolkitAudio::install(nullptr); }
    ForgeSounds(const ForgeSounds&) = delete;
    ForgeSounds& operator=(const ForgeSounds&) = delete;

    // The plays of the forge sound (taps may ask for the click sound, which is not there).
    [[nodiscard]] int count() const
    {
        int plays = 0;
        const std::string prefix = "playSound ";
        for (const std::string& call : m_audio->calls) {
            if (call.rfind(prefix, 0) != 0)
                continue;
            const size_t handle = std::stoul(call.substr(prefix.size()));
            plays += handle < m_audio->loadedPaths.size() &&
                     m_audio->loadedPaths[handle].find(display::SOUND_PATH_LIANHUA) != std::string::npos;
        }
        return plays;
    }

private:
    TempDir m_dir;
    engine::Files m_files;
    engine::FakeAudioBackend* m_audio = nullptr;
};

// The real main scene and home tab of the demo player, with the dismantle screen
// and the forge opened through the home's features 8 and 7.
class ForgeWorld : public ItemsWorld {
protected:
    explicit ForgeWorld(fakeserver::Json extra = fakeserver::Json()) : ItemsWorld(std::move(extra)) {}

    ResolveEquipCtrl& openResolve(const Json& args = Json())
    {
        homeOnly();
        HomeCtrl::live()->selectTab(8, args);
        app.advance(0.6);
        EXPECT_NE(ResolveEquipCtrl::live(), nullptr);
        return *ResolveEquipCtrl::live();
    }
    StoleMakeCtrl& openForge(const Json& draft = Json())
    {
        homeOnly();
        const size_t asked = requestsTo("/equip/forge");
        HomeCtrl::live()->selectTab(7, draft);
        EXPECT_TRUE(waitForRequests("/equip/forge", asked + 1));
        app.advance(0.6);
        EXPECT_NE(StoleMakeCtrl::live(), nullptr);
        return *StoleMakeCtrl::live();
    }
    // Taps tab `tab` (from 1) of the dismantle screen's bar.
    void tapTab(ResolveEquipCtrl& screen, int tab)
    {
        engine::Node* menu = nullptr;
        for (const auto& child : screen.tabBar()->getChildren())
            if (std::string(child->className()) == "Menu")
                menu = child.get();
        ASSERT_NE(menu, nullptr);
        app.tap(*menu->getChildren().at(static_cast<size_t>(tab - 1)));
        app.advance(0.2);
    }
    // Taps `node` and waits for the request to `path` that it sends.
    bool tapFor(const engine::Node& node, const std::string& path)
    {
        const size_t asked = requestsTo(path);
        app.tap(node);
        const bool sent = waitForRequests(path, asked + 1);
        app.advance(0.3);
        return sent;
    }
    [[nodiscard]] std::shared_ptr<engine::Node> topModal() const
    {
        return main->getViewCtrlByIndex(static_cast<int>(main->modalCount()));
    }
    [[nodiscard]] const fakeserver::Json& last(const std::string& path) const
    {
        static const fakeserver::Json kNone;
        const auto& entries = m_lastRequests = app.requests();
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if ((*it)["path"] == path)
                return *it;
        return kNone;
    }

private:
    mutable fakeserver::Recorder::Entries m_lastRequests;
};

}  // namespace itemstest

#pragma once

#include "app/core/state/GameSys.h"
#include "app/core/state/ModuleStates.h"
#include "data/Json.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class KvStore;
}

// The player's state that the login fills, every reply updates and every
// screen reads. Tables are shared: a replacement or a reset gives a new
// table, so a screen still holding the old one keeps reading old content.
class GameState {
public:
    using Table = std::shared_ptr<Json>;
    using EventSink = std::function<void(const std::string& name)>;
    using ChannelReport = std::function<void(int dataType)>;   // the channel service's submitUserInfo

    // The values the tables take when the login screen first loads.
    explicit GameState(std::shared_ptr<platform::KvStore> store);

    // Where the merge's refresh events and the level report go.
    void setEventSink(EventSink sink) { m_eventSink = std::move(sink); }
    void setChannelReport(ChannelReport report) { m_channelReport = std::move(report); }

    [[nodiscard]] Json& USER_DATA() { return *m_userData; }
    [[nodiscard]] Json& GUIDE_DATA() { return *m_guideData; }
    [[nodiscard]] Json& STAGEDATA() { return *m_stageData; }
    [[nodiscard]] Json& DESKICO() { return *m_deskIco; }
    [[nodiscard]] Json& TEAMREMING() { return *m_teamReming; }
    [[nodiscard]] Json& TEAMEQUIPEXT() { return *m_teamEquipExt; }
    [[nodiscard]] Json& PUSH_DATA() { return *m_pushData; }

    // The tables themselves, for holders that must outlive a reset.
    [[nodiscard]] Table userDataTable() const { return m_userData; }
    [[nodiscard]] Table guideDataTable() const { return m_guideData; }
    [[nodiscard]] Table stageDataTable() const { return m_stageData; }
    [[nodiscard]] Table deskIcoTable() const { return m_deskIco; }
    [[nodiscard]] Table teamRemingTable() const { return m_teamReming; }
    [[nodiscard]] Table teamEquipExtTable() const { return m_teamEquipExt; }
    [[nodiscard]] Table pushDataTable() const { return m_pushData; }

    // Records that are null when there is none.
    [[nodiscard]] Json& LEVEL_UP() { return m_levelUp; }
    [[nodiscard]] Json& MSG_NEW_POSITION() { return m_msgNewPosition; }
    [[nodiscard]] Json& NEED_UPDATE_STAGE() { return m_needUpdateStage; }

    [[nodiscard]] bool& ALERT_SHOW() { return m_alertShow; }
    // The server dialog that raised ALERT_SHOW last, by its mark's number; never reset,
    // so a dialog from before a logout cannot take a later one's number.
    [[nodiscard]] int& alertShowHolder() { return m_alertShowHolder; }
    [[nodiscard]] bool& APPSTORE_CHECK() { return m_appstoreCheck; }
    [[nodiscard]] bool& MUST_GUIDE_STATE() { return m_mustGuideState; }
    [[nodiscard]] bool& BOXDISABLE() { return m_boxDisable; }
    [[nodiscard]] std::string& OpenUdid() { return m_openUdid; }

    [[nodiscard]] GameSys& gameSys() { return m_gameSys; }
    // Each subsystem's module state; the logout replaces them all.
    [[nodiscard]] ModuleStates& modules() { return m_modules; }
    [[nodiscard]] platform::KvStore& store() { return *m_store; }

    // The logout reset: every module state is replaced too. TEAMEQUIPEXT,
    // BOXDISABLE, MUST_GUIDE_STATE, OpenUdid and the token are kept.
    void resetUserData();

    // Copies the common fields of a decoded reply into the tables, in a fixed
    // order, then sends the refresh events. Fields of the wrong type are ignored.
    void updateCommondData(const Json& reply);

private:
    void mergeUserData(const Json& userdata);
    void dropStaleCaches(const Json& versions);
    void send(const std::string& name) const;

    std::shared_ptr<platform::KvStore> m_store;
    EventSink m_eventSink;
    ChannelReport m_channelReport;

    Table m_userData;
    Table m_guideData;
    Table m_stageData;
    Table m_deskIco;
    Table m_teamReming;
    Table m_teamEquipExt;
    Table m_pushData;
    Json m_levelUp;
    Json m_msgNewPosition;
    Json m_needUpdateStage;
    bool m_alertShow = false;
    int m_alertShowHolder = 0;
    bool m_appstoreCheck = false;
    bool m_mustGuideState = false;
    bool m_boxDisable = false;
    std::string m_openUdid;
    GameSys m_gameSys;
    ModuleStates m_modules;
};

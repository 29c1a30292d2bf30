#pragma once

#include "app/core/BaseCtrl.h"

#include <array>
#include <memory>

namespace engine {
class Label;
}
class UIButton;

// The team-up waiting room: four member places fill up, each member marks
// itself ready, and a one-second countdown runs to the joint battle's start.
// It talks to no server: its members come from a fixed script that the step
// button walks through, one step per tap. Built to be pushed on a tab.
class AutoTeamCtrl : public BaseCtrl {
public:
    static constexpr int kTeamSize = 4;
    static constexpr int kWaiting = -100;
    static constexpr float kPanelHeight = 697;

    // One member place: its face, its member (null when empty) and its ready mark.
    struct Place {
        std::shared_ptr<engine::Node> face;
        Json roleData;
        std::shared_ptr<engine::Node> check;
    };

    AutoTeamCtrl() = default;
    void init() override;
    [[nodiscard]] const char* className() const override { return "AutoTeamCtrl"; }
    void freeCustomData() override;

    [[nodiscard]] int countdown() const { return m_countdown; }

    void addTeammember(const Json& record);
    [[nodiscard]] Json isAdd(const Json& record) const;
    void removeTemmmber(const Json& record);
    [[nodiscard]] int teamNum() const;
    [[nodiscard]] int readyNum() const;
    [[nodiscard]] bool isAllReady() const;
    void updateRedayStatus(const Json& record);
    void startCd();
    void stopCd();
    void cd();
    void timeOver();
    void updateTeamNum();
    void step();                                  // the next step of the script

    std::array<Place, kTeamSize> teams;
    std::shared_ptr<engine::Label> timeText;
    std::shared_ptr<engine::Label> teamnumText;
    std::shared_ptr<engine::Node> contentNode;
    std::shared_ptr<UIButton> sdConbt;
    std::shared_ptr<engine::Node> wpBg;
    bool timerRunning = false;
    int battleStarts = 0;                         // how often timeOver ran

private:
    [[nodiscard]] int placeOf(const Json& record) const;   // -1 for none
    void showEmpty(int place);

    int m_countdown = kWaiting;
    float m_placeHeight = 305;
    int m_step = 0;
};

#pragma once

#include "app/raids/scene/RaidCtrl.h"

#include <memory>

// The world boss raid: one raid for the whole game server. It joins the room
// with packet 31 and leaves it with 33.
class WordBossCtrl : public RaidCtrl {
public:
    WordBossCtrl();

    static std::shared_ptr<WordBossCtrl> create() { return BaseCtrl::create<WordBossCtrl>(); }
    [[nodiscard]] const char* className() const override { return "WordBossCtrl"; }

    // The bullet-comment channels: the raid's own, preselected, and the world.
    void setDanmuData() override;
};

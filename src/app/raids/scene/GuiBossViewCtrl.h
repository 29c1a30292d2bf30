#pragma once

#include "app/raids/scene/RaidCtrl.h"
#include "data/Json.h"

#include <functional>
#include <memory>

// The guild boss raid: the raid of one room of the player's guild. It joins
// the room with packet 55 after every state reply and leaves it with 57 when
// it is released, then reopens the room list.
class GuiBossViewCtrl : public RaidCtrl {
public:
    using Reopen = std::function<void(int operateType)>;

    // `room` is the room's row of the list; `reopen` shows the list again.
    GuiBossViewCtrl(Json room, Reopen reopen);

    static std::shared_ptr<GuiBossViewCtrl> create(const Json& room, Reopen reopen)
    {
        return BaseCtrl::create<GuiBossViewCtrl>(room, std::move(reopen));
    }
    [[nodiscard]] const char* className() const override { return "GuiBossViewCtrl"; }

    // The bullet-comment channels: world and guild.
    void setDanmuData() override;

    [[nodiscard]] const Json& roomId() const { return m_roomId; }

protected:
    [[nodiscard]] std::optional<Json> stateParams() const override;
    [[nodiscard]] Json roomBody() const override;
    void resetModule() override;
    void onLeftRoom() override;

private:
    Json m_room;
    Json m_roomId;
    Json m_guildId;   // kept from the start: a logout clears the player's record before the room is left
    Reopen m_reopen;
};

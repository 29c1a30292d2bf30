#pragma once

#include "data/Json.h"

// The draw ranking event as the server sends it: the featured card, the event
// text, the two top lists with their reward texts and the player's counts.
// A ten-draw answer replaces the counts and the lists; the rest stays.
class DrawRankingRecord {
public:
    DrawRankingRecord() = default;
    explicit DrawRankingRecord(Json payload);

    // Takes the five changing fields of a draw's `act_shenjiang`; false when the
    // draw carries none.
    bool takeDraw(const Json& drawPayload);

    [[nodiscard]] const Json& data() const { return m_data; }
    [[nodiscard]] const Json& top() const;
    [[nodiscard]] const Json& allTop() const;
    [[nodiscard]] int freeDraws() const;

private:
    Json m_data = Json::object();
};

#pragma once

#include "data/Json.h"
#include "engine/math/Vec2.h"

// One of the lobby map's 52 places: its point in the map, its depth scale and
// the record of the player standing there (null when empty).
struct LobbySlot {
    int number = 0;
    engine::Vec2 point;
    float scale = 1;
    Json userData;

    [[nodiscard]] bool isEmpty() const { return userData.is_null(); }
};

#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <memory>

// A player standing on the lobby map: the record it shows and its slot.
class LobbyFigure : public engine::Node {
public:
    [[nodiscard]] const char* className() const override { return "LobbyFigure"; }

    Json record;
    int posIndex = 0;
    std::shared_ptr<engine::Node> art;   // the face, which breathes
};

#pragma once

#include "data/Json.h"

// What the main scene asks of its bullet-comment layer; the chat layer implements it.
class BarrageLayer {
public:
    virtual ~BarrageLayer() = default;
    virtual void showMsgWithText(const Json& message) = 0;
    // True when the player switched bullet comments of `kind` off.
    [[nodiscard]] virtual bool danmuIsclose(int kind) const = 0;
};

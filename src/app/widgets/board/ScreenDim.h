#pragma once

#include "engine/core/ColorLayer.h"

#include <cstdint>
#include <memory>

// A black layer of the given alpha over the whole visible screen, for a dialog that is
// smaller than the screen and centred on it: when it enters the scene it lays itself
// from the screen's lower-left corner, wherever its dialog was placed.
class ScreenDim : public engine::ColorLayer {
public:
    static std::shared_ptr<ScreenDim> create(std::uint8_t alpha);

    explicit ScreenDim(std::uint8_t alpha);
    [[nodiscard]] const char* className() const override { return "ScreenDim"; }
    void onEnter() override;
};

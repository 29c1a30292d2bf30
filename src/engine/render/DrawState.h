#pragma once
#include "engine/math/Color4B.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Program.h"
#include "engine/render/Texture.h"

namespace engine {

// Everything that decides whether two draws can share one batch.
struct DrawState {
    const Texture* texture = nullptr;          // none with Program::Color
    Program program = Program::Color;
    BlendMode blend = BlendMode::Premultiplied;
    float greyStrength = 0.4f;                 // k of Program::Grey, ignored by the others

    // A sprite's state: the texture-only program when the colour changes nothing.
    [[nodiscard]] static DrawState forTexture(const Texture* texture, Color4B color,
                                              BlendMode blend = BlendMode::Premultiplied)
    {
        const bool plain = color == Color4B{255, 255, 255, 255};
        return {texture, plain ? Program::Texture : Program::TextureColor, blend, 0.4f};
    }
    [[nodiscard]] static DrawState grey(const Texture* texture, float k = 0.4f,
                                        BlendMode blend = BlendMode::Premultiplied)
    {
        return {texture, Program::Grey, blend, k};
    }
    [[nodiscard]] static DrawState color(BlendMode blend = BlendMode::Premultiplied)
    {
        return {nullptr, Program::Color, blend, 0.4f};
    }

    // The blend mode actually used: straight textures cannot use the premultiplied form.
    [[nodiscard]] BlendMode effectiveBlend() const
    {
        if (blend == BlendMode::Premultiplied && texture && !texture->premultiplied())
            return BlendMode::Straight;
        return blend;
    }
};

} // namespace engine

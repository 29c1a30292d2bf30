#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color4F.h"
#include "engine/math/Vec2.h"

namespace engine {

class Files;
class PlistValue;

// The settings of a particle emitter as a particle-designer plist states them.
// Every number that the file leaves out is 0; angles are in degrees, times in
// seconds, colours 0..1.
class ParticleDefinition {
public:
    enum class EmitterType { Gravity = 0, Radius = 1 };

    [[nodiscard]] static ParticleDefinition fromPlist(const PlistValue& root);
    [[nodiscard]] static ParticleDefinition fromFile(const Files& files, std::string_view file);

    [[nodiscard]] bool ok() const { return error.empty(); }

    std::string error;                       // why the file could not be read

    int maxParticles = 0;
    float duration = 0;                      // -1: runs for ever
    EmitterType emitterType = EmitterType::Gravity;

    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAcceleration = 0, radialAccelVariance = 0;
    float tangentialAcceleration = 0, tangentialAccelVariance = 0;
    // Radius mode.
    float maxRadius = 0, maxRadiusVariance = 0;
    float minRadius = 0, minRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    float angle = 0, angleVariance = 0;
    float particleLifespan = 0, particleLifespanVariance = 0;
    Color4F startColor{0, 0, 0, 0}, startColorVariance{0, 0, 0, 0};
    Color4F finishColor{0, 0, 0, 0}, finishColorVariance{0, 0, 0, 0};
    float startParticleSize = 0, startParticleSizeVariance = 0;
    float finishParticleSize = 0, finishParticleSizeVariance = 0;
    float rotationStart = 0, rotationStartVariance = 0;
    float rotationEnd = 0, rotationEndVariance = 0;
    Vec2 sourcePositionVariance;

    int blendFuncSource = 0;                 // GL blend factors as written (770 = GL_SRC_ALPHA, ...)
    int blendFuncDestination = 0;

    std::string textureFileName;             // fromFile makes it relative to the plist's folder
    std::vector<unsigned char> textureImageData;   // the embedded image file, unpacked; empty when none
};

} // namespace engine

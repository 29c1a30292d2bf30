/*
 * Turns a parsed particle plist into a flat settings object. Loading from a file parses it first,
 * hands the root value to the same conversion, and then resolves the texture name against the
 * plist's folder. Only an error value or a root that is not a dictionary makes the conversion
 * fail; missing or unreadable settings fall back to defaults. An embedded texture is decoded, and
 * unpacked if compressed, on the way.
 */
#include "engine/plist/ParticleDefinition.h"

#include "engine/files/Files.h"
#include "engine/plist/Base64.h"
#include "engine/plist/GzipData.h"
#include "engine/plist/PlistReader.h"
#include "engine/plist/PlistValue.h"

namespace engine {

namespace {

// A missing key yields an absent value, whose asReal gives 0, so no setting needs its own presence
// check. Numeric strings are converted as well.
float number(const PlistValue& root, std::string_view key)
{
    return static_cast<float>(root[key].asReal());
}

// Builds four keys from one prefix: "startColor" reads startColorRed, startColorGreen,
// startColorBlue and startColorAlpha. A component left out is 0, alpha included.
Color4F colour(const PlistValue& root, const std::string& prefix)
{
    return {number(root, prefix + "Red"), number(root, prefix + "Green"), number(root, prefix + "Blue"),
            number(root, prefix + "Alpha")};
}

} // namespace

ParticleDefinition ParticleDefinition::fromPlist(const PlistValue& root)
{
    ParticleDefinition d;
    // The reader's message is passed on unchanged, so a caller of fromFile sees the line and
    // column of a syntax error.
    if (root.isError()) {
        d.error = root.errorMessage();
        return d;
    }
    if (root.type() != PlistValue::Type::Dict) {
        d.error = "not a dictionary";
        return d;
    }
    d.maxParticles = static_cast<int>(root["maxParticles"].asInt());
    d.duration = number(root, "duration");
    // Only 1 selects radius mode; a missing key or any other number means gravity.
    d.emitterType = root["emitterType"].asInt() == 1 ? EmitterType::Radius : EmitterType::Gravity;

    d.gravity = {number(root, "gravityx"), number(root, "gravityy")};
    d.speed = number(root, "speed");
    d.speedVariance = number(root, "speedVariance");
    d.radialAcceleration = number(root, "radialAcceleration");
    d.radialAccelVariance = number(root, "radialAccelVariance");
    d.tangentialAcceleration = number(root, "tangentialAcceleration");
    d.tangentialAccelVariance = number(root, "tangentialAccelVariance");

    d.maxRadius = number(root, "maxRadius");
    d.maxRadiusVariance = number(root, "maxRadiusVariance");
    d.minRadius = number(root, "minRadius");
    d.minRadiusVariance = number(root, "minRadiusVariance");
    d.rotatePerSecond = number(root, "rotatePerSecond");
    d.rotatePerSecondVariance = number(root, "rotatePerSecondVariance");

    d.angle = number(root, "angle");
    d.angleVariance = number(root, "angleVariance");
    d.particleLifespan = number(root, "particleLifespan");
    d.particleLifespanVariance = number(root, "particleLifespanVariance");
    d.startColor = colour(root, "startColor");
    d.startColorVariance = colour(root, "startColorVariance");
    d.finishColor = colour(root, "finishColor");
    d.finishColorVariance = colour(root, "finishColorVariance");
    d.startParticleSize = number(root, "startParticleSize");
    d.startParticleSizeVariance = number(root, "startParticleSizeVariance");
    d.finishParticleSize = number(root, "finishParticleSize");
    // Designer tools have written this key with a capital F.
    d.finishParticleSizeVariance = root.contains("finishParticleSizeVariance")
                                       ? number(root, "finishParticleSizeVariance")
                                       : number(root, "FinishParticleSizeVariance");
    d.rotationStart = number(root, "rotationStart");
    d.rotationStartVariance = number(root, "rotationStartVariance");
    d.rotationEnd = number(root, "rotationEnd");
    d.rotationEndVariance = number(root, "rotationEndVariance");
    d.sourcePositionVariance = {number(root, "sourcePositionVariancex"), number(root, "sourcePositionVariancey")};

    d.blendFuncSource = static_cast<int>(root["blendFuncSource"].asInt());
    d.blendFuncDestination = static_cast<int>(root["blendFuncDestination"].asInt());
    d.textureFileName = root["textureFileName"].asString();

    const PlistValue& embedded = root["textureImageData"];
    // A <data> element was already decoded by the reader, while a <string> still holds base64
    // text. Text that does not decode leaves the bytes empty instead of failing the whole
    // definition.
    std::vector<unsigned char> bytes = embedded.type() == PlistValue::Type::Data
                                           ? embedded.asData()
                                           : Base64::decode(embedded.asString()).value_or(std::vector<unsigned char>{});
    // Bytes without a gzip or zlib header are kept as they are, so an image embedded uncompressed
    // also works.
    if (GzipData::isCompressed(bytes))
        bytes = GzipData::inflate(bytes).value_or(std::vector<unsigned char>{});   // a broken image: use the file
    d.textureImageData = std::move(bytes);
    return d;
}

ParticleDefinition ParticleDefinition::fromFile(const Files& files, std::string_view file)
{
    ParticleDefinition d = fromPlist(PlistReader::parseFile(files, file));
    // After a failure there is no texture name to resolve, and the error is returned untouched.
    if (d.ok())
        d.textureFileName = files.siblingPath(file, d.textureFileName);
    return d;
}

} // namespace engine

/*
 * Checks how a particle definition is read from a property list: plain values, missing or unusable
 * ones, embedded picture data and the texture's path. Most tests wrap a few entries with
 * particlePlist, parse the text and pass the result to fromPlist, while the last one goes through
 * fromFile and real files on disk. The base64 and gzip helpers build the encoded input that the
 * reader has to undo.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/files/Files.h"
#include "engine/plist/ParticleDefinition.h"
#include "engine/plist/PlistReader.h"
#include "engine/files/TempDir.h"

using engine::ParticleDefinition;
using engine::PlistReader;

namespace {

// Packs three bytes into 24 bits and writes them as four groups of 6 bits. Bytes missing at the
// end count as zero bits and their characters become '='. A lone byte 0x89 gives the indexes 34
// and 16 and so "iQ==".
std::string base64(const std::vector<unsigned char>& bytes)
{
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const unsigned n = bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0)
                         | (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += alphabet[n >> 18 & 63];
        out += alphabet[n >> 12 & 63];
        out += i + 1 < bytes.size() ? alphabet[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
    }
    return out;
}

std::vector<unsigned char> gzip(const std::vector<unsigned char>& bytes)
{
    // Zeroed, which makes zlib use its default allocation functions.
    z_stream stream{};
    // Adding 16 to the window bits asks zlib for a gzip header and trailer in place of its own
    // format.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // The buffer holds the worst case, so a single deflate call with Z_FINISH can complete the
    // stream.
    std::vector<unsigned char> out(deflateBound(&stream, bytes.size()) + 32);
    stream.next_in = const_cast<unsigned char*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    // Cuts the buffer to the bytes written; total_out is read before deflateEnd releases the
    // stream's state.
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// The entries go into the dictionary unescaped, so they must already be valid XML.
std::string particlePlist(const std::string& entries)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>" + entries + "</dict></plist>";
}

} // namespace

TEST(PlistParticleDefinition, ReadsTheUsualKeys)
{
    // Whole-number fields such as maxParticles and emitterType are written as real here and must
    // still be read. The finish size variance is spelled with a capital F in the file, unlike its
    // neighbours, and the reader has to know that spelling.
    const auto d = ParticleDefinition::fromPlist(PlistReader::parse(particlePlist(R"(
        <key>maxParticles</key><real>120</real>
        <key>duration</key><real>-1</real>
        <key>emitterType</key><real>1</real>
        <key>gravityx</key><real>3</real><key>gravityy</key><real>-9.5</real>
        <key>speed</key><real>80</real><key>speedVariance</key><real>10</real>
        <key>angle</key><real>90</real><key>angleVariance</key><real>15</real>
        <key>radialAcceleration</key><real>-4</real><key>radialAccelVariance</key><real>1</real>
        <key>tangentialAcceleration</key><real>6</real><key>tangentialAccelVariance</key><real>2</real>
        <key>maxRadius</key><real>200</real><key>maxRadiusVariance</key><real>5</real>
        <key>minRadius</key><real>20</real><key>minRadiusVariance</key><real>1</real>
        <key>rotatePerSecond</key><real>45</real><key>rotatePerSecondVariance</key><real>3</real>
        <key>particleLifespan</key><real>2.5</real><key>particleLifespanVariance</key><real>0.5</real>
        <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.5</real>
        <key>startColorBlue</key><real>0.25</real><key>startColorAlpha</key><real>1</real>
        <key>startColorVarianceAlpha</key><real>0.1</real>
        <key>finishColorBlue</key><real>0.75</real><key>finishColorVarianceRed</key><real>0.2</real>
        <key>startParticleSize</key><real>32</real><key>startParticleSizeVariance</key><real>4</real>
        <key>finishParticleSize</key><real>8</real><key>FinishParticleSizeVariance</key><real>2</real>
        <key>rotationStart</key><real>10</real><key>rotationStartVariance</key><real>1</real>
        <key>rotationEnd</key><real>360</real><key>rotationEndVariance</key><real>7</real>
        <key>sourcePositionVariancex</key><real>30</real><key>sourcePositionVariancey</key><real>12</real>
        <key>blendFuncSource</key><integer>770</integer><key>blendFuncDestination</key><integer>1</integer>
        <key>textureFileName</key><string>petal.png</string>
    )")));
    ASSERT_TRUE(d.ok()) << d.error;
    EXPECT_EQ(d.maxParticles, 120);
    EXPECT_EQ(d.duration, -1);
    EXPECT_EQ(d.emitterType, ParticleDefinition::EmitterType::Radius);
    EXPECT_EQ(d.gravity, engine::Vec2(3, -9.5f));
    EXPECT_EQ(d.speed, 80);
    EXPECT_EQ(d.speedVariance, 10);
    EXPECT_EQ(d.angle, 90);
    EXPECT_EQ(d.angleVariance, 15);
    EXPECT_EQ(d.radialAcceleration, -4);
    EXPECT_EQ(d.radialAccelVariance, 1);
    EXPECT_EQ(d.tangentialAcceleration, 6);
    EXPECT_EQ(d.tangentialAccelVariance, 2);
    EXPECT_EQ(d.maxRadius, 200);
    EXPECT_EQ(d.maxRadiusVariance, 5);
    EXPECT_EQ(d.minRadius, 20);
    EXPECT_EQ(d.minRadiusVariance, 1);
    EXPECT_EQ(d.rotatePerSecond, 45);
    EXPECT_EQ(d.rotatePerSecondVariance, 3);
    EXPECT_EQ(d.particleLifespan, 2.5f);
    EXPECT_EQ(d.particleLifespanVariance, 0.5f);
    // Colours are put together from one key per channel, and a channel without a key stays 0:
    // finishColor below has only a blue key, so its alpha is 0 as well.
    EXPECT_EQ(d.startColor, engine::Color4F(1, 0.5f, 0.25f, 1));
    // These are exact comparisons, so 0.1 must be rounded to the same float as the literal.
    EXPECT_EQ(d.startColorVariance, engine::Color4F(0, 0, 0, 0.1f));
    EXPECT_EQ(d.finishColor, engine::Color4F(0, 0, 0.75f, 0));
    EXPECT_EQ(d.finishColorVariance, engine::Color4F(0.2f, 0, 0, 0));
    EXPECT_EQ(d.startParticleSize, 32);
    EXPECT_EQ(d.startParticleSizeVariance, 4);
    EXPECT_EQ(d.finishParticleSize, 8);
    EXPECT_EQ(d.finishParticleSizeVariance, 2);
    EXPECT_EQ(d.rotationStart, 10);
    EXPECT_EQ(d.rotationStartVariance, 1);
    EXPECT_EQ(d.rotationEnd, 360);
    EXPECT_EQ(d.rotationEndVariance, 7);
    EXPECT_EQ(d.sourcePositionVariance, engine::Vec2(30, 12));
    EXPECT_EQ(d.blendFuncSource, 770);
    EXPECT_EQ(d.blendFuncDestination, 1);
    // fromPlist knows no folder and leaves the name as written; the folder is added by fromFile.
    EXPECT_EQ(d.textureFileName, "petal.png");
    EXPECT_TRUE(d.textureImageData.empty());
}

TEST(PlistParticleDefinition, MissingKeysAreZero)
{
    // The only entry is a speed that holds text, so every other field is missing and the speed
    // cannot be used; neither makes the definition fail.
    const auto d = ParticleDefinition::fromPlist(PlistReader::parse(particlePlist("<key>speed</key><string>x</string>")));
    ASSERT_TRUE(d.ok());
    const ParticleDefinition zero;
    EXPECT_EQ(d.maxParticles, 0);
    EXPECT_EQ(d.duration, 0);
    EXPECT_EQ(d.speed, 0);                      // not a number: the default
    EXPECT_EQ(d.emitterType, ParticleDefinition::EmitterType::Gravity);
    EXPECT_EQ(d.gravity, zero.gravity);
    EXPECT_EQ(d.startColor, engine::Color4F(0, 0, 0, 0));
    EXPECT_EQ(d.finishParticleSizeVariance, 0);
    EXPECT_EQ(d.blendFuncSource, 0);
    EXPECT_TRUE(d.textureFileName.empty());

    // Here the definition as a whole fails: first the text breaks off before its closing tags,
    // then the root is an array and not a dictionary.
    EXPECT_FALSE(ParticleDefinition::fromPlist(PlistReader::parse("<plist><dict>")).ok());
    EXPECT_FALSE(ParticleDefinition::fromPlist(PlistReader::parse("<plist><array/></plist>")).ok());
}

TEST(PlistParticleDefinition, UnpacksEmbeddedImages)
{
    // Nothing decodes this as a picture; the bytes only have to come back unchanged. At 16 bytes
    // their base64 form also ends in padding.
    const std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 1, 2, 3, 4, 5, 6, 7, 8};
    const struct {
        std::string encoded;
        std::vector<unsigned char> expected;
    } cases[] = {
        {base64(gzip(png)), png},                       // the usual form: gzip, then base64
        {base64(png), png},                             // plain image bytes
        {base64({0x1f, 0x8b, 8, 0, 0, 0}), {}},         // broken gzip: no embedded image
        {"not base64!", {}},
    };
    for (const auto& c : cases) {
        const auto d = ParticleDefinition::fromPlist(PlistReader::parse(
            particlePlist("<key>textureImageData</key><string>" + c.encoded + "</string>")));
        // Unusable picture data leaves the definition itself valid and only the data empty.
        ASSERT_TRUE(d.ok());
        EXPECT_EQ(d.textureImageData, c.expected) << c.encoded;
    }
}

TEST(PlistParticleDefinition, TextureNameIsRelativeToTheFile)
{
    // Declared before files, so the folder outlives the object that searches it.
    TempDir dir;
    engine::Files files;
    files.setSearchPaths({dir.path()});
    dir.write("animation/lizi/petal.plist",
              particlePlist("<key>textureFileName</key><string>petal.png</string>"));
    dir.write("animation/lizi/petal.png");
    const auto d = ParticleDefinition::fromFile(files, "animation/lizi/petal.plist");
    ASSERT_TRUE(d.ok()) << d.error;
    // The folder of the definition is put in front of the name, "animation/lizi/" and "petal.png",
    // and the result stays relative to the search path.
    EXPECT_EQ(d.textureFileName, "animation/lizi/petal.png");
    // A file that cannot be found is reported through ok() like a parse failure.
    EXPECT_FALSE(ParticleDefinition::fromFile(files, "animation/none.plist").ok());
}

/*
 * Runs particle emitters at fixed time steps and compares particle counts, positions, pictures and
 * draw commands with values worked out from their definitions. Emitters are stepped in two ways:
 * through the scene with the harness clock, where parents and removal matter, or directly through
 * run, where only the simulation does. The expected counts rest on one relation: the emission rate
 * is maxParticles divided by particleLifespan.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/ResourceFixture.h"
#include "harness/EngineHarness.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60;

// White particles rising at 50 units a second within 30 degrees of straight up.
ParticleDefinition definition(int maxParticles, float life, float duration)
{
    ParticleDefinition d;
    d.maxParticles = maxParticles;
    d.particleLifespan = life;
    d.duration = duration;
    d.speed = 50;
    d.angle = 90;
    d.angleVariance = 30;
    d.startColor = {1, 1, 1, 1};
    d.finishColor = {1, 1, 1, 0};
    d.startParticleSize = 8;
    d.finishParticleSize = 2;
    d.blendFuncSource = 770;
    d.blendFuncDestination = 1;
    return d;
}

// Steps the emitter directly, so it needs no parent or scene. Rounding the number of frames
// matters because the float quotient can fall just below a whole number, and cutting it off would
// lose a frame: 3 seconds give 180 updates.
void run(ParticleSystem& emitter, float seconds)
{
    for (int i = 0; i < std::lround(seconds / kFrame); ++i)
        emitter.update(kFrame);
}

class ParticleSystemTest : public ::testing::Test, protected ResourceFixture {
protected:
    EngineHarness harness;
    // Calls into harness, so it must stay declared after it.
    std::shared_ptr<Scene> scene = harness.runEmptyScene();
};

} // namespace

// At 60 a second there are about 30 particles after half a second. After 3 seconds births and
// deaths balance at the maximum of 60, and the tolerance of 1 leaves room for a birth or death
// that falls on a frame's edge.
TEST_F(ParticleSystemTest, EmitsLifeOverMaximumEverySecondWhileRunningHiddenOrNot)
{
    for (const bool hidden : {false, true}) {
        auto emitter = ParticleSystem::create(definition(60, 1, ParticleSystem::kForever));
        EXPECT_FLOAT_EQ(emitter->getEmissionRate(), 60) << "maxParticles / particleLifespan";
        auto holder = Node::create<Node>();
        // Hides the parent and not the emitter, so the case covers visibility inherited from
        // above.
        holder->setVisible(!hidden);
        holder->addChild(emitter);
        scene->addChild(holder);
        harness.advance(0.5);
        EXPECT_NEAR(static_cast<double>(emitter->getParticleCount()), 30, 1) << "hidden " << hidden;
        harness.advance(2.5);
        EXPECT_NEAR(static_cast<double>(emitter->getParticleCount()), 60, 1) << "hidden " << hidden;
        EXPECT_LE(emitter->getParticleCount(), 60u);
        EXPECT_TRUE(emitter->isActive());
        scene->removeChild(holder);
    }
}

// Emission ends at 0.5 s and a particle lives 0.25 s, so at 0.55 s the latest ones are still there
// and by 0.85 s, past 0.75 s, all are gone.
TEST_F(ParticleSystemTest, StopsEmittingAfterItsDurationAndRemovesItselfWhenAskedOnceEmpty)
{
    for (const bool autoRemove : {false, true}) {
        auto emitter = ParticleSystem::create(definition(100, 0.25f, 0.5f));
        emitter->setAutoRemoveOnFinish(autoRemove);
        scene->addChild(emitter);
        harness.advance(0.55);
        EXPECT_FALSE(emitter->isActive());
        EXPECT_GT(emitter->getParticleCount(), 0u) << "the last particles live on";
        harness.advance(0.3);
        EXPECT_EQ(emitter->getParticleCount(), 0u);
        EXPECT_EQ(emitter->getParent() != nullptr, !autoRemove) << "auto-remove " << autoRemove;
        // When the emitter has already removed itself this is a call without a parent, and the
        // error check after the loop covers that too.
        emitter->removeFromParent();
    }
    EXPECT_TRUE(harness.errors().empty());
}

// The rate is 2000 / 2 = 1000 a second, or about 16.7 particles a frame. That is why a full
// emitter may be short by up to 17 just after a frame's deaths. Three seconds is longer than the
// life of 2, so the count has levelled off.
TEST_F(ParticleSystemTest, HoldsTwoThousandParticlesInOneBatch)
{
    auto emitter = ParticleSystem::create(definition(2000, 2, ParticleSystem::kForever));
    run(*emitter, 3);
    EXPECT_GE(emitter->getParticleCount(), 2000u - 17) << "full but for one frame's deaths";
    EXPECT_LE(emitter->getParticleCount(), 2000u);
    renderer().setChunkQuads(4096);             // one played chunk: the batch shows as one command
    renderer().drawFrame(*emitter);
    const auto draws = renderer().draws();
    ASSERT_EQ(draws.size(), 1u);
    // Each particle is a quad drawn as two triangles, which makes 6 vertices.
    EXPECT_EQ(draws[0].vertices.size(), emitter->getParticleCount() * 6);
    EXPECT_EQ(draws[0].command.blend, BlendMode::Additive) << "a destination factor of GL_ONE adds light";
}

TEST_F(ParticleSystemTest, RepeatsExactlyUnderTheSameSeed)
{
    const auto positions = [](uint32_t seed) {
        auto emitter = ParticleSystem::create(definition(50, 1, ParticleSystem::kForever));
        // The seed must be set before the first update, since births draw on the random numbers.
        emitter->setSeed(seed);
        run(*emitter, 0.5f);
        std::vector<std::pair<float, float>> out;
        for (size_t i = 0; i < emitter->getParticleCount(); ++i)
            out.emplace_back(emitter->particle(i).position.x, emitter->particle(i).position.y);
        return out;
    };
    // Compares exact floats in storage order, so a change in the order of random draws or of
    // particles between two runs also fails.
    EXPECT_EQ(positions(7), positions(7));
    EXPECT_NE(positions(7), positions(8));
}

TEST_F(ParticleSystemTest, MovesParticlesByGravityOrAboutTheCentre)
{
    ParticleDefinition falling = definition(1, 10, ParticleSystem::kForever);
    falling.angleVariance = 0;
    falling.gravity = {0, -100};
    // Copied after gravity was set, so the turning emitter carries a gravity too; its expected
    // path has no share of it.
    ParticleDefinition turning = falling;
    turning.emitterType = ParticleDefinition::EmitterType::Radius;
    turning.maxRadius = 100;
    turning.minRadius = 0;
    turning.rotatePerSecond = 90;

    auto gravity = ParticleSystem::create(falling);
    auto radius = ParticleSystem::create(turning);
    for (auto* emitter : {gravity.get(), radius.get()}) {
        // The definition's own rate would be 1 / 10 = 0.1 a second, far too slow for a birth in
        // the first update. At 100 a second, 0.1 s makes 10 births due, and maxParticles holds
        // them to one.
        emitter->setEmissionRate(100);
        emitter->update(0.1f);                   // the particle is born
        ASSERT_EQ(emitter->getParticleCount(), 1u);
    }
    // The radius goes from 100 to 0 in 10 s, so it loses 10 a second: 99 after this update and 89
    // after 1.1 s. The particle thus ages by the full step in the update that creates it.
    EXPECT_NEAR(radius->particle(0).position.length(), 100 - 10 * 0.1, 0.01) << "radius shrinks to 0 over life";
    run(*gravity, 1);
    run(*radius, 1);
    // Up at 50 a second, slowed by 100 a second squared: near 50 t - 50 t^2 at 1.1 s.
    EXPECT_NEAR(gravity->particle(0).position.y, 50 * 1.1 - 50 * 1.1 * 1.1, 2.0);
    EXPECT_NEAR(gravity->particle(0).position.x, 0, 0.01);
    const Vec2 p = radius->particle(0).position;
    EXPECT_NEAR(p.length(), 100 - 10 * 1.1, 0.1);
    // The particle sits opposite to its angle, so the position is negated before the angle is
    // taken. The expected angle is 90 + 99 = 189 degrees.
    const double turned = std::atan2(-p.y, -p.x) * 180 / 3.14159265 - (90 + 90 * 1.1);
    // atan2 gives 189 degrees as -171, and the remainder folds that difference of -360 to 0.
    EXPECT_NEAR(std::remainder(turned, 360), 0, 0.5) << "born at 90 degrees, turning 90 degrees a second";
}

TEST_F(ParticleSystemTest, TakesItsPictureFromTheFileTheEmbeddedDataOrASoftDot)
{
    writeImage("fx/spark.png", 16, 16);
    writeImage("fx/embedded.png", 8, 8);
    const auto embedded = context().files().readBytes("fx/embedded.png");
    ASSERT_TRUE(embedded);
    struct Case {
        const char* file;
        bool withData;
        int width;
    };
    // Each source has its own width, so the width tells which one was used: the file wins over
    // embedded data, the data serves when the file is gone, and the 32 wide dot remains when there
    // is neither.
    const Case cases[] = {{"fx/spark.png", true, 16}, {"fx/gone.png", true, 8}, {"fx/gone.png", false, 32}};
    for (const Case& c : cases) {
        ParticleDefinition d = definition(10, 1, ParticleSystem::kForever);
        d.textureFileName = c.file;
        if (c.withData)
            d.textureImageData = *embedded;
        auto emitter = ParticleSystem::create(d);
        ASSERT_TRUE(emitter->getTexture()) << c.file;
        EXPECT_EQ(emitter->getTexture()->width(), c.width) << c.file << " data " << c.withData;
    }
}

TEST_F(ParticleSystemTest, AMissingDefinitionGivesAnEmitterThatShowsNothingLoggedOnce)
{
    // Both passes ask for the same path under one harness, so the single log line shows that the
    // second emitter does not report it again.
    for (int i = 0; i < 2; ++i) {
        auto emitter = ParticleSystem::create("fx/missing_particles.plist");
        scene->addChild(emitter);
        harness.advance(0.5);
        EXPECT_FALSE(emitter->isActive());
        EXPECT_EQ(emitter->getParticleCount(), 0u);
    }
    EXPECT_EQ(logLinesMentioning("fx/missing_particles.plist"), 1u);
}

TEST_F(ParticleSystemTest, LoadsADefinitionFile)
{
    writeImage("fx/petal.png", 12, 12);
    writeText("fx/petals.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
<key>maxParticles</key><integer>40</integer><key>particleLifespan</key><real>2</real>
<key>duration</key><real>-1</real><key>emitterType</key><integer>0</integer>
<key>speed</key><real>30</real><key>startParticleSize</key><real>10</real>
<key>startColorAlpha</key><real>1</real><key>blendFuncSource</key><integer>1</integer>
<key>blendFuncDestination</key><integer>771</integer>
<key>textureFileName</key><string>petal.png</string></dict></plist>)");
    auto emitter = ParticleSystem::create("fx/petals.plist");
    EXPECT_EQ(emitter->getTotalParticles(), 40);
    // 40 particles over a life of 2 s make 20 a second. After the one second run below, none has
    // died yet, so about 20 are alive.
    EXPECT_FLOAT_EQ(emitter->getEmissionRate(), 20);
    EXPECT_EQ(emitter->getBlendMode(), BlendMode::Premultiplied);
    ASSERT_TRUE(emitter->getTexture());
    EXPECT_EQ(emitter->getTexture()->width(), 12) << "the picture beside the definition";
    run(*emitter, 1);
    EXPECT_NEAR(static_cast<double>(emitter->getParticleCount()), 20, 1);
}

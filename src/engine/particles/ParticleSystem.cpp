/*
 * Simulates and draws an emitter whose live particles fill the front of a fixed pool. Each update
 * emits what the elapsed time calls for, ends emission once the duration is over, then ages the
 * live particles and closes the gaps left by dead ones. initParticle draws the start values and
 * per-second changes once, advance applies them step by step, and draw turns the current state
 * into quads.
 */
#include "engine/particles/ParticleSystem.h"

#include <SDL_log.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>

#include "engine/files/Files.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/resources/MissingResources.h"
#include "engine/resources/ResourceContext.h"

namespace engine {

namespace {
constexpr int kGlBlendOne = 1;
constexpr int kDotSize = 32;

// Records every call but logs only the first for a given name; a later, different message about
// the same name is not logged.
void reportOnce(const std::string& what, const std::string& message)
{
    MissingResources::instance().record("particles", what);
    static std::unordered_set<std::string> reported;
    if (reported.insert(what).second)
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "particles: %s: %s", message.c_str(), what.c_str());
}

float radians(float degrees)
{
    return degrees * std::numbers::pi_v<float> / 180;
}

float clamp01(float v)
{
    return std::clamp(v, 0.f, 1.f);
}

// A white disc fading to its rim, for emitters whose picture is missing.
Image softDot()
{
    Image image(kDotSize, kDotSize);
    const float centre = (kDotSize - 1) / 2.f;
    for (int y = 0; y < kDotSize; ++y)
        for (int x = 0; x < kDotSize; ++x) {
            // Distance from the centre as a share of the radius, 15.5. Pixel (15, 15) gives about
            // 0.046 and alpha 243; a corner gives about 1.41, which the clamp turns into alpha 0.
            const float d = std::hypot(static_cast<float>(x) - centre, static_cast<float>(y) - centre) / centre;
            const auto a = static_cast<uint8_t>(255 * clamp01(1 - d));
            image.setPixel(x, y, {a, a, a, a});   // premultiplied white
        }
    return image;
}

uint32_t nextDefaultSeed()
{
    static uint32_t emitters = 0;
    // The factor is odd, so the wrapping product gives different counts different seeds. Seeds
    // follow the order in which emitters are constructed.
    return 0x9E3779B9u * ++emitters;
}
} // namespace

std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile)
{
    ParticleDefinition definition = ParticleDefinition::fromFile(ResourceContext::current().files(), plistFile);
    if (!definition.ok()) {
        reportOnce(plistFile, definition.error);
        // Callers get a node rather than null. Being inactive and empty, it leaves its parent on
        // its first update if auto-remove is on.
        auto empty = Node::create<ParticleSystem>();
        empty->m_active = false;
        return empty;
    }
    return create(definition);
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(const ParticleDefinition& definition)
{
    return Node::create<ParticleSystem>(definition);
}

ParticleSystem::ParticleSystem(ParticleDefinition definition)
    : m_definition(std::move(definition)), m_random(nextDefaultSeed())
{
    m_total = std::clamp(m_definition.maxParticles, 0, kMaxParticles);
    m_particles.resize(static_cast<size_t>(m_total));
    const float life = m_definition.particleLifespan;
    // Uses the clamped total: 200 particles living 2 seconds give 100 a second. A life of zero or
    // less gives rate 0, which update takes as no emission.
    m_emissionRate = life > 0 ? static_cast<float>(m_total) / life : 0;
    m_blend = m_definition.blendFuncDestination == kGlBlendOne ? BlendMode::Additive : BlendMode::Premultiplied;
}

void ParticleSystem::init()
{
    chooseTexture();
    scheduleUpdate();
}

void ParticleSystem::chooseTexture()
{
    ResourceContext& context = ResourceContext::current();
    const std::string& file = m_definition.textureFileName;
    if (!file.empty() && context.files().isFileExist(file) && setTexture(file))
        return;
    if (!m_definition.textureImageData.empty()) {
        if (auto image = Image::decode(m_definition.textureImageData)) {
            m_texture = context.renderer().createTexture(*image);
            return;
        }
    }
    // Reached when the file is absent or unusable and no embedded image decodes. An emitter that
    // names no file gets the dot without a report.
    if (!file.empty())
        reportOnce(file, "missing picture, drawn as soft dots");
    m_texture = context.renderer().createTexture(softDot());
}

void ParticleSystem::setTexture(std::shared_ptr<Texture> texture)
{
    if (texture)
        m_texture = std::move(texture);
}

bool ParticleSystem::setTexture(const std::string& file)
{
    auto texture = ResourceContext::current().textures().get(file);
    if (!texture)
        return false;
    m_texture = std::move(texture);
    return true;
}

void ParticleSystem::stopSystem()
{
    m_active = false;
    // Live particles stay in the pool, so update keeps moving them until they die.
    m_elapsed = m_definition.duration;
    m_emitCounter = 0;
}

void ParticleSystem::resetSystem()
{
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    // Dropping the count is enough, as initParticle fills a slot again before it is used. The
    // generator is not reseeded, so a rerun draws new values unless setSeed is called.
    m_count = 0;
}

float ParticleSystem::randomMinus1To1()
{
    // Maps 0 to -1 and the generator's maximum to 1. The division is done in double because a
    // float cannot hold every 32-bit value exactly.
    return static_cast<float>(static_cast<double>(m_random()) / std::mt19937::max() * 2 - 1);
}

void ParticleSystem::update(float dt)
{
    if (m_active && m_emissionRate > 0) {
        // Despite its name, this is the seconds between two particles. At 100 a second it is 0.01,
        // so a step of 0.025 emits two and carries 0.005 over.
        const float rate = 1 / m_emissionRate;
        // Time is not saved up while the pool is full, or a burst would follow as soon as slots
        // came free.
        if (m_count < m_particles.size())
            m_emitCounter += dt;
        while (m_count < m_particles.size() && m_emitCounter > rate) {
            addParticle();
            m_emitCounter -= rate;
        }
    }
    if (m_active) {
        m_elapsed += dt;
        if (m_definition.duration != kForever && m_elapsed > m_definition.duration)
            stopSystem();
    }

    // New particles are aged here too, by the whole step. The index stays put after a death,
    // because the particle moved into the slot has not been stepped yet.
    for (size_t i = 0; i < m_count;) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        if (p.timeToLive > 0) {
            advance(p, dt);
            ++i;
        } else {
            p = m_particles[--m_count];           // the last live one takes the dead one's slot
        }
    }

    if (!m_active && m_count == 0 && m_autoRemove && getParent()) {
        auto keep = shared_from_this();           // leaving the parent must not end this call
        removeFromParent();
    }
}

// The caller must make sure the pool has a free slot, as the loop in update does.
void ParticleSystem::addParticle()
{
    initParticle(m_particles[m_count++]);
}

// The order and number of random draws are part of the result: adding, dropping or moving one
// changes what a given seed produces.
void ParticleSystem::initParticle(Particle& p)
{
    const ParticleDefinition& d = m_definition;
    p.timeToLive = std::max(0.f, d.particleLifespan + d.particleLifespanVariance * randomMinus1To1());
    // The floor keeps the divisions below finite when the life is zero; such a particle dies in
    // the same update.
    const float life = std::max(p.timeToLive, 1e-6f);

    p.position = {d.sourcePositionVariance.x * randomMinus1To1(), d.sourcePositionVariance.y * randomMinus1To1()};

    // Start and end colours, each channel with its variance, kept within 0..1.
    for (float Color4F::*channel : {&Color4F::r, &Color4F::g, &Color4F::b, &Color4F::a}) {
        const float start = clamp01(d.startColor.*channel + d.startColorVariance.*channel * randomMinus1To1());
        const float end = clamp01(d.finishColor.*channel + d.finishColorVariance.*channel * randomMinus1To1());
        p.color.*channel = start;
        // Going from 1 to 0.2 over 2 seconds gives -0.4 a second.
        p.deltaColor.*channel = (end - start) / life;
    }

    p.size = std::max(0.f, d.startParticleSize + d.startParticleSizeVariance * randomMinus1To1());
    if (d.finishParticleSize == -1) {             // -1: the size stays what it started as
        p.deltaSize = 0;
    } else {
        const float end = std::max(0.f, d.finishParticleSize + d.finishParticleSizeVariance * randomMinus1To1());
        p.deltaSize = (end - p.size) / life;
    }

    const float rotationStart = d.rotationStart + d.rotationStartVariance * randomMinus1To1();
    const float rotationEnd = d.rotationEnd + d.rotationEndVariance * randomMinus1To1();
    p.rotation = rotationStart;
    p.deltaRotation = (rotationEnd - rotationStart) / life;

    const float angle = radians(d.angle + d.angleVariance * randomMinus1To1());
    if (d.emitterType == ParticleDefinition::EmitterType::Gravity) {
        const float speed = d.speed + d.speedVariance * randomMinus1To1();
        p.direction = Vec2{std::cos(angle), std::sin(angle)} * speed;
        p.radialAccel = d.radialAcceleration + d.radialAccelVariance * randomMinus1To1();
        p.tangentialAccel = d.tangentialAcceleration + d.tangentialAccelVariance * randomMinus1To1();
    } else {
        // Particles start at the maximum radius and travel to the minimum one.
        const float startRadius = d.maxRadius + d.maxRadiusVariance * randomMinus1To1();
        const float endRadius = d.minRadius + d.minRadiusVariance * randomMinus1To1();
        p.radius = startRadius;
        p.deltaRadius = (endRadius - startRadius) / life;
        p.angle = angle;
        // Holds radians per second despite its name, so 90 degrees is stored as about 1.571.
        p.degreesPerSecond = radians(d.rotatePerSecond + d.rotatePerSecondVariance * randomMinus1To1());
        // Replaces the position drawn above. The minus signs put angle 0 to the left of the
        // emitter.
        p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
}

void ParticleSystem::advance(Particle& p, float dt) const
{
    if (m_definition.emitterType == ParticleDefinition::EmitterType::Gravity) {
        const float length = p.position.length();
        // A particle exactly on the emitter has no outward direction; the zero vector avoids
        // dividing by zero and leaves gravity alone to act.
        const Vec2 radial = length > 0 ? p.position / length : Vec2{};
        // The outward direction turned a quarter counter-clockwise: at (3, 4) radial is (0.6, 0.8)
        // and tangential is (-0.8, 0.6).
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + m_definition.gravity;
        // Velocity changes first, so the move below already uses the new one; swapping the two
        // lines would alter every path.
        p.direction += accel * dt;
        p.position += p.direction * dt;
    } else {
        p.angle += p.degreesPerSecond * dt;
        p.radius += p.deltaRadius * dt;
        p.position = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    for (float Color4F::*channel : {&Color4F::r, &Color4F::g, &Color4F::b, &Color4F::a})
        p.color.*channel += p.deltaColor.*channel * dt;
    p.size = std::max(0.f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& world)
{
    if (m_count == 0 || !m_texture)
        return;
    const Color3B tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.f;
    // Clamping comes before the cast because summed colour steps can drift slightly outside 0..1.
    // A value of 0.5 becomes 128.
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255)); };
    m_quads.resize(m_count);
    for (size_t i = 0; i < m_count; ++i) {
        const Particle& p = m_particles[i];
        const Color4B color{byte(p.color.r * tint.r / 255.f), byte(p.color.g * tint.g / 255.f),
                            byte(p.color.b * tint.b / 255.f), byte(p.color.a * opacity)};
        const float half = p.size / 2;
        // At 90 degrees c is 0 and s is 1, so the upper-left corner (-half, half) lands on (half,
        // half), a clockwise turn.
        const float r = radians(p.rotation);
        const float c = std::cos(r), s = std::sin(r);
        // Corners about the particle's centre, turned clockwise by its rotation.
        const auto corner = [&](float x, float y) {
            return world.apply(Vec2{p.position.x + x * c + y * s, p.position.y - x * s + y * c});
        };
        // Corners go lower left, lower right, upper left, upper right. The lower ones take texture
        // row 1, since the picture's rows run downwards.
        m_quads[i] = {{{
            {corner(-half, -half), {0, 1}, color},
            {corner(half, -half), {1, 1}, color},
            {corner(-half, half), {0, 0}, color},
            {corner(half, half), {1, 0}, color},
        }}};
    }
    // Each particle has its own colour, so the tinting program is used even for white ones.
    const Texture* texture = m_texture.get();
    const DrawState state = isDisplayedGrey()
                                ? DrawState::grey(texture, getDisplayedGreyStrength(), m_blend)
                                : DrawState{texture, Program::TextureColor, m_blend, kDefaultGreyStrength};
    renderer.drawQuads(state, m_quads);
}

} // namespace engine

#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/particles/Particle.h"
#include "engine/plist/ParticleDefinition.h"
#include "engine/render/BlendMode.h"
#include "engine/render/Quad.h"

namespace engine {

class Texture;

// A particle emitter made from a definition file: gravity or radius mode, colours,
// sizes, rotation and life with their variances. Particles live in a pool of the
// definition's size and are drawn as one batch of quads; they move with the emitter
// node. It emits maxParticles / particleLifespan particles a second from the moment it
// runs, hidden or not, for `duration` seconds (-1: for ever); then the live ones die out.
// With auto-remove on, the emitter leaves its parent once it has stopped and is empty.
// Random draws come from the emitter's own generator, so a seeded emitter repeats
// exactly. A missing or broken file gives an emitter that shows nothing, logged once.
class ParticleSystem : public Node {
public:
    static constexpr int kMaxParticles = 10000;   // bounds what a definition may ask for
    static constexpr float kForever = -1;

    static std::shared_ptr<ParticleSystem> create(const std::string& plistFile);
    static std::shared_ptr<ParticleSystem> create(const ParticleDefinition& definition);

    explicit ParticleSystem(ParticleDefinition definition = {});
    void init() override;
    [[nodiscard]] const char* className() const override { return "ParticleSystem"; }

    void setSeed(uint32_t seed) { m_random.seed(seed); }
    void setAutoRemoveOnFinish(bool autoRemove) { m_autoRemove = autoRemove; }
    [[nodiscard]] bool isAutoRemoveOnFinish() const { return m_autoRemove; }

    // The texture: the file named by the definition, else its embedded image, else a soft dot.
    void setTexture(std::shared_ptr<Texture> texture);
    bool setTexture(const std::string& file);     // false, texture kept, when missing
    [[nodiscard]] const std::shared_ptr<Texture>& getTexture() const { return m_texture; }
    void setBlendMode(BlendMode blend) { m_blend = blend; }
    [[nodiscard]] BlendMode getBlendMode() const { return m_blend; }

    void stopSystem();                            // no more emission; live particles go on
    void resetSystem();                           // empty, emitting again from the start
    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] size_t getParticleCount() const { return m_count; }
    [[nodiscard]] int getTotalParticles() const { return m_total; }
    void setEmissionRate(float perSecond) { m_emissionRate = perSecond > 0 ? perSecond : 0; }
    [[nodiscard]] float getEmissionRate() const { return m_emissionRate; }
    void setDuration(float seconds) { m_definition.duration = seconds; }
    [[nodiscard]] float getDuration() const { return m_definition.duration; }
    [[nodiscard]] const ParticleDefinition& getDefinition() const { return m_definition; }
    [[nodiscard]] const Particle& particle(size_t index) const { return m_particles[index]; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& world) override;

private:
    [[nodiscard]] float randomMinus1To1();
    void addParticle();
    void initParticle(Particle& p);
    void advance(Particle& p, float dt) const;
    void chooseTexture();

    ParticleDefinition m_definition;
    std::mt19937 m_random;
    std::vector<Particle> m_particles;            // the pool; the first m_count are alive
    size_t m_count = 0;
    int m_total = 0;
    float m_emissionRate = 0;
    float m_emitCounter = 0;
    float m_elapsed = 0;
    bool m_active = true;
    bool m_autoRemove = false;
    std::shared_ptr<Texture> m_texture;
    BlendMode m_blend = BlendMode::Premultiplied;
    std::vector<Quad> m_quads;                    // reused every frame
};

} // namespace engine

#pragma once

#include "app/battle/support/SkillWorld.h"
#include "app/battle/HeroShadowView.h"
#include "app/battle/SkillModel.h"
#include "app/skills/SkillRegistry.h"
#include "engine/actions/Call.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace casttest {

using Kind = FightEvent::Kind;

// A skill played to its end on the stand-in field, with every node it puts on the
// skill layer (two levels deep) and on the field watched frame by frame: when it
// came, where it stood, when it first moved and when it went.
class CastWorld : public battletest::SkillWorld {
protected:
    struct Seen {
        std::weak_ptr<engine::Node> node;
        const engine::Node* parent = nullptr;
        engine::Vec2 at;
        float scaleX = 1;
        bool flipped = false;
        float rotation = 0;
        double born = 0, moved = -1, gone = -1;
        std::string kind;                         // its class
        [[nodiscard]] double life() const { return gone - born; }
    };

    // Plays the skill until it completes (within 12 s of game time) and then `tail` more seconds.
    void play(std::shared_ptr<SkillModel> skill, double tail = 0)
    {
        bool done = false;
        m_seen.clear();
        m_start = now();
        skill->play(m_actor, m_targets, engine::Call::create([&done] { done = true; }));
        skill.reset();
        watch();
        m_done = engine().runUntil(
            [&] {
                watch();
                return done;
            },
            12);
        m_end = now();
        if (tail > 0)
            engine().runUntil(
                [&] {
                    watch();
                    return false;
                },
                tail);
        watch();
    }
    void watch()
    {
        const double t = now();
        std::vector<const engine::Node*> roots{&field().layer(), &field().field()};
        for (const auto& child : field().layer().getChildren())
            roots.push_back(child.get());
        for (const engine::Node* root : roots)
            for (const auto& child : root->getChildren()) {
                if (dynamic_cast<const HeroShadowView*>(child.get()) || child.get() == &field().actorMarker())
                    continue;
                auto found = std::find_if(m_seen.begin(), m_seen.end(),
                                          [&](const Seen& s) { return s.node.lock() == child; });
                if (found == m_seen.end()) {
                    m_seen.push_back({child, root, child->getPosition(), child->getScaleX(), child->isFlippedX(),
                                      child->getRotation(), t, -1, -1, child->className()});
                } else if (found->moved < 0 && found->at != child->getPosition()) {
                    found->moved = t;
                }
            }
        for (Seen& s : m_seen) {
            const auto node = s.node.lock();
            if (s.gone < 0 && (!node || node->getParent() != s.parent))
                s.gone = t;
        }
    }
    // The times of the events of a kind whose text (or who) is `text`; any text when empty.
    [[nodiscard]] std::vector<double> times(Kind kind, const std::string& text = {}) const
    {
        std::vector<double> out;
        for (const FightEvent& e : m_events.all())
            if (e.kind == kind && (text.empty() || e.text == text || e.who == text))
                out.push_back(e.time);
        return out;
    }
    [[nodiscard]] double first(Kind kind, const std::string& text = {}) const
    {
        const auto all = times(kind, text);
        return all.empty() ? -1 : all.front();
    }
    [[nodiscard]] std::vector<std::string> texts(Kind kind) const
    {
        std::vector<std::string> out;
        for (const FightEvent& e : m_events.all())
            if (e.kind == kind)
                out.push_back(e.text);
        return out;
    }
    // The watched nodes that stood under `parent`.
    [[nodiscard]] std::vector<Seen> under(const engine::Node& parent) const
    {
        std::vector<Seen> out;
        for (const Seen& s : m_seen)
            if (s.parent == &parent)
                out.push_back(s);
        return out;
    }
    // Starts the skill of the id without waiting for it, and gives the stage it built (the layer's
    // node of the layer's width), if any.
    engine::Node* start(int id)
    {
        auto skill = SkillRegistry::shared().create(id, field().layerNode());
        skill->play(m_actor, m_targets, nullptr);
        for (const auto& child : field().layer().getChildren())
            if (child->getContentSize().width == 750)
                return child.get();
        return nullptr;
    }
    [[nodiscard]] static engine::Node& scene() { return *engine::Runtime::instance()->getRunningScene(); }

    bool m_done = false;
    double m_start = 0, m_end = 0;
    std::vector<Seen> m_seen;
};

}  // namespace casttest

/*
 * Checks which render commands the clipping nodes produce, by drawing them into a recorder. A
 * recorded frame is reduced to a short string of steps, so the order of stencil, scissor and draw
 * commands can be compared with one literal, while positions and the scissor rectangle are read
 * from the commands themselves. One test uses the engine harness instead, because time has to pass
 * for a stencil's action to run.
 */
#include <gtest/gtest.h>

#include <string>

#include "harness/EngineHarness.h"
#include "engine/actions/MoveBy.h"
#include "engine/clip/StencilClip.h"
#include "engine/clip/ScissorClip.h"
#include "engine/shapes/ShapeNode.h"
#include "engine/sprites/DrawRecorder.h"
#include "engine/sprites/Sprite.h"

using namespace engine;

namespace {

// The frame as a string of steps: W (stencil write; Wa with an alpha threshold), C (content;
// Ci outside an inverted level's stencil), O (stencil off), S and - (scissor on and off), and
// one letter a draw: s for a shape, t for a texture.
std::string steps(const DrawRecorder& renderer)
{
    std::string out;
    // Commands of a kind not handled below add nothing to the string.
    for (const auto& command : renderer.commands()) {
        if (const auto* s = std::get_if<StencilCommand>(&command)) {
            // A negative alpha threshold means that none is in use. In the other branch, a content
            // step whose ref and mask differ belongs to an inverted level, and a phase that is
            // neither Write nor Content reads as the stencil being switched off.
            if (s->phase == StencilPhase::Write)
                out += std::string("W") + (s->alphaThreshold >= 0 ? "a" : "");
            else
                out += s->phase != StencilPhase::Content ? "O" : s->ref != s->mask ? "Ci" : "C";
        } else if (const auto* d = std::get_if<DrawCommand>(&command)) {
            // A texture serial of 0 marks a draw without a texture.
            out += d->textureSerial ? "t" : "s";
        } else if (const auto* sc = std::get_if<ScissorCommand>(&command)) {
            out += sc->enabled ? "S" : "-";
        }
    }
    return out;
}

std::shared_ptr<ShapeNode> square(float size)
{
    auto shape = Node::create<ShapeNode>();
    shape->drawSolidRect({0, 0}, {size, size}, {1, 1, 1, 1});
    return shape;
}

// Takes the smallest x and the smallest y separately, which gives the lower left corner of an
// axis-aligned square. An empty list gives 1e9 for both, far from the positions checked here.
Vec2 lowestCorner(const std::vector<Vertex>& vertices)
{
    Vec2 low{1e9f, 1e9f};
    for (const Vertex& v : vertices)
        low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
    return low;
}

} // namespace

TEST(StencilClip, DrawsTheStencilFirstThenItsChildrenUnderTheClip)
{
    struct Case {
        const char* name;
        bool withStencil;
        bool inverted;
        float threshold;
        std::string expected;
    };
    // WsCtO reads: start the stencil write, draw the square into it, switch to content, draw the
    // sprite, stencil off. With no stencil node the draw after W is missing, but the write step
    // itself still comes.
    const Case cases[] = {
        {"plain", true, false, 1, "WsCtO"},
        {"inverted", true, true, 1, "WsCitO"},
        {"inverted, empty stencil", false, true, 1, "WCitO"},
        {"sprite stencil with a threshold", true, false, 0.5f, "WatCtO"},
    };
    const auto texture = std::make_shared<Texture>(8, 8, true);
    for (const auto& c : cases) {
        auto clip = StencilClip::create();
        // A threshold below 1 is tried with a textured sprite, the others with a plain square. The
        // casts give both branches of the conditional the same type.
        if (c.withStencil)
            clip->setStencil(c.threshold < 1 ? std::static_pointer_cast<Node>(Sprite::createWithTexture(texture))
                                             : std::static_pointer_cast<Node>(square(10)));
        clip->setInverted(c.inverted);
        clip->setAlphaThreshold(c.threshold);
        clip->addChild(Sprite::createWithTexture(texture));
        DrawRecorder renderer;
        renderer.drawFrame(*clip);
        EXPECT_EQ(steps(renderer), c.expected) << c.name;
    }
}

TEST(StencilClip, StencilsFollowTheClipNodeAndNest)
{
    auto outer = StencilClip::create(square(100));
    outer->setPosition(50, 60);
    auto inner = StencilClip::create(square(10));
    inner->setInverted(true);
    inner->setPosition(5, 5);
    inner->addChild(square(1));
    outer->addChild(inner);
    DrawRecorder renderer;
    renderer.drawFrame(*outer);
    // Outer stencil (Ws), outer content (C), inner stencil (Ws), inverted content with its square
    // (Cis), then C again before O. Without that last C, whatever the outer clip drew after the
    // inner one would still be under the inner level.
    EXPECT_EQ(steps(renderer), "WsCWsCisCO") << "the inner level ends back in the outer level's content";
    const auto draws = renderer.draws();
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(lowestCorner(draws[0].vertices), Vec2(50, 60)) << "the outer stencil in the clip's space";
    // The inner position adds to the outer one: 50 + 5 and 60 + 5.
    EXPECT_EQ(lowestCorner(draws[1].vertices), Vec2(55, 65)) << "the inner stencil in the inner clip's space";
    EXPECT_EQ(lowestCorner(draws[2].vertices), Vec2(55, 65));
}

TEST(StencilClip, StencilActionsRunWhileTheClipIsOnScreen)
{
    EngineHarness harness;
    auto scene = harness.runEmptyScene();
    auto stencil = square(10);
    auto clip = StencilClip::create(stencil);
    // The stencil is not put in the scene by itself, so whether this action runs depends on the
    // clip.
    stencil->runAction(MoveBy::create(1, {100, 0}));
    harness.advance(0.5);
    EXPECT_EQ(stencil->getPositionX(), 0) << "off screen, nothing runs";
    scene->addChild(clip);
    harness.advance(0.5);
    // Half of a one-second move by 100 is 50. The tolerance allows for frames that do not meet the
    // half second exactly.
    EXPECT_NEAR(stencil->getPositionX(), 50, 2);
    // Removed without cleanup, and still the stencil has to stay at 50 through the next half
    // second.
    clip->removeFromParent(false);
    harness.advance(0.5);
    EXPECT_NEAR(stencil->getPositionX(), 50, 2);
}

TEST(ScissorClip, ScissorsItsRegionInWorldSpace)
{
    auto parent = Node::create<Node>();
    parent->setPosition(100, 200);
    auto clip = ScissorClip::create({10, 20, 300, 400});
    clip->setScale(0.5f);
    clip->addChild(square(5));
    parent->addChild(clip);
    DrawRecorder renderer;
    renderer.drawFrame(*parent);
    EXPECT_EQ(steps(renderer), "Ss-");
    const auto& first = std::get<ScissorCommand>(
        *std::find_if(renderer.commands().begin(), renderer.commands().end(),
                      [](const RenderCommand& c) { return std::holds_alternative<ScissorCommand>(c); }));
    // The parent's offset plus the scaled region: 100 + 10 * 0.5 = 105, 200 + 20 * 0.5 = 210, and
    // a size of 300 * 0.5 by 400 * 0.5.
    EXPECT_EQ(first.rect, Rect(105, 210, 150, 200));

    clip->setClippingEnabled(false);
    // The same recorder is used again. A new frame replaces the commands of the last one, so the
    // string holds just this frame's shape.
    renderer.drawFrame(*parent);
    EXPECT_EQ(steps(renderer), "s");
}

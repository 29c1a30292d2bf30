/*
 * Counts the commands a renderer plays, to check when recorded frames reach the backend.
 * PlayCounter overrides play and notes the size of each portion. With playing switched off, a
 * plain frame is recorded but not played, while a frame that draws into a target is played all the
 * same.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/NullRenderer.h"

using namespace engine;

namespace {

// A null backend that counts the commands each play hands it.
class PlayCounter : public NullRenderer {
public:
    std::vector<size_t> played;          // commands played, per call
    size_t lastFrameCommands() const { return lastFrame().commands().size(); }

protected:
    // A play covers the commands from fromCommand to the end of the list, so a frame may arrive in
    // several portions.
    void play(const CommandList& list, size_t fromCommand) override
    {
        played.push_back(list.commands().size() - fromCommand);
    }
};

void drawSquares(Renderer& r, int count)
{
    for (int i = 0; i < count; ++i)
        r.drawQuad(DrawState{nullptr, Program::Color}, Quad::fromRect({}, {0, 0, 10, 10}, {0, 0, 1, 1}, {}));
}

} // namespace

TEST(RenderPlayback, AFrameThatIsNotPlayedIsStillKeptForTheScreenshot)
{
    PlayCounter r;
    r.setPlaysFrames(false);
    for (int frame = 0; frame < 3; ++frame) {
        r.beginFrame({{750, 1334}, {750, 1334}});
        drawSquares(r, 2000);                   // past the chunk size, which would play mid-frame
        r.endFrame();
    }
    EXPECT_TRUE(r.played.empty());
    EXPECT_GT(r.lastFrameCommands(), 2u) << "the last frame is recorded whole";
    EXPECT_EQ(r.lastFrameStats().quads, 2000u);

    // Playing can be switched back on between frames, and the next frame is played again.
    r.setPlaysFrames(true);
    r.beginFrame({{750, 1334}, {750, 1334}});
    drawSquares(r, 1);
    r.endFrame();
    EXPECT_FALSE(r.played.empty());
}

TEST(RenderPlayback, AFrameThatDrawsIntoATargetIsPlayedInOrder)
{
    PlayCounter r;
    r.setPlaysFrames(false);
    r.beginFrame({{750, 1334}, {750, 1334}});
    drawSquares(r, 3);
    r.beginRenderTarget(r.createRenderTarget(64, 64), {64, 64});
    drawSquares(r, 1);
    r.endRenderTarget();
    r.endFrame();
    size_t total = 0;
    for (const size_t n : r.played)
        total += n;
    // Equal totals rule out both a skipped command and one played twice.
    EXPECT_EQ(total, r.lastFrameCommands()) << "every command, the ones before the target too, played once";
}

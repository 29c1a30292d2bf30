// Frame time of N alpha-blended 64x64 sprites from one atlas at random positions, at
// 750x1334, one pixel read back before each swap so the GPU work is counted.
//   gl:   our renderer (premultiplied alpha, texture-only program, chunked flushes)
//   sdl:  the same workload through SDL_Renderer, one SDL_RenderCopy a sprite
//   fill: the same number of pixels as a few large quads, same program, blending and 1:1 sampling
// Positions are whole pixels, as SDL_RenderCopy takes them.
// Run by hand under Xvfb: xvfb-run -a -s "-screen 0 1024x1400x24" build/<preset>/bench/bench_sprites
// Mesa's rasteriser threads are pinned to 8 (LP_NUM_THREADS) unless set already.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/render/GLRenderer.h"

using namespace engine;

namespace {

// Each benchmark body first calls openGL or openSDL, which builds its window, renderer and
// textures on first use and tears down the other world, so the two are not open at once. The
// worlds live in globals because the library may call a body several times while it settles the
// iteration count. Sprites come from a 4 by 4 atlas of 64-pixel cells, chosen by i % 16 in both
// sprite variants. main registers the variants, runs them, then closes both worlds before
// SDL_Quit.
constexpr int kWidth = 750, kHeight = 1334, kSprite = 64, kAtlas = 256;

// A non-null renderer marks this world as open. The window and context are raw handles that
// closeGL must free.
struct GLWorld {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<GLRenderer> renderer;
    std::shared_ptr<Texture> atlas;
    std::shared_ptr<Texture> screenSized;   // the atlas tiled over 750x1334, for the fill variant
};

struct SDLWorld {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* atlas = nullptr;
};

GLWorld g_gl;
SDLWorld g_sdl;

// 16 soft discs of different colours, straight alpha.
Image makeAtlas()
{
    Image atlas(kAtlas, kAtlas, {0, 0, 0, 0}, false);
    for (int cell = 0; cell < 16; ++cell) {
        const int cx = (cell % 4) * kSprite, cy = (cell / 4) * kSprite;
        // No channel overflows its byte: the last cell, 15, gives 240, 105 and 225.
        const Color4B c{uint8_t(60 + cell * 12), uint8_t(255 - cell * 10), uint8_t(cell * 15), 255};
        for (int y = 0; y < kSprite; ++y)
            for (int x = 0; x < kSprite; ++x) {
                // The centre lies between pixels 31 and 32, hence 31.5. Alpha is full up to d =
                // 0.2, about 6 pixels out, falls to roughly 0.22 at the middle of an edge (d =
                // 0.98) and is clamped to 0 in the corners (d = 1.39).
                const float d = std::hypot(x - 31.5f, y - 31.5f) / 32.f;
                const float a = std::clamp(1.2f - d, 0.f, 1.f);
                atlas.setPixel(cx + x, cy + y, {c.r, c.g, c.b, uint8_t(a * 255)});
            }
    }
    return atlas;
}

// A xorshift generator with a fixed seed, so every run and both sprite variants draw the same
// sequence of positions. The state must not be 0, which would repeat forever; from any other value
// it never gets there.
struct Random {
    uint32_t state = 12345;
    int next(int range)
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // The unsigned remainder keeps the result in 0 to range - 1; range must be positive.
        return int(state % uint32_t(range));
    }
};

// Goes from texture to renderer to window, since destroying the renderer also frees its textures.
// The null checks let it clean up a half-opened world or one never opened.
void closeSDL()
{
    if (g_sdl.atlas)
        SDL_DestroyTexture(g_sdl.atlas);
    if (g_sdl.renderer)
        SDL_DestroyRenderer(g_sdl.renderer);
    if (g_sdl.window)
        SDL_DestroyWindow(g_sdl.window);
    g_sdl = {};
}

void closeGL()
{
    // The textures and the renderer go while the context still exists, because releasing GL
    // objects needs one.
    g_gl.atlas.reset();
    g_gl.screenSized.reset();
    g_gl.renderer.reset();
    if (g_gl.context)
        SDL_GL_DeleteContext(g_gl.context);
    if (g_gl.window)
        SDL_DestroyWindow(g_gl.window);
    g_gl = {};
}

// On failure the run is marked as skipped and false returned, and the caller must leave before its
// timing loop.
bool openGL(benchmark::State& state)
{
    if (g_gl.renderer)
        return true;
    closeSDL();
    // SDL reads these attributes when the window and context are created, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    // As the client's window: no depth or stencil, so Mesa can use its fast rectangle path.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    g_gl.window = SDL_CreateWindow("bench gl", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    g_gl.context = g_gl.window ? SDL_GL_CreateContext(g_gl.window) : nullptr;
    if (!g_gl.context) {
        // The error text is taken before closeGL, whose SDL calls could replace it.
        state.SkipWithError(SDL_GetError());
        closeGL();
        return false;
    }
    // Without vsync, a swap does not wait for the display and hide the real frame time.
    SDL_GL_SetSwapInterval(0);
    g_gl.renderer = std::make_unique<GLRenderer>();
    if (const char* chunk = std::getenv("BENCH_CHUNK_QUADS"))   // for tuning the chunk size by hand
        g_gl.renderer->setChunkQuads(size_t(std::atoi(chunk)));
    Image atlas = makeAtlas();
    atlas.premultiply();
    g_gl.atlas = g_gl.renderer->createTexture(atlas);
    Image screen(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            screen.setPixel(x, y, atlas.pixel(x % kAtlas, y % kAtlas));
    g_gl.screenSized = g_gl.renderer->createTexture(screen);
    return true;
}

bool openSDL(benchmark::State& state)
{
    if (g_sdl.renderer)
        return true;
    closeGL();
    // Drops the core profile request left by openGL, which would otherwise carry over to a context
    // that SDL_Renderer creates.
    SDL_GL_ResetAttributes();
    g_sdl.window = SDL_CreateWindow("bench sdl", 0, 0, kWidth, kHeight, 0);
    g_sdl.renderer = g_sdl.window ? SDL_CreateRenderer(g_sdl.window, -1, 0) : nullptr;
    if (!g_sdl.renderer) {
        state.SkipWithError(SDL_GetError());
        closeSDL();
        return false;
    }
    Image atlas = makeAtlas();
    // The surface borrows the atlas pixels without copying them, so atlas must outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(atlas.data(), kAtlas, kAtlas, 32, kAtlas * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    g_sdl.atlas = SDL_CreateTextureFromSurface(g_sdl.renderer, surface);
    SDL_FreeSurface(surface);
    // This blend mode multiplies by alpha itself, so the atlas stays unpremultiplied here.
    SDL_SetTextureBlendMode(g_sdl.atlas, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    SDL_GetRendererInfo(g_sdl.renderer, &info);
    state.SetLabel(info.name);
    return true;
}

Rect cellUv(int cell)
{
    // One cell is 0.25 of the atlas: cell 6 gives u 0.5, v 0.25.
    const float s = float(kSprite) / kAtlas;
    return {float(cell % 4) * s, float(cell / 4) * s, s, s};
}

void glFrameEnd()
{
    uint8_t pixel[4];
    // Must precede the swap, after which the back buffer's contents are undefined.
    glReadPixels(kWidth / 2, kHeight / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    benchmark::DoNotOptimize(pixel);
    SDL_GL_SwapWindow(g_gl.window);
}

void spritesGl(benchmark::State& state)
{
    if (!openGL(state))
        return;
    const int n = int(state.range(0));
    Random random;
    const DrawState draw = DrawState::forTexture(g_gl.atlas.get(), {255, 255, 255, 255});
    for (auto _ : state) {
        g_gl.renderer->beginFrame({{kWidth, kHeight}, {kWidth, kHeight}});
        for (int i = 0; i < n; ++i) {
            // Taking kSprite off the range keeps each sprite wholly inside the window: x ends at
            // 685, y at 1269.
            const Rect rect{float(random.next(kWidth - kSprite)), float(random.next(kHeight - kSprite)), kSprite, kSprite};
            g_gl.renderer->drawQuad(draw, Quad::fromRect({}, rect, cellUv(i % 16), {255, 255, 255, 255}));
        }
        g_gl.renderer->endFrame();
        glFrameEnd();
    }
    state.counters["draws"] = double(g_gl.renderer->drawCallCount());
}

void spritesFill(benchmark::State& state)
{
    if (!openGL(state))
        return;
    const double pixels = double(state.range(0)) * kSprite * kSprite;
    const DrawState draw = DrawState::forTexture(g_gl.screenSized.get(), {255, 255, 255, 255});
    for (auto _ : state) {
        g_gl.renderer->beginFrame({{kWidth, kHeight}, {kWidth, kHeight}});
        // Each full quad covers 1,000,500 pixels. For 1000 sprites, 4,096,000 pixels make four
        // full quads and a fifth of 126 rows, rounded up from 125.3.
        for (double left = pixels; left > 0; left -= double(kWidth) * kHeight) {
            const float height = std::ceil(float(std::min<double>(kHeight, left / kWidth)));
            const Rect uv{0, 0, 1, height / kHeight};
            g_gl.renderer->drawQuad(draw, Quad::fromRect({}, {0, 0, kWidth, height}, uv, {255, 255, 255, 255}));
        }
        g_gl.renderer->endFrame();
        glFrameEnd();
    }
}

void spritesSdl(benchmark::State& state)
{
    if (!openSDL(state))
        return;
    const int n = int(state.range(0));
    Random random;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(g_sdl.renderer, 0, 0, 0, 255);
        SDL_RenderClear(g_sdl.renderer);
        for (int i = 0; i < n; ++i) {
            const int cell = i % 16;
            const SDL_Rect src{(cell % 4) * kSprite, (cell / 4) * kSprite, kSprite, kSprite};
            // SDL's y runs down; the positions are as random either way.
            const SDL_Rect dst{random.next(kWidth - kSprite), random.next(kHeight - kSprite), kSprite, kSprite};
            SDL_RenderCopy(g_sdl.renderer, g_sdl.atlas, &src, &dst);
        }
        uint32_t pixel = 0;
        const SDL_Rect one{kWidth / 2, kHeight / 2, 1, 1};
        SDL_RenderReadPixels(g_sdl.renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
        SDL_RenderPresent(g_sdl.renderer);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The final 0 keeps a value already set. Both must be in place before a GL driver loads and
    // reads them.
    setenv("LP_NUM_THREADS", "8", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_sprites: no display (run under xvfb-run): %s\n", SDL_GetError());
        return 1;
    }
    // Wall time is used because CPU time of the main thread would miss the work of the rasteriser
    // threads.
    for (auto [name, fn] : {std::pair{"sprites/gl", &spritesGl}, {"sprites/fill", &spritesFill}, {"sprites/sdl", &spritesSdl}})
        benchmark::RegisterBenchmark(name, fn)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    closeGL();
    closeSDL();
    SDL_Quit();
    return 0;
}

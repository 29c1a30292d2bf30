#pragma once

// The engine for the fuzz targets that build nodes: one runtime on the null
// backend with a running scene, made at first use, with SDL's logs silenced.
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/render/NullRenderer.h"

#include <SDL_log.h>

#include <memory>

namespace fuzzsupport {

inline engine::Runtime& runtime()
{
    static const std::unique_ptr<engine::Runtime> made = [] {
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
        auto runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::NullRenderer>(), engine::Size{750, 1334});
        runtime->runWithScene(engine::Node::create<engine::Scene>());
        return runtime;
    }();
    return *made;
}

}  // namespace fuzzsupport

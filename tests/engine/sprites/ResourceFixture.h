#pragma once
#include <SDL_log.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawRecorder.h"
#include "engine/files/Files.h"
#include "engine/files/TempDir.h"
#include "engine/render/Image.h"
#include "engine/resources/ResourceContext.h"

// A current resource context over a recording null renderer and a temp folder as the
// only search path; warnings logged meanwhile are collected.
class ResourceFixture {
public:
    ResourceFixture() : m_context(m_renderer, m_files)
    {
        m_files.setSearchPaths({m_dir.path()});
        m_files.setArtPath("");   // no stand-in art: the test alone decides what exists
        m_context.makeCurrent();
        SDL_LogGetOutputFunction(&m_previousOutput, &m_previousData);
        SDL_LogSetOutputFunction(&collect, this);
    }
    ~ResourceFixture() { SDL_LogSetOutputFunction(m_previousOutput, m_previousData); }

    // A PNG of one colour below the temp folder.
    void writeImage(const std::string& relative, int width, int height, engine::Color4B color = {255, 0, 0, 255})
    {
        m_dir.write(relative, "");
        if (!engine::Image(width, height, color, false).savePng(m_dir / relative))
            ADD_FAILURE() << "cannot write " << relative;
    }
    void writeText(const std::string& relative, const std::string& text) { m_dir.write(relative, text); }

    [[nodiscard]] size_t logLinesMentioning(const std::string& text) const
    {
        size_t n = 0;
        for (const auto& line : m_log)
            n += line.find(text) != std::string::npos;
        return n;
    }

    DrawRecorder& renderer() { return m_renderer; }
    engine::ResourceContext& context() { return m_context; }

private:
    static void collect(void* self, int, SDL_LogPriority, const char* message)
    {
        static_cast<ResourceFixture*>(self)->m_log.emplace_back(message);
    }

    TempDir m_dir;
    engine::Files m_files;
    DrawRecorder m_renderer;
    engine::ResourceContext m_context;
    std::vector<std::string> m_log;
    SDL_LogOutputFunction m_previousOutput = nullptr;
    void* m_previousData = nullptr;
};

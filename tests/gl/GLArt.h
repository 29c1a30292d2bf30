#pragma once

#include "GLTestContext.h"
#include "engine/files/Files.h"
#include "engine/resources/ResourceContext.h"

#include <memory>

// The GL renderer's resources, current before the client boots, so that every picture a
// screen loads is a texture the GL renderer draws.
class GLArt {
protected:
    GLArt()
    {
        GLTestContext& gl = GLTestContext::instance();
        if (!gl.ok())
            return;
        m_resources = std::make_unique<engine::ResourceContext>(gl.renderer(), engine::Files::instance());
        m_resources->makeCurrent();
    }

private:
    std::unique_ptr<engine::ResourceContext> m_resources;
};

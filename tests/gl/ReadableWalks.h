#pragma once

#include "GLArt.h"
#include "GLTestContext.h"
#include "ScreenReader.h"

#include <gtest/gtest.h>

#include <string>

// A family of the layout walks, its client drawing with the GL renderer's resources, with
// every screen the walk reaches read on a GL shot of it.
template <class Walks>
class ReadableWalks : public GLArt, public Walks {
protected:
    void SetUp() override
    {
        if (!GLTestContext::instance().ok())
            GTEST_FAIL() << GLTestContext::instance().error();
    }

    void atScreen(const std::string& screen) override { reader.expectReadable(screen); }

    contrastprobe::ScreenReader reader{this->app};
};

#include "quillkit/QuillKit.h"

#include "engine/core/Runtime.h"

#include <optional>

namespace {

std::optional<engine::Size>& snapshot()
{
    static std::optional<engine::Size> size;
    return size;
}

}  // namespace

void QuillKit::init()
{
    const engine::Runtime* runtime = engine::Runtime::instance();
    snapshot() = runtime ? runtime->getVisibleSize() : kFallbackSize;
}

bool QuillKit::isLoaded()
{
    return snapshot().has_value();
}

engine::Size QuillKit::visibleSize()
{
    if (!snapshot())
        init();
    return *snapshot();
}

#pragma once

#include "engine/core/Node.h"
#include "engine/label/RichText.h"

#include <memory>

// A container holding a rich-text widget of its own size at its centre; newRichText builds it.
class RichTextHolder : public engine::Node {
public:
    [[nodiscard]] const char* className() const override { return "RichTextHolder"; }

    std::shared_ptr<engine::RichText> richText;
};

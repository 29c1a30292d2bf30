#pragma once

#include "engine/core/Node.h"

#include <string>

// A node that stands for a label of text until the real popups exist: it
// draws nothing, but finders and scene dumps see its text.
class PlaceholderLabel : public engine::Node {
public:
    explicit PlaceholderLabel(std::string text) : m_text(std::move(text)) {}

    [[nodiscard]] const char* className() const override { return "PlaceholderLabel"; }
    [[nodiscard]] std::string dumpText() const override { return m_text; }

private:
    std::string m_text;
};

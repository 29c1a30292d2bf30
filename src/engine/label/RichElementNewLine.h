#pragma once
#include <memory>

#include "engine/label/RichElement.h"

namespace engine {

// Ends the current line; the next element starts at the left of the next one.
class RichElementNewLine : public RichElement {
public:
    RichElementNewLine() : RichElement(Type::NewLine) {}
    static std::shared_ptr<RichElementNewLine> create() { return std::make_shared<RichElementNewLine>(); }
};

} // namespace engine

#pragma once

namespace engine {

// One element of a rich text: a run of text, a picture, a node of the caller's, or
// the end of a line. Elements are immutable once made; a rich text lays them out.
class RichElement {
public:
    enum class Type { Text, Image, CustomNode, NewLine };

    virtual ~RichElement() = default;
    [[nodiscard]] Type getType() const { return m_type; }

protected:
    explicit RichElement(Type type) : m_type(type) {}

private:
    Type m_type;
};

} // namespace engine

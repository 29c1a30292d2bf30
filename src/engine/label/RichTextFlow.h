#pragma once
#include <memory>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

// Lines of a rich text being filled left to right at a fixed width. Nodes are
// placed at the pen; a line is as high as its highest node and its nodes stand
// on its bottom. finish() stacks the lines down from a top edge and moves
// every node to its place.
class RichTextFlow {
public:
    static constexpr float kFitSlack = 0.001f;   // float sums of advances must not wrap an exact fit

    explicit RichTextFlow(float width) : m_width(width) {}

    [[nodiscard]] float width() const { return m_width; }
    [[nodiscard]] float penX() const { return m_x; }
    [[nodiscard]] bool fits(float advance) const { return m_x + advance <= m_width + kFitSlack; }
    [[nodiscard]] bool lineWasWrapped() const { return m_wrapped; }   // the current line began by wrapping

    // Places `node` (its bounding box `box`) at the pen, then moves the pen by `advance`.
    void place(std::shared_ptr<Node> node, Size box, float advance);
    // Ends the current line; it is at least `minHeight` high.
    void breakLine(float minHeight = 0, bool wrapped = false);
    // Positions every node below `top`; returns the height of all lines.
    float finish(float top);

private:
    struct Item {
        std::shared_ptr<Node> node;
        float x = 0;
        Size box;
    };
    struct Line {
        std::vector<Item> items;
        float height = 0;
    };

    Line& current();

    float m_width;
    float m_x = 0;
    bool m_wrapped = false;
    std::vector<Line> m_lines;
};

} // namespace engine

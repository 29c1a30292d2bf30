/*
 * Fixes x as nodes are placed but y only in finish(), since a line's height is open until its last
 * node.
 */
#include "engine/label/RichTextFlow.h"

#include <algorithm>

namespace engine {

RichTextFlow::Line& RichTextFlow::current()
{
    if (m_lines.empty())
        m_lines.emplace_back();
    return m_lines.back();
}

void RichTextFlow::place(std::shared_ptr<Node> node, Size box, float advance)
{
    Line& line = current();
    line.height = std::max(line.height, box.height);
    line.items.push_back({std::move(node), m_x, box});
    m_x += advance;
}

void RichTextFlow::breakLine(float minHeight, bool wrapped)
{
    Line& line = current();
    line.height = std::max(line.height, minHeight);
    // May move the stored lines, so the reference above must not be used after this.
    m_lines.emplace_back();
    m_x = 0;
    m_wrapped = wrapped;
}

float RichTextFlow::finish(float top)
{
    float y = top;
    for (const Line& line : m_lines) {
        y -= line.height;
        for (const Item& item : line.items) {
            // A position refers to the anchor point: x 10, width 40 and anchor 0.5 give 30.
            const Vec2 anchor = item.node->isIgnoreAnchorPointForPosition() ? Vec2{} : item.node->getAnchorPoint();
            item.node->setPosition(item.x + anchor.x * item.box.width, y + anchor.y * item.box.height);
        }
    }
    return top - y;
}

} // namespace engine

/*
 * Cuts a sprite frame into a 3 by 3 grid and stretches the cells to the node's content size. The
 * create functions all end in make, which sets the centre rectangle, the frame and then the size.
 * Nothing is cached between frames except the quad buffer: draw calls getCells each time, so a
 * change of size, centre or frame shows at the next draw. getCells finds the cell borders with
 * edges, once per axis, and trims each cell to the stored part of the picture.
 */
#include "engine/sprites/NineSliceSprite.h"

#include <algorithm>
#include <array>

#include "engine/math/RectOps.h"
#include "engine/render/Renderer.h"
#include "engine/resources/ResourceContext.h"
#include "engine/sprites/MissingResourceBox.h"
#include "engine/sprites/Sprite.h"

namespace engine {

namespace {
// Cell edges along one axis: the source's and the node's. Corners keep their size
// unless the node is smaller than both together; then they share what there is.
struct Edges {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

// The insets are clamped so that the three source strips always add up to sourceLength, even when
// the centre rectangle reaches outside the picture. Source 30 with low inset 10 and centre 10
// gives source edges 0, 10, 20, 30; a target of 100 gives 0, 10, 90, 100. A target of 10 is less
// than the corners' 20, so k is 0.5 and the edges are 0, 5, 5, 10, which leaves the middle strip
// empty.
Edges edges(float sourceLength, float lowInset, float centreLength, float targetLength)
{
    const float low = std::clamp(lowInset, 0.0f, sourceLength);
    const float centre = std::clamp(centreLength, 0.0f, sourceLength - low);
    const float high = sourceLength - low - centre;
    float lowShown = low, highShown = high;
    if (low + high > targetLength) {
        const float k = low + high > 0 ? targetLength / (low + high) : 0;
        lowShown = low * k;
        highShown = high * k;
    }
    return {{0, low, low + centre, sourceLength}, {0, lowShown, targetLength - highShown, targetLength}};
}
} // namespace

NineSliceSprite::NineSliceSprite()
{
    setAnchorPoint({0.5f, 0.5f});
}

std::shared_ptr<NineSliceSprite> NineSliceSprite::make(std::shared_ptr<SpriteFrame> frame, const std::string& missing,
                                                 const Rect& centreRect, Size preferredSize)
{
    auto node = Node::create<NineSliceSprite>();
    node->m_centre = centreRect;
    node->setSpriteFrame(std::move(frame));
    // Comes after setSpriteFrame, which has given a new node the frame's size, so a preferred size
    // replaces that one. One positive side is enough for both sides to be taken over.
    if (preferredSize.width > 0 || preferredSize.height > 0)
        node->setContentSize(preferredSize);
    // Runs last because the box is fitted to the owner's size at the time of the call.
    if (!node->m_frame) {
        node->m_missingFile = missing;
        MissingResourceBox::attachIfShown(*node, missing);
    }
    return node;
}

std::shared_ptr<NineSliceSprite> NineSliceSprite::create(const std::string& file, const Rect& sourceRect,
                                                   const Rect& centreRect, Size preferredSize)
{
    auto texture = ResourceContext::current().textures().get(file);
    std::shared_ptr<SpriteFrame> frame;
    if (texture) {
        // One side of 0 or less is enough to take the whole texture.
        const bool whole = sourceRect.size.width <= 0 || sourceRect.size.height <= 0;
        frame = whole ? SpriteFrame::wholeTexture(std::move(texture)) : SpriteFrame::create(std::move(texture), sourceRect);
    }
    return make(std::move(frame), file, centreRect, preferredSize);
}

std::shared_ptr<NineSliceSprite> NineSliceSprite::createWithSpriteFrameName(const std::string& name, const Rect& centreRect,
                                                                      Size preferredSize)
{
    return make(ResourceContext::current().spriteFrames().getSpriteFrameByName(name), "#" + name, centreRect,
                preferredSize);
}

std::shared_ptr<NineSliceSprite> NineSliceSprite::createWithSpriteFrame(std::shared_ptr<SpriteFrame> frame,
                                                                  const Rect& centreRect, Size preferredSize)
{
    return make(std::move(frame), "", centreRect, preferredSize);
}

void NineSliceSprite::setSpriteFrame(std::shared_ptr<SpriteFrame> frame)
{
    // Must be read before m_frame is replaced. Only the first frame on a node of size 0 sets the
    // content size; a later frame is stretched to the size the node already has.
    const bool first = !m_frame;
    m_frame = std::move(frame);
    if (m_frame && first && getContentSize() == Size{})
        setContentSize(m_frame->getOriginalSize());
}

std::vector<TexturedRect> NineSliceSprite::getCells() const
{
    std::vector<TexturedRect> cells;
    if (!m_frame)
        return cells;
    const Size source = m_frame->getOriginalSize();
    const Size target = getContentSize();
    const TexturedRect picture = m_frame->placement();   // the trimmed part, in source space (y up)
    // The centre rectangle counts from the top; cells count from the bottom.
    const Edges columns = edges(source.width, m_centre.minX(), m_centre.size.width, target.width);
    // Measured from the bottom, the low inset is what lies below the centre rectangle. With height
    // 30 and a centre from 5 to 15 below the top, the rows are 15, 10 and 5 high from the bottom
    // up.
    const Edges rows = edges(source.height, source.height - m_centre.maxY(), m_centre.size.height, target.height);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect from{columns.source[column], rows.source[row],
                            columns.source[column + 1] - columns.source[column], rows.source[row + 1] - rows.source[row]};
            const Rect to{columns.target[column], rows.target[row],
                          columns.target[column + 1] - columns.target[column], rows.target[row + 1] - rows.target[row]};
            // Also keeps the divisions by from's width and height below away from zero.
            if (from.size.width <= 0 || from.size.height <= 0 || to.size.width <= 0 || to.size.height <= 0)
                continue;
            // Only the part of the cell that the trimmed picture covers is drawn.
            const Rect part = intersection(from, picture.rect);
            if (part.size.width <= 0 || part.size.height <= 0)
                continue;
            // The trimmed part keeps its relative place in the stretched cell. If a cell from 10
            // to 20 is shown from 10 to 90, sx is 8; a picture that starts at 12 then covers 12 to
            // 20 of the source and is shown from 26 to 90.
            const float sx = to.size.width / from.size.width, sy = to.size.height / from.size.height;
            const Rect shown{to.minX() + (part.minX() - from.minX()) * sx, to.minY() + (part.minY() - from.minY()) * sy,
                             part.size.width * sx, part.size.height * sy};
            cells.push_back(picture.placed(part, shown));
        }
    return cells;
}

void NineSliceSprite::draw(Renderer& renderer, const AffineTransform& world)
{
    if (!m_frame || !m_frame->getTexture())
        return;
    // One colour and one draw state serve all cells, so they go to the renderer in a single call.
    const Color4B color = Sprite::vertexColorOf(*this);
    m_quads.clear();
    for (const TexturedRect& cell : getCells())
        m_quads.push_back(cell.toQuad(world, color));
    renderer.drawQuads(Sprite::drawStateFor(*this, m_frame->getTexture().get(), m_blend), m_quads);
}

} // namespace engine

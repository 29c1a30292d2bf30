/*
 * Marks a node whose picture was not found with a magenta outline, a diagonal and the file name,
 * all built as child nodes. attachIfShown adds the box under a fixed name, and visit compares the
 * owner's size with the last fitted one, calling fit again when it differs.
 */
#include "engine/sprites/MissingResourceBox.h"

#include "engine/label/Label.h"
#include "engine/resources/ResourceContext.h"
#include "engine/shapes/ShapeNode.h"

namespace engine {

namespace {
constexpr Color4F kOutline{1, 0, 1, 1};          // magenta: no colour of the game's art
constexpr float kNameSize = 14;
}

void MissingResourceBox::attachIfShown(Node& owner, const std::string& file)
{
    // An owner that already has a box keeps it, along with the file name it shows.
    if (!ResourceContext::current().showMissing() || owner.getChildByName(kBoxName))
        return;
    auto box = Node::create<MissingResourceBox>(file);
    box->setName(kBoxName);
    box->fit(owner.getContentSize());
    owner.addChild(std::move(box));
}

void MissingResourceBox::init()
{
    m_outline = Node::create<ShapeNode>();
    addChild(m_outline);
    m_name = Label::create(m_file, "", kNameSize);
    m_name->setTextColor({255, 0, 255, 255});
    m_name->setHorizontalAlignment(TextHAlign::Centre);
    addChild(m_name);
}

void MissingResourceBox::visit(Renderer& renderer, const AffineTransform& parentWorld, bool parentTransformDirty)
{
    if (Node* owner = getParent(); owner && owner->getContentSize() != m_fittedTo)
        fit(owner->getContentSize());
    Node::visit(renderer, parentWorld, parentTransformDirty);
}

void MissingResourceBox::fit(Size ownerSize)
{
    // Holds the owner's raw size, not the substituted square; otherwise an owner of size 0 would
    // look changed on every visit and be rebuilt each time.
    m_fittedTo = ownerSize;
    const bool unknown = ownerSize.width <= 0 || ownerSize.height <= 0;
    const Size shown = unknown ? Size{kUnknownSize, kUnknownSize} : ownerSize;
    setContentSize(shown);
    setPosition(unknown ? Vec2{-shown.width / 2, -shown.height / 2} : Vec2{});
    m_outline->clear();
    m_outline->drawRect({0, 0}, {shown.width, shown.height}, kOutline);
    m_outline->drawLine({0, 0}, {shown.width, shown.height}, kOutline);
    m_name->setDimensions({unknown ? 0 : shown.width, 0});   // wraps inside a known box
    m_name->setPosition(shown.width / 2, shown.height / 2);
}

} // namespace engine

/*
 * Builds buttons that show a record's face: create makes the node, then dress sizes it and adds
 * the face as a child, also kept in faceNode.
 */
#include "app/widgets/face/FaceButton.h"

#include "app/widgets/face/DisplayFaces.h"
#include "app/widgets/face/FaceCard.h"

std::shared_ptr<FaceButton> FaceButton::create(const Json& record, Callback callback, UIButtonOptions options)
{
    auto button = Node::create<FaceButton>(std::move(callback), std::move(options), StillPressedCallback{});
    dress(*button, record);
    return button;
}

void FaceButton::dress(FaceButton& button, const Json& record)
{
    button.setContentSize({kSide, kSide});
    button.setAnchorPoint({0.5f, 0.5f});
    // A button may have no selected sprite; one that exists moves to the face's centre, 60.5 each
    // way.
    if (const auto& selected = button.getSelectdSprite())
        selected->setPosition(kSide / 2, kSide / 2);
    button.faceNode = display::createFace(record);
    button.faceNode->setAnchorPoint({0.5f, 0.5f});
    button.faceNode->setPosition(kSide / 2, kSide / 2);
    button.addChild(button.faceNode);
}

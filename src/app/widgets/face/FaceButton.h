#pragma once

#include "data/Json.h"
#include "quillkit/ui/UIButton.h"
#include "quillkit/ui/UIButtonOptions.h"

#include <memory>

class FaceCard;

// A 121 x 121 button (the face's 132 less 11) with the record's face at its
// centre, anchored at its centre so that its press growth stays in place.
class FaceButton : public UIButton {
public:
    static constexpr float kSide = 121;

    static std::shared_ptr<FaceButton> create(const Json& record, Callback callback, UIButtonOptions options = {});
    // Gives a new button (of this class or a derived one) its size, anchor and the record's face.
    static void dress(FaceButton& button, const Json& record);

    using UIButton::UIButton;
    [[nodiscard]] const char* className() const override { return "FaceButton"; }

    std::shared_ptr<FaceCard> faceNode;
};

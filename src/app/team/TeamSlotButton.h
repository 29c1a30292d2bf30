#pragma once

#include "app/widgets/face/FaceButton.h"
#include "data/Json.h"

#include <memory>

// A slot of the equipment and stone panel: the face of what it holds (or its
// placeholder), the equipment index 1-8 that is also its hint key, and the slot
// picker's request body.
class TeamSlotButton : public FaceButton {
public:
    static std::shared_ptr<TeamSlotButton> create(const Json& record, int equipIndex, Json parmter, Callback callback,
                                                  UIButtonOptions options = {});

    using FaceButton::FaceButton;
    [[nodiscard]] const char* className() const override { return "TeamSlotButton"; }

    Json curEquip;
    int equipIndex = 0;
    Json parmter;
};

#pragma once

#include "app/widgets/face/FaceButton.h"
#include "app/widgets/face/NameFace.h"
#include "app/widgets/face/NameFaceItemOptions.h"
#include "app/widgets/face/StuffFace.h"
#include "data/Json.h"
#include "engine/math/Color3B.h"
#include "quillkit/ui/UIButton.h"
#include "quillkit/ui/UIButtonOptions.h"

#include <memory>
#include <optional>

// Faces with their names, face buttons and material faces.
namespace display {

// The face inside a 121 x 121 button, anchored at its centre (`faceNode`).
[[nodiscard]] std::shared_ptr<::FaceButton> FaceButton(const Json& record, UIButton::Callback onTap = {},
                                                       UIButtonOptions options = {});

// The face with the name below (26 units under the face). Without a colour the
// name takes the quality colour and a black outline 2; with one, no outline.
[[nodiscard]] std::shared_ptr<NameFace> createNameFace(const Json& record, float scale = 1, float fontSize = 20,
                                                       std::optional<engine::Color3B> color = {});
[[nodiscard]] std::shared_ptr<NameFace> createNameFaceButton(const Json& record, float scale = 1,
                                                             float fontSize = 20,
                                                             std::optional<engine::Color3B> color = {},
                                                             UIButton::Callback onTap = {},
                                                             UIButtonOptions options = {});

// A 118 x 160 cell: the face (a button by default, its `data` the record) over
// `rate`, else `name`, centred `gap` below the face's lowest point.
[[nodiscard]] std::shared_ptr<NameFace> createNameFaceItem(const Json& record,
                                                           const NameFaceItemOptions& options = {},
                                                           UIButton::Callback onTap = {},
                                                           UIButtonOptions buttonOptions = {}, float gap = 24);

// The face button above the name and the record's `info`.
[[nodiscard]] std::shared_ptr<NameFace> createNameFaceWithInfo(const Json& record, float scale = 1,
                                                               float fontSize = 20, UIButton::Callback onTap = {},
                                                               UIButtonOptions options = {});

// A material face: ring "uiHome/ypan" + colour kind + "_4.png", the name plate and
// the counts `i_num`/`need_num` (red while fewer are owned than needed).
[[nodiscard]] std::shared_ptr<StuffFace> createStuffFace(const Json& material, int colorKind,
                                                         UIButton::Callback onTap = {});

}  // namespace display

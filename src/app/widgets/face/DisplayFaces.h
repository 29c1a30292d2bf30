#pragma once

#include "data/Json.h"
#include "engine/math/Size.h"
#include "engine/sprites/Sprite.h"

#include <memory>
#include <optional>
#include <string>

class FaceCard;

// Card faces and the paths of their pictures.
namespace display {

// The square face of a record; `options` may carry `shadow` (any value) to drop
// the shadow and make the face 118 x 118.
[[nodiscard]] std::shared_ptr<FaceCard> createFace(const Json& record, const Json& options = {});

// The face and big picture paths of a kind and a picture id; nothing for a kind
// without that picture, or an id that is not a whole number or digit text.
[[nodiscard]] std::optional<std::string> faceImage(int kind, const Json& id);
[[nodiscard]] std::optional<std::string> bigImage(int kind, const Json& id);

// The record's face picture by the picture rule. A record without a picture gives
// an empty sprite; a missing file an empty one of `expectedSize`, logged once.
[[nodiscard]] std::shared_ptr<engine::Sprite> createFaceIcoSprite(const Json& record,
                                                                  engine::Size expectedSize = {118, 118});

}  // namespace display

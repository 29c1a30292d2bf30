/*
 * Thin entry points to faces and picture paths: FaceFields checks an id before CardKind builds a
 * path from it, and a failure in either gives nothing.
 */
#include "app/widgets/face/DisplayFaces.h"

#include "app/widgets/face/CardKind.h"
#include "app/widgets/face/FaceCard.h"
#include "app/widgets/face/FaceFields.h"

namespace display {

std::shared_ptr<FaceCard> createFace(const Json& record, const Json& options)
{
    return engine::Node::create<FaceCard>(record, options);
}

std::optional<std::string> faceImage(int kind, const Json& id)
{
    const auto checked = FaceFields::id(id);
    return checked ? CardKind::facePath(kind, *checked) : std::nullopt;
}

std::optional<std::string> bigImage(int kind, const Json& id)
{
    const auto checked = FaceFields::id(id);
    return checked ? CardKind::bigPath(kind, *checked) : std::nullopt;
}

std::shared_ptr<engine::Sprite> createFaceIcoSprite(const Json& record, engine::Size expectedSize)
{
    // The expected size is passed on along with a path; the empty sprite of a record without a
    // picture does not receive it.
    const auto path = FaceFields::picturePath(record);
    return path ? engine::Sprite::create(*path, expectedSize) : engine::Sprite::create();
}

}  // namespace display

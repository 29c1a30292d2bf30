#include "app/core/screens/ArtNumLabels.h"

#include "engine/label/Label.h"
#include "platform/log/Log.h"
#include "quillkit/display/DisplayText.h"

namespace {

ArtNumLabels::Maker& maker()
{
    static ArtNumLabels::Maker installed;
    return installed;
}

}  // namespace

void ArtNumLabels::setMaker(Maker maker)
{
    ::maker() = std::move(maker);
}

std::shared_ptr<engine::Node> ArtNumLabels::createArtNumLabel(int style, const std::string& digits)
{
    if (const Maker& installed = maker())
        if (auto label = installed(style, digits))
            return label;
    platform::cclog("art number label: style %d stands in as a plain label", style);
    auto label = display::newLabel(Json(digits), 40);
    label->setName("artNumLabel");
    return label;
}

#pragma once

#include "app/core/support/RecordingFrameServices.h"
#include "engine/core/Node.h"

#include <memory>

namespace rewardtest {

// The recording frame with a home tab that has a root screen, so a jump to
// the forge reaches selectTab; it keeps the last feature and argument.
class RecordingFrame : public apptest::RecordingFrameServices {
public:
    std::shared_ptr<engine::Node> setSelectedIndex(int tab, const Json& args = Json()) override
    {
        apptest::RecordingFrameServices::setSelectedIndex(tab, args);
        selectedTab = tab;
        return homeRoot;
    }
    std::shared_ptr<engine::Node> selectTab(engine::Node& root, int feature, const Json& info) override
    {
        openedFeature = feature;
        openedWith = info;
        return apptest::RecordingFrameServices::selectTab(root, feature, info);
    }

    std::shared_ptr<engine::Node> homeRoot = engine::Node::create<engine::Node>();
    int selectedTab = 0;
    int openedFeature = 0;
    Json openedWith;
};

}  // namespace rewardtest

#include "app/widgets/reward/RewardScreens.h"

#include "app/widgets/reward/CustomPopView.h"

std::shared_ptr<CustomPopView> RewardScreens::makeCustomPopView(const Json& popup, bool readOnly,
                                                                FrameServices::ViewRequest request)
{
    CustomPopView::ConfirmCallback onConfirm;
    if (request)
        onConfirm = [request](int index, const Json& event, std::function<void()> done) {
            request(index, event, [done](const Json& /*payload*/) { done(); });
        };
    return BaseCtrl::create<CustomPopView>(popup, std::move(onConfirm), readOnly);
}

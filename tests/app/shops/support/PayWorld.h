#pragma once

#include "app/core/AppScene.h"
#include "app/core/channel/SDKManager.h"
#include "app/core/channel/support/FakeChannelNative.h"
#include "app/shops/recharge/PayCtrl.h"
#include "app/shops/recharge/PayGoodsCell.h"
#include "app/shops/support/MallWorld.h"
#include "app/widgets/shop/FoundationCell.h"
#include "engine/core/NodeQuery.h"
#include "engine/menu/PictureButton.h"
#include "quillkit/alert/AlertView.h"
#include "quillkit/ui/IndicatorHost.h"

#include <memory>
#include <string>

namespace paytest {

// The open dialog (a server popup with buttons) on the running scene; null when none.
inline AlertView* openDialog(engine::Node& root)
{
    for (auto* node : engine::NodeQuery::findAll(root, [](const engine::Node& n) {
             return std::string_view(n.className()) == "AlertView";
         }))
        if (auto* view = static_cast<AlertView*>(node); view->type == AlertView::kDialog)
            return view;
    return nullptr;
}

// The demo world's main scene with a fresh payment service; a test that
// needs a channel's payment installs the recording one.
class PayWorld : public malltest::MallWorld {
protected:
    explicit PayWorld(AppHarness::Options options = AppHarness::demoWorld()) : MallWorld(std::move(options))
    {
        SDKManager::dealloc();
    }
    ~PayWorld() override
    {
        SDKManager::dealloc();
        SDKManager::setNativeBridge(nullptr);
    }

    std::shared_ptr<sdktest::FakeChannelNative> installChannel()
    {
        auto native = std::make_shared<sdktest::FakeChannelNative>();
        SDKManager::dealloc();
        SDKManager::setNativeBridge(native);   // requests stay signed with the development channel
        return native;
    }

    [[nodiscard]] bool indicatorShown()
    {
        auto* host = dynamic_cast<IndicatorHost*>(app.runtime().getRunningScene());
        return host && host->isIndicatorShown();
    }

    // The topmost modal view when it is a T.
    template <class T>
    [[nodiscard]] T* topModal() const
    {
        return main->modalCount() ? dynamic_cast<T*>(main->getViewCtrlByIndex(static_cast<int>(main->modalCount())).get())
                                  : nullptr;
    }

    PayCtrl& presentPay()
    {
        TabBarController::goPayCtrl();
        auto* pay = topModal<PayCtrl>();
        EXPECT_NE(pay, nullptr);
        EXPECT_TRUE(app.runUntil([&] { return pay && pay->getTable() && pay->getTable()->numberOfCells() > 0; },
                                 hometest::kBound));
        app.advance(0.1);
        return *pay;
    }

    [[nodiscard]] static PayGoodsCell* payRow(PayCtrl& pay, size_t index)
    {
        return dynamic_cast<PayGoodsCell*>(pay.getTable()->cellAtIndex(index));
    }
    void tapBack(engine::Node& screen)
    {
        auto* back = engine::NodeQuery::findByClass(screen, "PictureButton");
        ASSERT_NE(back, nullptr);
        app.tap(*back);
        app.advance(0.3);
    }
    // Taps a node through the dispatcher and lets the button's click delay pass.
    void press(const engine::Node& node)
    {
        app.tap(node);
        app.advance(0.3);
    }
};

}  // namespace paytest

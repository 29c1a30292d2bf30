#pragma once

#include "app/core/support/ShownPicture.h"
#include "app/frame/MainScene.h"
#include "app/frame/support/HomeWorld.h"
#include "app/frame/TabBarController.h"
#include "app/shops/mall/LuckDrawView.h"
#include "app/shops/mall/MallCtrl.h"
#include "app/shops/mall/MallDrawCell.h"
#include "app/shops/market/BuyPropTips.h"
#include "app/widgets/shop/MallTypeCell.h"
#include "engine/core/NodeQuery.h"
#include "engine/views/TableView.h"
#include "quillkit/ui/UIButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace malltest {

// The topmost modal view of a class; null when none.
template <class T>
[[nodiscard]] T* modalOf(const MainScene& main)
{
    for (int i = static_cast<int>(main.modalCount()); i >= 1; --i)
        if (auto* view = dynamic_cast<T*>(main.getViewCtrlByIndex(i).get()))
            return view;
    return nullptr;
}

// Scrolls cell `index` of a top-down list to its top (or the list to its end) and returns it.
inline engine::TableViewCell* showCell(AppHarness& app, engine::TableViewDataSource& source, engine::TableView& list,
                                       size_t index)
{
    const float view = list.getViewSize().height;
    const float total = list.getContainer()->getContentSize().height;
    float above = 0;
    for (size_t i = 0; i < index; ++i)
        above += source.cellSizeForTable(list, i).height;
    list.setContentOffset({0, std::min(0.0f, view - total + above)});
    app.advance(0.1);
    return list.cellAtIndex(index);
}
// The same for the mall's list.
inline engine::TableViewCell* showCell(AppHarness& app, MallCtrl& mall, size_t index)
{
    return showCell(app, mall, *mall.getTable(), index);
}

// The demo world's main scene with the real tab stacks and modal stack, and
// the mall opened on tab 6.
class MallWorld : public hometest::HomeWorld {
protected:
    explicit MallWorld(AppHarness::Options options = AppHarness::demoWorld()) : HomeWorld(std::move(options)) {}

    MallCtrl& openMall(const Json& args = Json())
    {
        open();
        TabBarController::setSelectedIndex(6, args);
        app.advance(0.1);
        auto* mall = dynamic_cast<MallCtrl*>(TabBarController::getTopCtrl().get());
        EXPECT_NE(mall, nullptr);
        const std::string path = readInt(args, "index", 1) == 2 ? "/shop/product" : "/shop/luckly";
        EXPECT_TRUE(app.runUntil([&] { return mall && mall->getTable()->numberOfCells() > 0; }, hometest::kBound))
            << path;
        app.advance(0.1);
        return *mall;
    }
    [[nodiscard]] MallCtrl& mall() const { return *dynamic_cast<MallCtrl*>(TabBarController::getTopCtrl().get()); }
    [[nodiscard]] engine::TableView& table() const { return *mall().getTable(); }

    // Scrolls cell `index` to the top of the list (or the list to its end) and returns it.
    engine::TableViewCell* showCell(size_t index) { return malltest::showCell(app, mall(), index); }
    [[nodiscard]] MallDrawCell* drawCell(size_t index) { return dynamic_cast<MallDrawCell*>(showCell(index)); }

    // The last recorded request to a path, as its decoded form fields; empty when none.
    [[nodiscard]] std::vector<std::pair<std::string, std::string>> lastParams(const std::string& path) const
    {
        return apptest::formFields(apptest::lastTo(app, path));
    }
    // The field's value in the last request to the path; empty when either is missing.
    [[nodiscard]] std::string lastParam(const std::string& path, const std::string& key) const
    {
        const std::string value = apptest::param(apptest::lastTo(app, path), key);
        return value == apptest::kNotSent ? "" : value;
    }

    void tapButton(UIButton* button, double settle = 0.3)
    {
        ASSERT_NE(button, nullptr);
        app.tap(*button);
        app.advance(settle);
    }
    // Taps and waits for the request it sends.
    void tapAndWait(UIButton* button, const std::string& path)
    {
        const size_t before = requestsTo(path);
        tapButton(button, 0.2);
        EXPECT_TRUE(waitForRequests(path, before + 1)) << path;
        app.advance(0.2);
    }

    [[nodiscard]] engine::Node* topModal() const
    {
        const int count = static_cast<int>(main->modalCount());
        return count > 0 ? main->getViewCtrlByIndex(count).get() : nullptr;
    }
    template <class T>
    [[nodiscard]] T* modalOf() const
    {
        return malltest::modalOf<T>(*main);
    }
};

// Whether a goods row's price draws the picture at `path` (drawn, or missing under that name).
inline bool priceShows(const MallTypeCell& cell, const std::string& path)
{
    if (!cell.priceNode())
        return false;
    const auto pictures = engine::NodeQuery::findAll(*cell.priceNode(), [&path](const engine::Node& node) {
        return apptest::showsPicture(dynamic_cast<const engine::Sprite*>(&node), path);
    });
    return !pictures.empty();
}

}  // namespace malltest

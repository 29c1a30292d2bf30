#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"

#include <memory>

class HeadView;
namespace engine {
class Menu;
class MenuItemImage;
}

// The markets: one full-screen modal hosting one market view at a time (1 the
// gold-coin market; 2 the star market and any other value the mystery market,
// drawn by the views that register for them). It remembers whether anything
// was bought and, on closing, tells the screens beneath.
class MarketCtrl : public BaseCtrl {
public:
    // args: absent, or {index, args: the target row and gold-market category}.
    explicit MarketCtrl(Json args);

    void init() override;
    [[nodiscard]] const char* className() const override { return "MarketCtrl"; }
    void freeCustomData() override;

    // Frees the current market view and builds the one of `index` anew.
    void setSegmentpage(int index);
    // Tells the screens beneath (after a purchase, and the skill modal always) and dismisses the frame.
    void closePage();

    [[nodiscard]] int currentIndex() const { return m_index; }
    [[nodiscard]] bool needsRefresh() const { return m_isNeedRefreshStuff; }
    [[nodiscard]] BaseCtrl* currentView() const { return m_view.get(); }
    [[nodiscard]] engine::Node* segmentBar() const { return m_segmentBar.get(); }
    [[nodiscard]] engine::MenuItemImage* closeButton() const { return m_close.get(); }

private:
    Json m_args;
    Json m_target;
    int m_index = 0;
    bool m_isNeedRefreshStuff = false;
    std::shared_ptr<HeadView> m_head;
    std::shared_ptr<engine::Node> m_segmentBar;
    std::shared_ptr<engine::Node> m_viewArea;
    std::shared_ptr<BaseCtrl> m_view;
    std::shared_ptr<engine::MenuItemImage> m_close;
};

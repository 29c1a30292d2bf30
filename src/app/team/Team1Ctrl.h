#pragma once

#include "app/team/TeamCtrl.h"

#include <array>

namespace engine {
class ScrollView;
class TableViewCell;
}

// The root of tab 2 from the support level on: the team screen with a support
// page (TeamExtView) after the team pages for each support slot that is not
// locked, the grid in a sideways-scrolling area with the support faces after the
// team faces, and the panel and the centre band following the finger out of view
// at the seams between team and support pages. A change of the support slots
// ("NEED_UPDATE_SUPPORT") rebuilds on the page in view, as a team change does.
class Team1Ctrl : public TeamCtrl {
public:
    static constexpr float kSlideDistance = 750;
    static constexpr float kGridWidth = 454;
    static constexpr float kGridContentWidth = 850;
    static constexpr float kSupportOffset = -396;   // the grid offset that shows the support faces

    Team1Ctrl(engine::Size size, const Json& page);
    void init() override;
    [[nodiscard]] const char* className() const override { return "Team1Ctrl"; }
    void freeCustomData() override;

    [[nodiscard]] static std::shared_ptr<Team1Ctrl> live1();

    [[nodiscard]] engine::ScrollView* gridArea() const { return m_gridArea.get(); }
    [[nodiscard]] int lastPage() const { return m_lastPage; }
    // The centre band's offset from its home (the level-up button's).
    [[nodiscard]] float centreOffset() const;
    // The page list's pages past the team pages, and the first of them.
    [[nodiscard]] static int supportPageCount();
    [[nodiscard]] static int firstSupportPage();

protected:
    void buildContent() override;
    void buildGrid(engine::Node& band, float bandTop) override;
    void pageHandler(int page, int kind, const PageDragInfo* info) override;
    void onGridTap(int face) override;
    [[nodiscard]] bool onSupportPage() const override;

private:
    void addSupportPage(engine::TableViewCell& cell, int page);
    void showOnlyFrame(int face);
    void slideBand(float offset);                 // panel and centre band, from their home
    void onDrag(const PageDragInfo& info);

    engine::Size m_pageSize;
    std::array<float, 3> m_centreHome{};
    int m_lastPage = 0;
    std::shared_ptr<engine::ScrollView> m_gridArea;
    std::shared_ptr<engine::NamedEventListener> m_supportListener;
};

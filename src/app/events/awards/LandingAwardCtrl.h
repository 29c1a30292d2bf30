#pragma once

#include "app/events/awards/AwardListCtrl.h"

#include <optional>

// The daily-login reward list of the home's icon 2: one row per reward, each
// claimed on its own. The row whose claim was tapped last is remembered, so
// that a claim the server has the player confirm first marks that row when the
// confirmed request of this list's claim path answers.
class LandingAwardCtrl : public AwardListCtrl {
public:
    static constexpr float kHeaderDrop = 34;      // the header picture hangs from h - 34
    static constexpr float kListDrop = 14;        // below the board's top, above the header's height
    static constexpr float kListShorter = 188;

    explicit LandingAwardCtrl(engine::Size size);

    void init() override;
    [[nodiscard]] const char* className() const override { return "LandingAwardCtrl"; }

    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    [[nodiscard]] const std::optional<size_t>& currentCellData() const { return m_currentCellData; }

protected:
    [[nodiscard]] float rowHeight() const override;
    [[nodiscard]] const char* listApi() const override { return "login_award_list"; }
    [[nodiscard]] const char* claimApi() const override { return "get_award_login"; }
    [[nodiscard]] Json claimParams(const Json& row) const override;
    [[nodiscard]] std::shared_ptr<AwardCell> newCell(engine::Size size) override;
    void willClaim(size_t index) override { m_currentCellData = index; }

private:
    std::optional<size_t> m_currentCellData;   // the row of the last claim tap, by index
};

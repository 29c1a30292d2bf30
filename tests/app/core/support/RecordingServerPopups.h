#pragma once

#include "app/core/popups/ServerPopups.h"

#include <string>
#include <vector>

namespace apptest {

// Remembers what a reply asked to show, in place of the server popups.
// showMessage0 opens a plain dialog and raises ALERT_SHOW while it is open, so
// the logged-in-elsewhere flow runs end to end.
class RecordingServerPopups : public ServerPopups {
public:
    void showAlert(BaseCtrl& ctrl, const Json& popup) override;
    void showAwardData(BaseCtrl& ctrl, const Json& award, bool replaceScene) override;
    void showAwardDraftData(BaseCtrl& ctrl, const Json& drawing) override;
    void showMessage0(BaseCtrl& ctrl, const Json& record, std::function<void()> onButton) override;
    void showCustomPopReview(BaseCtrl& ctrl, const Json& params) override;
    std::shared_ptr<engine::Node> executeAction(BaseCtrl& ctrl, const Json& action,
                                                std::shared_ptr<engine::Node> dialog) override;

    // Every call as {"call": name, "value": argument}, in order.
    [[nodiscard]] const std::vector<Json>& calls() const { return m_calls; }
    [[nodiscard]] std::vector<std::string> callNames() const;

private:
    void remember(const char* name, const Json& value);

    std::vector<Json> m_calls;
};

}  // namespace apptest

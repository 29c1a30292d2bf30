#pragma once

#include "engine/core/Node.h"

#include <memory>

// Raises ALERT_SHOW for a server dialog and lowers it again once that dialog
// has left its scene, whatever removed it: a flag left raised would silence
// the logged-in-elsewhere notice and refuse every tab switch. A scene pushed
// over the dialog does not count as leaving.
class AlertShowMark : public engine::Node {
public:
    // Sets ALERT_SHOW and hangs the mark on the dialog.
    static void attach(engine::Node& dialog);

    explicit AlertShowMark(int holder) : m_holder(holder) {}
    [[nodiscard]] const char* className() const override { return "AlertShowMark"; }
    void onExit() override;

    // Lowers the flag now when `holder` still owns it and its dialog is off every scene.
    static void settle(int holder, const std::weak_ptr<engine::Node>& dialog);

private:
    int m_holder;
};

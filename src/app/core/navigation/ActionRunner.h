#pragma once

#include "data/Json.h"
#include "app/core/navigation/NavigationRow.h"

#include <memory>

namespace engine {
class Node;
}
class BaseCtrl;

// Carries out a server action record: 1 sends a request, 2 opens the
// destination of a navigation code on the main scene, 3 opens a web page;
// any other only closes the dialog that offered it.
class ActionRunner {
public:
    static constexpr int kRequest = 1;
    static constexpr int kNavigate = 2;
    static constexpr int kWebPage = 3;

    // The market screen for the codes that open it, otherwise null.
    static std::shared_ptr<engine::Node> executeAction(BaseCtrl& ctrl, const Json& action,
                                                       const std::shared_ptr<engine::Node>& dialog);
    // Opens the destination of `code` with the record's argument.
    static std::shared_ptr<engine::Node> navigate(BaseCtrl& ctrl, int code, const Json& action);

    // The argument a row hands its destination.
    [[nodiscard]] static Json argument(const NavigationRow& row, const Json& parm);
};

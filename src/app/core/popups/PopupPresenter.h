#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// The alert dialog and toasts the request road shows. A dialog never closes
// itself: its button callback gets the button's index and closes it.
class PopupPresenter {
public:
    using ButtonCallback = std::function<void(int index, engine::Node& dialog)>;

    virtual ~PopupPresenter() = default;

    virtual void toast(engine::Node& parent, const std::string& text, int style) = 0;
    virtual std::shared_ptr<engine::Node> dialog(engine::Node& parent, const std::string& text,
                                                 const std::vector<std::string>& buttons, ButtonCallback onButton) = 0;
};

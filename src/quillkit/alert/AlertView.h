#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class TouchListener;
}
class UIButton;

// The shared message view: a modal dialog with a row of buttons, or by its
// kind one of two short-lived toasts. The dialog never closes itself: its
// callback gets the view and the tapped button's tag and removes it. Toasts
// remove themselves (text 3.8 s, rich rows 2.4 s) and never call back. Shown
// at depth 100, the view claims every touch; only the dialog swallows them.
class AlertView : public engine::Node {
public:
    using Callback = std::function<void(AlertView& view, int tag)>;

    static constexpr int kDialog = 0;
    static constexpr int kTextToast = 1;
    static constexpr int kRichToast = 2;
    static constexpr int kDepth = 100;
    static constexpr engine::Size kDialogSize{750, 447};

    // `params`: title, message and itemsTitle (entries of name and tag) for the
    // dialog; message for the text toast; message {content: rows} for the rich one.
    // A title, message, caption or row text that is neither text nor a number shows as empty.
    static std::shared_ptr<AlertView> create(const Json& params, Callback callback = {},
                                             std::optional<int> kind = std::nullopt);

    AlertView(Json params, Callback callback, int kind);
    ~AlertView() override;

    void init() override;
    [[nodiscard]] const char* className() const override { return "AlertView"; }
    [[nodiscard]] std::string dumpText() const override;

    // Centres the view on the parent at depth 100; nothing without a parent.
    void show(engine::Node* parent);

    // One rich-toast row: bold labels of the segments, left to right, as wide as
    // they are together and as high as the highest.
    [[nodiscard]] static std::shared_ptr<engine::Node> createContentWithMsgContent(const Json& row);
    static void resetValues() {}

    [[nodiscard]] const std::vector<std::shared_ptr<UIButton>>& getButtons() const { return m_buttons; }

    int type = kDialog;
    Json callbackData;                         // the entry of the last tapped button

private:
    void buildDialog();
    void buildTextToast();
    void buildRichToast();
    void pressed(const Json& entry, int tag);

    Json m_params;
    Callback m_callback;
    std::vector<std::shared_ptr<UIButton>> m_buttons;
    std::shared_ptr<engine::TouchListener> m_listener;
};

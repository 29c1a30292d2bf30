#pragma once

#include "engine/core/Layer.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class TouchListener;
}

// The web payment page: a dimmed layer that swallows every touch, a title
// bar and a board holding the platform's web view of the address. Only http
// and https addresses reach the web view; any other, none, or a build
// without a web view shows the empty board. Only the back button closes it.
class PayWebView : public engine::Layer {
public:
    static constexpr int kDimAlpha = 127;
    static constexpr float kShorter = 210;        // the content is the visible size less this in height

    PayWebView(std::string url, std::function<void()> onClose);
    void init() override;
    [[nodiscard]] const char* className() const override { return "PayWebView"; }
    void freeCustomData() {}

    [[nodiscard]] engine::Node* webView() const { return m_webView.get(); }
    void closeCallback();

private:
    std::string m_url;
    std::function<void()> m_onClose;
    std::shared_ptr<engine::Node> m_webView;
    std::shared_ptr<engine::TouchListener> m_touchListener;
};

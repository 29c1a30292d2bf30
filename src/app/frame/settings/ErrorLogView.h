#pragma once

#include "engine/core/Layer.h"

#include <functional>
#include <memory>

// The development viewer of "gameErrorLog.txt": a white page that takes every
// touch and shows the whole log (or a "no log" text) in a scroll view, with a
// close button at its top-right corner that removes the page and runs onClose.
class ErrorLogView : public engine::Layer {
public:
    ErrorLogView(engine::Size size, std::function<void()> onClose);

    static std::shared_ptr<ErrorLogView> create(engine::Size size, std::function<void()> onClose)
    {
        return Node::create<ErrorLogView>(size, std::move(onClose));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "ErrorLogView"; }

    void close();

private:
    engine::Size m_size;
    std::function<void()> m_onClose;
};

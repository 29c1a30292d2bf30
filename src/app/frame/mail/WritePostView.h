#pragma once

#include "app/core/BaseCtrl.h"

#include <memory>
#include <string>

// The framed page, a modal view: a dim that takes every touch and a titled
// board with the page of the address in it (a native web view where the
// platform has one, else the frame alone). Its close button dismisses the
// top modal view.
class WritePostView : public BaseCtrl {
public:
    explicit WritePostView(std::string address);
    void init() override;
    [[nodiscard]] const char* className() const override { return "WritePostView"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }   // a view, never the current screen

    [[nodiscard]] engine::Node* page() const { return m_page.get(); }

private:
    std::string m_address;
    std::shared_ptr<engine::Node> m_page;
};

#pragma once

#include "engine/core/Layer.h"
#include "engine/math/Rect.h"

#include <memory>
#include <string>

// The notice board: a dim that takes every touch, the board picture with the
// page of the server's address framed in it (a native web view where the
// platform has one, else the frame alone), the banner on top and an OK button
// that removes the whole view. It lives as a plain child of the screen that
// opened it.
class AnnouncementView : public engine::Layer {
public:
    static constexpr unsigned char kDimAlpha = 127;

    explicit AnnouncementView(std::string address);

    static std::shared_ptr<AnnouncementView> create(std::string address)
    {
        return Node::create<AnnouncementView>(std::move(address));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "AnnouncementView"; }
    void freeCustomData() {}

    // The native page of `address` over `area` of `board`, behind the board's own
    // pictures; null (and nothing added) where the platform has no web view.
    static std::shared_ptr<engine::Node> addWebPage(engine::Node& board, const std::string& address,
                                                    const engine::Rect& area);
    // A dim of alpha 127 under the screen-sized `view`, taking every touch.
    static void addTouchDim(engine::Node& view);

    [[nodiscard]] engine::Node* page() const { return m_page.get(); }

private:
    std::string m_address;
    std::shared_ptr<engine::Node> m_page;
};

#pragma once

#include "app/core/BaseCtrl.h"

#include <memory>

namespace engine {
class NamedEventListener;
}
class UIButton;

// The common part of the compact top bars: background, half-scale face, the
// player-record listener and the tap button that opens a player panel on the host.
class CompactHeadBar : public BaseCtrl {
public:
    CompactHeadBar(std::weak_ptr<engine::Node> host, engine::Size size);

    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void init() override;
    void freeCustomData() override;   // removes the listener, then the base teardown; safe twice

    [[nodiscard]] engine::Node* userFace() const { return m_userFace.get(); }
    [[nodiscard]] UIButton* tapButton() const { return m_tapButton.get(); }
    [[nodiscard]] bool isListening() const { return m_listener != nullptr; }

protected:
    virtual void buildContent() = 0;
    virtual void refresh() = 0;

private:
    void openPanel();

    std::weak_ptr<engine::Node> m_host;
    engine::Size m_size;
    std::shared_ptr<engine::Node> m_userFace;
    std::shared_ptr<UIButton> m_tapButton;
    std::shared_ptr<engine::NamedEventListener> m_listener;
};

#pragma once

#include "app/widgets/head/CompactHeadBar.h"

#include <memory>

class MoneyNode;

// The compact top bar with the face and the three main currencies.
class HeadView : public CompactHeadBar {
public:
    static constexpr engine::Size kSize{750, 82};

    explicit HeadView(std::weak_ptr<engine::Node> host) : CompactHeadBar(std::move(host), kSize) {}
    [[nodiscard]] const char* className() const override { return "HeadView"; }

    [[nodiscard]] MoneyNode* money(int index) const { return m_money[index].get(); }

protected:
    void buildContent() override;
    void refresh() override;

private:
    std::shared_ptr<MoneyNode> m_money[3];
};

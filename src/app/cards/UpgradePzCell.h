#pragma once

#include "engine/math/Size.h"
#include "engine/views/TableViewCell.h"

#include <memory>

// A row cell of the quality family that no screen creates: two 230 x 230 list
// panels hanging 20 below its top edge, without data.
class UpgradePzCell : public engine::TableViewCell {
public:
    static constexpr engine::Size kPanelSize{230, 230};

    explicit UpgradePzCell(engine::Size size) : m_size(size) {}
    static std::shared_ptr<UpgradePzCell> create(engine::Size size);

    void init() override;
    [[nodiscard]] const char* className() const override { return "UpgradePzCell"; }

private:
    engine::Size m_size;
};

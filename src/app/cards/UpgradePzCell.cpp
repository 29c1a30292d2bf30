/*
 * Builds one row cell of the given size and hangs two empty list panels in it, named panel1 and
 * panel2.
 */
#include "app/cards/UpgradePzCell.h"

#include "engine/sprites/NineSliceSprite.h"
#include "quillkit/display/DisplayPanels.h"

std::shared_ptr<UpgradePzCell> UpgradePzCell::create(engine::Size size)
{
    return engine::Node::create<UpgradePzCell>(size);
}

void UpgradePzCell::init()
{
    engine::TableViewCell::init();
    setContentSize(m_size);
    // Three equal gaps: a width of 700 leaves 240, so the panels start at 80 and 390.
    const float gap = (m_size.width - 2 * kPanelSize.width) / 3;
    for (int i = 0; i < 2; ++i) {
        auto panel = display::scale9ListBg3(kPanelSize);
        panel->setName("panel" + std::to_string(i + 1));
        panel->setPosition(gap + static_cast<float>(i) * (kPanelSize.width + gap), m_size.height - 20 - kPanelSize.height);
        addChild(panel);
    }
}

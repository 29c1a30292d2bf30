/*
 * Fills the compact top bar with three money nodes and, on refresh, writes the player record's
 * v_money1 to v_money3 into them.
 */
#include "app/widgets/head/HeadView.h"

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "quillkit/display/DisplayMoney.h"
#include "quillkit/display/DisplayText.h"
#include "quillkit/display/MoneyNode.h"

#include <string>

void HeadView::buildContent()
{
    const GameSys& sys = gameSys();
    const engine::Color3B colours[3] = {sys.WhiteColor, sys.yellowColor, sys.purpleColor};
    for (int i = 0; i < 3; ++i) {
        m_money[i] = display::newMoney1Node("", 5, 28, i + 1, colours[i]);
        // Index 0, 1 and 2 give x 150, 350 and 550; y is 82 / 2 + 9 = 50.
        m_money[i]->setPosition({150.0f + 200 * i, kSize.height / 2 + 9});
        addChild(m_money[i]);
    }
}

void HeadView::refresh()
{
    for (int i = 0; i < 3; ++i)
        m_money[i]->setString(display::valueText(field(USER_DATA(), "v_money" + std::to_string(i + 1))));
}

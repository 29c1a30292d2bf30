/*
 * Turns the stored options and APPSTORE_CHECK into visibility of the figure's tagged parts;
 * nothing accumulates, so the rules can be applied again after either changes.
 */
#include "app/widgets/face/BigFace.h"

#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"

#include <functional>

void BigFace::setTagVisible(int tag, bool visible)
{
    if (!figure)
        return;
    figure->forEachInDrawOrder([tag, visible, root = figure.get()](engine::Node& node) {
        // The root is skipped, so a figure whose own tag matches keeps its visibility.
        if (&node != root && node.getTag() == tag)
            node.setVisible(visible);
    });
}

void BigFace::show101And102()
{
    const bool shown = !(m_show101And102.is_boolean() && !m_show101And102.get<bool>());
    setTagVisible(kTag101, shown);
    setTagVisible(kTag102, shown);
    setTagVisible(kTag201, APPSTORE_CHECK());
    setTagVisible(kTag202, APPSTORE_CHECK());
}

void BigFace::show301()
{
    const bool asked = !isAbsent(m_show301) && !(m_show301.is_boolean() && !m_show301.get<bool>());
    setTagVisible(kTag301, APPSTORE_CHECK() || asked);
}

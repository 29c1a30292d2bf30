/*
 * Lays out the stone variant of the team action bar by overriding the base bar's building steps,
 * and registers the bar so that static callers can reach the one last built.
 */
#include "app/team/TeamStoneBar.h"

#include "app/core/AppContext.h"
#include "app/team/TeamHints.h"
#include "engine/menu/PictureButton.h"
#include "engine/sprites/Sprite.h"

#include <array>

namespace {

constexpr std::array<const char*, 3> kPictures{"chImage/btn_qq_hc.png", "chImage/btn_qq_gj.png",
                                               "chImage/btn_qq_xx.png"};

}  // namespace

void TeamStoneBar::init()
{
    TeamActionBar::init();
    // shared_from_this needs the bar to be owned by a shared_ptr already, so this belongs in init
    // and not in a constructor.
    AppContext::get().live().hold(std::static_pointer_cast<TeamStoneBar>(shared_from_this()));
}

std::shared_ptr<TeamStoneBar> TeamStoneBar::last()
{
    return AppContext::get().live().get<TeamStoneBar>();
}

void TeamStoneBar::addTopBar()
{
    if (const auto bar = last())
        bar->addOwnTopBar();
}

void TeamStoneBar::addAllButton(engine::Size size, const HintInfo& hint)
{
    // The first button's centre is at 290 and the others follow d apart: a width of 510 gives d =
    // 100 and centres 290, 390, 490.
    const float d = (size.width - 210) / 3;
    for (int tag = 1; tag <= 3; ++tag)
        addButton(tag, kPictures[static_cast<size_t>(tag) - 1], {290 + static_cast<float>(tag - 1) * d, size.height / 2},
                  0, 0.2f + 0.01f * static_cast<float>(tag));
    if (TeamHints::flag(hint.bid, std::to_string(hint.equipIndex), "better") == 1) {
        // Relies on the loop above having added the buttons. The badge is a child of the button,
        // so it moves with it.
        engine::PictureButton& improve = *buttons[2];
        const engine::Size b = improve.getContentSize();
        auto badge = engine::Sprite::create("uiHome/ico_better.png");
        badge->setName("better");
        badge->setPosition(b.width - 40, b.height - 46);
        TeamHints::turn(*badge);
        improve.addChild(badge, 2);
    }
}

void TeamStoneBar::addCardinfo(engine::Size size, const Json& record)
{
    addInfoBox(record, {108, size.height - 170, 25, 45, false});
}

std::shared_ptr<engine::Node> TeamStoneBar::makeUnderNode(engine::Size /*size*/, const Json& /*record*/)
{
    // The caller still gets a node, but an empty and hidden one.
    auto under = engine::Node::create<engine::Node>();
    under->setVisible(false);
    return under;
}

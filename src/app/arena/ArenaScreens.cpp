/*
 * Tells the screen registry how to build the arena screens and leaderboards from a request's size
 * and arguments, and hands the shared digit maker its implementation. Screens with arguments get a
 * factory that unpacks them into constructor values. registerScreens has to run before one of
 * these screens is requested by name.
 */
#include "app/arena/ArenaScreens.h"

#include "app/arena/ArenaAwardRuleCtrl.h"
#include "app/arena/ArenaCell.h"
#include "app/arena/ArenaCtrl.h"
#include "app/arena/CosmosArenaCtrl.h"
#include "app/arena/CrossServerRankCtrl.h"
#include "app/arena/RankingCtrl.h"
#include "app/core/screens/ArtNumLabels.h"
#include "app/core/screens/ScreenNames.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/state/AppGlobals.h"
#include "data/JsonRead.h"
#include "engine/label/CharMapLabel.h"
#include "quillkit/display/DisplayScreen.h"

void ArenaScreens::registerScreens(ScreenRegistry& registry)
{
    registry.registerScreen<ArenaCtrl>(screen::ArenaCtrl);
    registry.registerScreen<CosmosArenaCtrl>(screen::CosmosArenaCtrl, [](const ScreenRegistry::Request& request) {
        return BaseCtrl::create<CosmosArenaCtrl>(request.sizeOrScreen());
    });
    // Args: the tab as a number; none is 1.
    registry.registerScreen<RankingCtrl>(screen::RankingCtrl, [](const ScreenRegistry::Request& request) {
        // The size is the request's own if given, else contentSize3, else the whole display.
        const engine::Size size = request.size.value_or(gameSys().contentSize3.value_or(display::size()));
        return BaseCtrl::create<RankingCtrl>(size, toInt(request.args, 1));
    });
    // Args: {`path`, `title`}, each defaulted when absent.
    registry.registerScreen<ArenaAwardRuleCtrl>(screen::ArenaAwardRuleCtrl, [](const ScreenRegistry::Request& request) {
        // Same order of fallbacks as for the leaderboards, but with contentSize2 in the middle.
        const engine::Size size = request.size.value_or(gameSys().contentSize2.value_or(display::size()));
        return BaseCtrl::create<ArenaAwardRuleCtrl>(
            size, readString(request.args, "path"), readString(request.args, "title"));
    });
    // Args: the board's payload; the size is the panel area's.
    registry.registerScreen<CrossServerRankCtrl>(screen::CrossServerRankCtrl, [](const ScreenRegistry::Request& request) {
        const engine::Size size = request.sizeOrScreen();
        return BaseCtrl::create<CrossServerRankCtrl>(size, request.args);
    });

    // The lambda captures nothing, so it depends on no screen being alive. It returns the label as
    // a plain Node, which frees its callers from knowing the label type; the text is therefore set
    // before the cast.
    ArtNumLabels::setMaker([](int style, const std::string& digits) {
        auto label = ArenaCell::createArtNumLabel(style);
        label->setString(digits);
        return std::static_pointer_cast<engine::Node>(label);
    });
}

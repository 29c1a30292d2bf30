/*
 * Turns a server action record into a request, a change of screen or a web page. executeAction
 * picks the branch and normally closes the offering dialog and informs the controller through
 * finish. Navigation codes go on to navigate, where a NavigationTable row decides the tab or
 * screen, its size and its argument. Requests are answered later, so the callbacks of
 * executeAction hold controller and dialog weakly and touch just what still exists.
 */
#include "app/core/navigation/ActionRunner.h"

#include "app/core/AppContext.h"
#include "app/core/state/AppGlobals.h"
#include "app/core/BaseCtrl.h"
#include "app/core/channel/DeviceBridge.h"
#include "app/core/FrameServices.h"
#include "data/JsonRead.h"
#include "app/core/state/LangCN.h"
#include "app/core/channel/SDKManager.h"
#include "app/core/screens/ScreenRegistry.h"
#include "app/core/navigation/NavigationTable.h"
#include "engine/core/Runtime.h"
#include "platform/log/Log.h"

#include <optional>

namespace {

using Kind = NavigationRow::Kind;

// For a controller not owned by a shared_ptr the lock gives null and the result is an empty weak
// pointer, which finish skips.
std::weak_ptr<BaseCtrl> weakOf(BaseCtrl& ctrl)
{
    return std::static_pointer_cast<BaseCtrl>(ctrl.weak_from_this().lock());
}

// Closes the offering dialog when it is still shown, then tells the controller.
void finish(const std::weak_ptr<BaseCtrl>& ctrl, const std::weak_ptr<engine::Node>& dialog, const Json& reply,
            const std::string& path)
{
    // The dialog may have been closed while the request was under way, or never given at all; both
    // cases pass through here unharmed.
    if (auto shown = dialog.lock(); shown && shown->getParent())
        shown->removeFromParent();
    // Independent of the dialog: the controller is told even when the dialog is gone, and the lock
    // keeps it alive during the call.
    if (auto self = ctrl.lock())
        self->requestFinishAlertCallback(reply, path);
}

engine::Size visibleSize()
{
    auto* runtime = engine::Runtime::instance();
    return runtime ? runtime->getVisibleSize() : engine::Size{};
}

// Size::None gives nullopt, so the screen request carries no size, which differs from a size of
// zero.
std::optional<engine::Size> sizeOf(NavigationRow::Size size)
{
    switch (size) {
    case NavigationRow::Size::Visible:
        return visibleSize();
    case NavigationRow::Size::Content1:
        return gameSys().contentSize1;
    case NavigationRow::Size::Content3:
        return gameSys().contentSize3;
    case NavigationRow::Size::None:
        break;
    }
    return std::nullopt;
}

std::shared_ptr<engine::Node> screenOf(const NavigationRow& row, const Json& parm)
{
    return AppContext::get().screens().create(row.screen, {sizeOf(row.size), ActionRunner::argument(row, parm)});
}

// Codes 68 and 69: the collection screen. Its refresh function is the bottom-most
// modal view's requestPageData, which the screen takes from the frame when
// `refresh` says there is one.
void openCollect(const NavigationRow& row)
{
    auto& frame = AppContext::get().frame();
    ScreenRegistry::Request request;
    request.size = sizeOf(row.size);
    // The title pairs overlap: page 1 takes langCN1001035 and langCN1001036, page 2 takes
    // langCN1001036 and langCN1001037.
    const bool first = row.page == 1;
    request.args = {{"subTitles", Json::array({langCN(first ? "langCN1001035" : "langCN1001036"),
                                               langCN(first ? "langCN1001036" : "langCN1001037")})},
                    {"page", row.page}};
    // Looked up before the collection screen is presented, so the answer concerns the views
    // already open beneath it.
    const auto bottom = frame.getViewCtrlByIndex(1);
    request.args["refresh"] = bottom && frame.requestPageData(*bottom) != nullptr;
    frame.presenModelViewCtrl(AppContext::get().screens().create(row.screen, request));
}

// Opens the screen from the reply, because its arguments are built from the payload. The build
// function is moved into the callback, which outlives this call.
void requestThenPresent(BaseCtrl& ctrl, const char* api, const std::optional<Json>& params,
                        std::function<ScreenRegistry::Request(Json payload)> build, ScreenName screen)
{
    ctrl.sendRequest(
        api,
        [build = std::move(build), screen](const Json& payload) {
            AppContext::get().frame().presenModelViewCtrl(AppContext::get().screens().create(screen, build(payload)));
        },
        params);
}

}  // namespace

Json ActionRunner::argument(const NavigationRow& row, const Json& parm)
{
    switch (row.arg) {
    case NavigationRow::Arg::Index:
        return {{"index", row.page}};
    case NavigationRow::Arg::MarketArgs:
        return {{"index", row.page}, {"args", parm}};
    case NavigationRow::Arg::ParmOrEmpty:
        // An absent parm becomes an empty object, so the destination does not receive null.
        return isAbsent(parm) ? Json::object() : parm;
    case NavigationRow::Arg::TeamPosition:
        // The record counts positions from 1 and the result from 0: position 3 gives 2, and an
        // absent position gives 0.
        return readInt(parm, "position", 1) - 1;
    case NavigationRow::Arg::RankingType:
        // Hands over the bare number, 1 when the type is absent.
        return readInt(parm, "type", 1);
    case NavigationRow::Arg::None:
        break;
    }
    return Json();
}

std::shared_ptr<engine::Node> ActionRunner::executeAction(BaseCtrl& ctrl, const Json& action,
                                                          const std::shared_ptr<engine::Node>& dialog)
{
    // A record that is not an object is ignored completely: the dialog stays open and the
    // controller hears nothing.
    if (!action.is_object())
        return nullptr;
    const auto self = weakOf(ctrl);
    const std::weak_ptr<engine::Node> offered = dialog;
    const Json& url = field(action, "url");
    switch (readInt(action, "action")) {
    case kRequest: {
        // A request without an address ends at once, with a null reply and an empty path.
        if (isAbsent(url)) {
            finish(self, offered, Json(), {});
            return nullptr;
        }
        const std::string path = asText(url).value_or("");   // verbatim: screens compare it with their paths
        const Json& parm = field(action, "parm");
        // A reply passes its payload and path to the controller, while a failure passes null and
        // an empty path, so the path tells the two apart. Both close the dialog.
        ctrl.sendRequest(
            path, [self, offered, path](const Json& payload) { finish(self, offered, payload, path); },
            isAbsent(parm) ? std::nullopt : std::optional<Json>(parm),
            [self, offered](const Json&) { finish(self, offered, Json(), {}); });
        return nullptr;
    }
    case kNavigate:
        // Closes the dialog before the destination opens. For this action the url field holds a
        // navigation code, read as a number.
        finish(self, offered, Json(), {});
        return navigate(ctrl, readInt(action, "url"), action);
    case kWebPage:
        finish(self, offered, Json(), {});
        if (!isAbsent(url))
            device::openURL(asText(url).value_or(""));
        return nullptr;
    // Any other action closes the dialog without calling the controller, unlike finish.
    default:
        if (dialog && dialog->getParent())
            dialog->removeFromParent();
        return nullptr;
    }
}

std::shared_ptr<engine::Node> ActionRunner::navigate(BaseCtrl& ctrl, int code, const Json& action)
{
    // find answers every code, so an unknown one arrives as Kind::Nothing and ends in the log
    // line.
    const NavigationRow row = NavigationTable::find(code);
    const Json& parm = field(action, "parm");
    auto& frame = AppContext::get().frame();
    // Has to run before the switch, or it would close the modal view that the switch has just
    // opened.
    if (row.modalsFirst)
        frame.dismissAllModelViewCtrl();

    switch (row.kind) {
    case Kind::Nothing:
        break;
    case Kind::Tab:
        frame.setSelectedIndex(row.tab, argument(row, parm));
        break;
    case Kind::HomeFeature:
    case Kind::ListSale:
        // When no tab controller comes back, the feature step is skipped. ListSale goes one step
        // further than HomeFeature and presses the sale button of the list it got.
        if (auto home = frame.setSelectedIndex(row.tab)) {
            auto list = frame.selectTab(*home, row.feature, argument(row, parm));
            if (row.kind == Kind::ListSale && list)
                frame.scaleButtonClick(*list);
        }
        break;
    case Kind::BagSale:
        if (auto bag = frame.setSelectedIndex(row.tab))
            frame.saleitemCallback(*bag);
        break;
    case Kind::Modal:
        frame.presenModelViewCtrl(screenOf(row, parm));
        break;
    case Kind::Market: {
        auto market = screenOf(row, parm);
        frame.presenModelViewCtrl(market);
        // The one kind that returns its screen; it leaves before the log line, and the others
        // return null.
        return market;
    }
    case Kind::Pushed:
        frame.pushCtrl(screenOf(row, parm));
        break;
    case Kind::Recharge:
        frame.goPayCtrl();
        break;
    case Kind::ChannelPay:
        // Without a parm there is no product to pay for, so nothing is started.
        if (!isAbsent(parm))
            SDKManager::getInstance()->payProduct(
                parm, engine::weakly(&ctrl, [](BaseCtrl& target, const std::string& result) {
                    target.payResultFinish(Json(result));
                }),
                {});
        break;
    case Kind::Collect:
        openCollect(row);
        break;
    case Kind::GuildDonate:
        requestThenPresent(ctrl, "guild_contribution", std::nullopt,
                           [](Json payload) { return ScreenRegistry::Request{std::nullopt, std::move(payload)}; },
                           row.screen);
        break;
    case Kind::SkinUse: {
        // Both bid and skin_id are read from the record itself, not from its parm.
        const int bid = readInt(action, "bid", 0);
        requestThenPresent(
            ctrl, "card_role_skin_info", Json{{"bid", bid}, {"skin_bid", field(action, "skin_id")}},
            [bid](Json payload) {
                // Adding a named field needs an object, so any other payload is replaced by an
                // empty one first.
                if (!payload.is_object())
                    payload = Json::object();
                // Passes the bid from the record on to the screen, next to whatever the reply
                // brought.
                payload["equip"] = {{"bid", bid}};
                return ScreenRegistry::Request{engine::Size{visibleSize().width, 900}, std::move(payload)};
            },
            row.screen);
        break;
    }
    case Kind::Logout:
        BaseCtrl::logout();
        break;
    }
    platform::cclog("executeAction: navigation code %d", code);
    return nullptr;
}

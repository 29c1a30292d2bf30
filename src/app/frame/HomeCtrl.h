#pragma once

#include "app/core/BaseCtrl.h"
#include "app/core/screens/ScreenName.h"

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

class UIButton;

// The root of tab 1: the team line-up on the home background, two rows of
// desk icons that open the main features (each may be locked by level and
// carry a red dot), the activity icons across the top and the gear that folds
// out the settings and help buttons. selectTab is also how navigation and the
// drawing view open the features. Each home keeps its own icons, dots and gear
// buttons, held weakly; the gear's fold state (HomeState) outlives every home.
class HomeCtrl : public BaseCtrl {
public:
    static constexpr float kDeskIconSize = 125;
    static constexpr float kLowerRowY = 117.5f;
    static constexpr float kUpperRowY = 242.5f;
    static constexpr int kFoldedTag = 10000;
    static constexpr int kSetupTag = 1;
    static constexpr int kHelpTag = 2;

    explicit HomeCtrl(engine::Size size);
    void init() override;
    [[nodiscard]] const char* className() const override { return "HomeCtrl"; }
    void freeCustomData() override;
    void requestFinishAlertCallback(const Json& reply, const std::string& path) override;

    // Opens a home feature (an absent code counts as 1) with its argument; the
    // screen the feature table gives back, or null.
    std::shared_ptr<engine::Node> selectTab(const Json& feature, const Json& info = Json());
    // The operating-activities grid's icon handler: the icon's tag is the code.
    static void openPanel(engine::Node& icon, const Json& reply);
    // The live home's dots again; nothing without one.
    static void msgIndex1();
    void setNewMsgess();
    // The home's reset: forgets the live home and replaces the states of the
    // screens the home opens, in their order; the fold is kept.
    static void resetModuleStates();

    [[nodiscard]] static std::shared_ptr<HomeCtrl> live();
    [[nodiscard]] static bool folded();
    // The names of the screens the home opens, and the modules its reset runs.
    [[nodiscard]] static std::span<const ScreenName> openedScreens();
    [[nodiscard]] static std::span<const char* const> resetModules();

    [[nodiscard]] UIButton* deskButton(int code) const;
    [[nodiscard]] UIButton* topIcon(int code) const;
    [[nodiscard]] engine::Node* deskDot(int code) const;
    [[nodiscard]] engine::Node* topDot(int code) const;
    [[nodiscard]] engine::Node* deskTip(int code) const;
    [[nodiscard]] engine::Node* deskGlow(int code) const;
    [[nodiscard]] engine::Node* topTip(int code) const;
    [[nodiscard]] engine::Node* topGlow(int code) const;
    [[nodiscard]] UIButton* gearButton() const { return m_gear.get(); }
    [[nodiscard]] static UIButton* setupButton();
    [[nodiscard]] static UIButton* helpButton();

    bool isConnecting = false;

    static constexpr int kGlowTurnTag = 0x4801;
    static constexpr int kTipBobTag = 0x4802;

    // One icon's parts, held weakly: they are the home's children.
    struct IconParts {
        std::weak_ptr<UIButton> button;
        std::weak_ptr<engine::Node> dot, tip, glow;
        engine::Vec2 tipBase;
    };

private:
    void buildLineUp();
    void buildDeskRow(const Json& row, float y);
    void buildTopIcons();
    void buildGear();
    void onDeskTap(UIButton& button, int code);
    void onTopTap(UIButton& icon);
    void toggleFold();
    void guardedGridRequest(engine::Node& icon, const char* api);
    void clearBusyAfter(float seconds);
    void onGuildIndex(const Json& reply);
    void onMainDayList(const Json& reply);
    void onActivityIndex(const Json& reply);
    void onGridReply(const Json& reply);      // success or failure alike
    void onShenJiang(const Json& reply);
    void onLimitPay(const Json& reply);

    engine::Size m_size;
    std::map<int, IconParts> m_desk;              // desk icons by feature code
    std::map<int, IconParts> m_top;               // top icons by activity code
    std::optional<int> m_firstTop;                // the first top icon's code: it glows instead of a dot
    std::weak_ptr<UIButton> m_setup, m_help;
    bool m_folding = false;                       // a fold is animating
    std::shared_ptr<UIButton> m_gear;
    engine::Vec2 m_panelPoint;
};

#pragma once

#include "app/widgets/board/HeadBoardCtrl.h"
#include "data/Json.h"

#include <array>
#include <functional>
#include <memory>

class UIButton;
namespace engine {
class Label;
class Sprite;
}

// One member's four war buffs, the price of an inspiration and what the player
// holds to pay with; the inspire button sends one inspiration. The figures are
// the server's. A caller's callback gets the buffs of every reply first.
class GuiFightInspireCtrl : public HeadBoardCtrl {
public:
    static constexpr float kHeight = 540;
    static constexpr int kPlaces = 4;
    static constexpr float kEffectRise = 20;

    using BuffsCallback = std::function<void(const Json& buffs)>;

    // target: {uid, gid?}; absent or without `uid`, the player's own uid and no guild.
    explicit GuiFightInspireCtrl(Json target = Json(), BuffsCallback callback = {});
    static std::shared_ptr<GuiFightInspireCtrl> create(const Json& target = Json(), BuffsCallback callback = {})
    {
        return BaseCtrl::create<GuiFightInspireCtrl>(target, std::move(callback));
    }

    void init() override;
    [[nodiscard]] const char* className() const override { return "GuiFightInspireCtrl"; }
    void freeCustomData() override;

    void inspire();
    void showInfo();
    // Runs the steps of a reply on the board: buffs, help, content, callback, faces, price, holdings.
    void applyReply(const Json& reply);

    [[nodiscard]] const Json& target() const { return m_target; }
    [[nodiscard]] engine::Node* buffFace(int place) const { return m_faces.at(static_cast<size_t>(place)).get(); }
    [[nodiscard]] engine::Label* priceLabel() const { return m_price.get(); }
    [[nodiscard]] engine::Label* holdingsLabel() const { return m_holdings.get(); }
    [[nodiscard]] engine::Label* tokenCount() const { return m_tokenCount.get(); }
    [[nodiscard]] engine::Sprite* tokenIcon() const { return m_tokenIcon.get(); }
    [[nodiscard]] engine::Label* contentLabel() const { return m_content.get(); }
    [[nodiscard]] UIButton* infoButton() const { return m_info.get(); }
    [[nodiscard]] UIButton* inspireButton() const { return m_inspire.get(); }
    [[nodiscard]] const Json& helpReply() const { return m_help; }

private:
    void onInspired(const Json& reply);
    void showBuffTip(const Json& buff, const engine::Node& face);
    void layOutPriceLine();

    Json m_target;
    BuffsCallback m_callback;
    Json m_help;
    std::array<std::shared_ptr<engine::Node>, kPlaces> m_faces;
    std::array<Json, kPlaces> m_buffs;
    std::shared_ptr<engine::Label> m_content, m_holdings, m_tokenCount, m_priceHead, m_price, m_priceTail;
    std::shared_ptr<engine::Sprite> m_tokenIcon;
    std::shared_ptr<UIButton> m_info, m_inspire;
};

#pragma once

#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/math/Size.h"

#include <memory>
#include <string>

namespace engine {
class NamedEventListener;
}  // namespace engine
class UIButton;

// The equipment reset modal: re-rolls the skill of an item of equipment. It shows the
// item with its quality, stats and skill, the price of a re-roll and the re-roll
// button; after each roll the player keeps the old skill or takes the new one in the
// choice layer, and only taking the new one goes to the server.
class CardRebornCtrl : public BaseCtrl {
public:
    static constexpr float kBoardHeight = 1024;
    static constexpr float kTopHeight = 360;
    static constexpr engine::Size kInfoPanel{330, 394};
    static constexpr engine::Size kMaterialPanel{652, 238};
    static constexpr int kChoiceZ = 10000;

    CardRebornCtrl(engine::Size size, Json cid, Json bid, std::string title);

    void init() override;
    [[nodiscard]] const char* className() const override { return "CardRebornCtrl"; }
    void freeCustomData() override;
    [[nodiscard]] static std::shared_ptr<CardRebornCtrl> live();

    [[nodiscard]] static std::shared_ptr<engine::Node> createCardBaseInfoNode(engine::Size size, const Json& base);
    void createButtonNode();
    void createMaterialNode();
    void createSkillInfoNode(const Json& skills, int index = 1);
    void createChoiceSkillNode(const Json& skills);
    void loadUi(const Json& record);
    void updateCurrentCardInfo();
    void updateNextCardInfo();

    // The pending record with the current record's kept skill merged in: the kept skill
    // first, the pending list's former first entry second, the rest as they were; a pending
    // record without skills gets the kept skill alone.
    [[nodiscard]] static Json mergeKeptSkill(const Json& current, Json pending);

    void reroll();
    void close();

    [[nodiscard]] const Json& current() const { return m_curr; }
    [[nodiscard]] const Json& pending() const { return m_next; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] bool changed() const { return m_changed; }

    engine::Size pageSize;
    Json selectedCardId;
    Json selectedBid;
    engine::Size contentSize;
    engine::Size bodyBackSize;
    std::shared_ptr<engine::Node> centerContent;
    std::shared_ptr<engine::Node> bodyNode;
    std::shared_ptr<engine::Node> topContentNode;
    std::shared_ptr<engine::Node> rightInfoNode;
    std::shared_ptr<engine::Node> currentMaterialNode;
    std::shared_ptr<UIButton> rerollButton;
    std::shared_ptr<engine::NamedEventListener> updateListener;

private:
    void requestReset();
    void onReset(const Json& data);
    void onRolled(const Json& data);
    void onChoice(int index, const Json* shown);
    void materialTap(const Json& material);
    // A request of this modal that marks it busy until the request ends, however it ends.
    void sendBusy(const std::string& path, SuccessCallback onSuccess, const Json& params);
    [[nodiscard]] Json key() const;

    Json m_curr;                                  // the current record
    Json m_next;                                  // the pending record
    Json m_money;                                 // the price
    Json m_needStuff;                             // the materials
    bool m_busy = false;                          // a request of this modal is under way
    bool m_changed = false;                       // a new skill was taken
    Json m_skillId;                               // of the skill last shown in the info panel
    Json m_skillValue;

    std::string m_title;
    const Json* m_shown = nullptr;                // the record whose skills loadUi showed last
};

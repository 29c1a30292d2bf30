#pragma once

#include "app/battle/FightArt.h"
#include "app/battle/FightPlayback.h"
#include "app/battle/FightRecord.h"
#include "app/battle/FightStage.h"
#include "app/core/BaseCtrl.h"
#include "data/Json.h"
#include "engine/core/Scheduler.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

class BarrageCtrl;
class StoryView;
namespace engine {
class Label;
class PictureButton;
class Scene;
class Sprite;
}  // namespace engine

// The screen that plays a battle: the field with both teams on their slots, the
// top bar, the skip and speed controls, the info bar, the tips panel, the
// bullet comments and the story; it plays the opening and the music, hands
// over to step playback and ends on the result board. It is never the current
// controller. Each fight scene keeps its own slot table, hp-bar-hidden flags
// and marker, so a scene leaving never clears the one that follows it.
class FightCtrl : public BaseCtrl, public FightStage {
public:
    static constexpr float kFieldWidth = 750;
    static constexpr float kFieldHeight = 688;
    static constexpr int kTipsTag = 56;
    static constexpr int kBarrageKind = 2;
    static constexpr int kBarrageZ = 20;
    static constexpr int kStoryZ = 21;
    static constexpr int kFightDanmuSwitch = 345;
    static constexpr float kInfoSeconds = 2.5f;
    static constexpr float kBannerSeconds = 2.0f;
    static constexpr const char* kSpeedKey = "fightSpeedValue";
    static constexpr const char* kResultName = "fightResultView";

    explicit FightCtrl(Json reply);
    ~FightCtrl() override;

    // A new scene whose only layer is a FightCtrl of the reply.
    [[nodiscard]] static std::shared_ptr<engine::Scene> scene(const Json& reply);

    void init() override;
    [[nodiscard]] const char* className() const override { return "FightCtrl"; }
    [[nodiscard]] bool usesBaseCtor() const override { return false; }
    void onExit() override;             // the exit clean-up, once
    void setDanmuData() override;
    void freeCustomData() override;

    // The slot table of the walk (slot id to field point), both sides.
    [[nodiscard]] static std::map<std::string, engine::Vec2> walkSlots();
    // Where a combatant of `hero` rests, given its slot's point and its unscaled height.
    [[nodiscard]] static engine::Vec2 restPoint(const Hero& hero, engine::Vec2 slot, float height);
    // The tips panel's height for `skills` skills.
    [[nodiscard]] static float tipsHeight(std::size_t skills);

    void initCardPositions();
    void initExtInfo(const FightInfo& info);
    void initHeroViews(const FightRecord& record);
    void createFightTips(const Hero& hero);
    void removeFightTips();
    void playMusicByIndex(int boss);
    void setInfoText(const std::string& text);
    // The speed rule: without a tap the current speed, else the shown one plus one.
    void changeSpeed(bool tapped);
    void skipFight();

    // FightStage
    std::shared_ptr<HeroShadowView> combatant(const std::string& no) override;
    std::vector<std::shared_ptr<HeroShadowView>> combatantsInDrawingOrder() override;
    engine::Node& sceneNode() override { return *this; }
    engine::Node& fieldNode() override { return *m_fieldNode; }
    std::shared_ptr<engine::Node> animationLayer() override { return m_aniLayer; }
    std::optional<engine::Vec2> slotPoint(const std::string& no) override;
    engine::Node& actorMarker() override { return *m_marker; }
    void setRoundLabel(const std::string& text) override;
    void endStage() override;
    void clearCombatants() override;
    void placeCombatant(const HeroRecord& record, bool isEnemy, engine::Vec2 at, bool bloodHidden) override;

    [[nodiscard]] const Json& reply() const { return fightData; }
    [[nodiscard]] const FightRecord& record() const { return m_record; }
    [[nodiscard]] const std::shared_ptr<FightPlayback>& playback() const { return m_playback; }
    [[nodiscard]] const std::map<std::string, std::shared_ptr<HeroShadowView>>& heroSprites() const
    {
        return heroSprites_;
    }
    [[nodiscard]] bool jumped() const { return isJumped; }
    [[nodiscard]] bool openingDone() const { return m_openingDone; }
    [[nodiscard]] engine::Node* combatField() const { return m_field.get(); }
    [[nodiscard]] engine::Node* infoBar() const { return m_infoBar.get(); }
    [[nodiscard]] engine::Label* infoLabel() const { return m_infoLabel.get(); }
    [[nodiscard]] engine::Label* roundLabel() const { return m_roundLabel.get(); }
    [[nodiscard]] engine::Label* skipCounter() const { return m_skipCounter.get(); }
    [[nodiscard]] engine::PictureButton* skipButton() const { return m_skipButton.get(); }
    [[nodiscard]] engine::PictureButton* speedButton() const { return m_speedButton.get(); }
    [[nodiscard]] engine::Node* speedHint() const { return m_speedHint.get(); }
    [[nodiscard]] engine::Sprite* firstIcon() const { return m_firstIcon.get(); }
    [[nodiscard]] engine::Label* leftTitle() const { return m_leftTitle.get(); }
    [[nodiscard]] engine::Label* rightTitle() const { return m_rightTitle.get(); }
    [[nodiscard]] engine::Node* tapAway() const { return m_tapAway.get(); }
    [[nodiscard]] const std::shared_ptr<BarrageCtrl>& barrage() const { return m_barrage; }
    [[nodiscard]] const std::shared_ptr<StoryView>& story() const { return m_story; }
    [[nodiscard]] int shownSpeed() const { return m_buttonSpeed; }

private:
    void placeSide(const std::vector<HeroRecord>& side, bool isEnemy, bool hidden);
    void requestDanmu();
    void onDanmu(const Json& data);
    void showControls();
    void makeSpeedButton(int speed);
    [[nodiscard]] std::shared_ptr<engine::FiniteTimeAction> bannerAction();
    [[nodiscard]] std::shared_ptr<engine::FiniteTimeAction> firstTurnAction();
    [[nodiscard]] std::shared_ptr<engine::FiniteTimeAction> startEffectsAction();
    [[nodiscard]] std::shared_ptr<engine::FiniteTimeAction> namePlatesAction();

    Json fightData;
    FightRecord m_record;
    std::map<std::string, engine::Vec2> m_slots;  // the slot table of this battle
    bool m_hiddenL = false;                       // the hp-bar-hidden flags of the two sides
    bool m_hiddenR = false;
    std::shared_ptr<FightPlayback> m_playback;
    FightArt m_art;                               // held from the build to the exit
    std::map<std::string, std::shared_ptr<HeroShadowView>> heroSprites_;
    bool isJumped = false;
    bool m_openingDone = false;
    bool m_freedOnce = false;
    int m_buttonSpeed = 1;
    engine::Scheduler::Handle m_contactTest = 0;

    std::shared_ptr<engine::Node> m_fieldNode;
    std::shared_ptr<engine::Node> m_field;
    std::shared_ptr<engine::Node> m_aniLayer;
    std::shared_ptr<engine::Node> m_marker;
    std::shared_ptr<engine::Label> m_leftTitle;
    std::shared_ptr<engine::Label> m_rightTitle;
    std::shared_ptr<engine::Label> m_roundLabel;
    std::shared_ptr<engine::Label> m_skipCounter;
    std::shared_ptr<engine::Node> m_infoBar;
    std::shared_ptr<engine::Label> m_infoLabel;
    std::shared_ptr<engine::PictureButton> m_skipButton;
    std::shared_ptr<engine::Node> m_speedHint;
    std::shared_ptr<engine::PictureButton> m_speedButton;
    std::shared_ptr<engine::Sprite> m_firstIcon;
    std::shared_ptr<engine::Node> m_tapAway;
    std::shared_ptr<BarrageCtrl> m_barrage;
    std::shared_ptr<StoryView> m_story;
};

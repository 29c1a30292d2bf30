#pragma once

#include "app/core/BaseCtrl.h"
#include "app/items/ForgeDetail.h"
#include "data/Json.h"
#include "engine/math/Size.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {
class Label;
class NamedEventListener;
}  // namespace engine
class ForgeCentreButton;
class ForgeTierBar;
class ForgeWheel;
class HeadView;
class StuffFace;
class UIButton;

// The equipment forge: a tier bar, the tier's wheel with the chosen draft's
// materials on it, the centre button that opens the draft picker and the make
// button. Each tier keeps its chosen draft and detail while the screen lives;
// only the last tier shown outlives it, in the store under "stoleMake".
class StoleMakeCtrl : public BaseCtrl {
public:
    // What a tier has chosen: the draft id, the draft and its detail.
    struct TierChoice {
        Json draftId;
        Json draft;
        Json detail;
    };
    static constexpr float kSlideTime = 0.5f;
    static constexpr float kGatherTime = 0.5f;

    StoleMakeCtrl(engine::Size size, Json draft);

    void init() override;
    [[nodiscard]] const char* className() const override { return "StoleMakeCtrl"; }
    void freeCustomData() override;
    [[nodiscard]] static std::shared_ptr<StoleMakeCtrl> live();

    // Where the materials stand from the wheel's centre, by their count (all at the
    // centre for a count without a layout).
    [[nodiscard]] static std::vector<engine::Vec2> stuffPlaces(size_t count);
    // The tier stored as last shown ("" counts as 2).
    [[nodiscard]] static int storedTier();

    void createStuffFace(const Json& detail);
    [[nodiscard]] std::shared_ptr<engine::Node> createLabelColor(int colorKind);
    void selectTier(int tier);
    void drawCentre();
    void openPicker();
    void make();

    [[nodiscard]] int currentTier() const { return m_tier; }
    [[nodiscard]] const TierChoice& choiceOf(int tier) const;
    [[nodiscard]] ForgeWheel* wheel() const { return m_wheel.get(); }
    [[nodiscard]] ForgeTierBar* tierBar() const { return m_tierBar.get(); }
    [[nodiscard]] ForgeCentreButton* centre() const { return m_centre.get(); }
    [[nodiscard]] UIButton* makeButton() const { return m_makeButton.get(); }
    [[nodiscard]] const std::vector<std::shared_ptr<StuffFace>>& faces() const { return m_faces; }
    [[nodiscard]] engine::Node* centrePicture() const { return m_centrePicture.get(); }
    [[nodiscard]] engine::Node* namePlate() const { return m_namePlate.get(); }

private:
    void onForge(const Json& reply);
    void onRefreshStuff();
    void stuffTap(UIButton& face);
    void onMade(const Json& list);
    void revealMade(const Json& list);
    void removeCentre();
    void layout();
    [[nodiscard]] float visibleTop() const;

    engine::Size m_size;
    Json m_draft;
    std::map<int, TierChoice> m_tiers;
    int m_tier = 2;
    std::shared_ptr<HeadView> m_topBar;
    std::shared_ptr<ForgeTierBar> m_tierBar;
    std::shared_ptr<ForgeWheel> m_wheel;
    std::shared_ptr<ForgeCentreButton> m_centre;
    std::shared_ptr<UIButton> m_makeButton;
    std::vector<std::shared_ptr<StuffFace>> m_faces;
    std::shared_ptr<engine::Node> m_centrePicture;
    std::shared_ptr<engine::Node> m_namePlate;
    std::shared_ptr<engine::NamedEventListener> m_refreshListener;
};

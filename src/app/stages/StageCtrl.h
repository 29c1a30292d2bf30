#pragma once

#include "app/core/BaseCtrl.h"
#include "app/stages/StageGrid.h"
#include "app/stages/StageProgressRecord.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Label;
}
class ProgressBar;
class UIButton;

// One normal chapter: up to ten stage faces on a three-column grid with the
// boss centred in the top row, the title, the action-point bar, the chapter's
// stars and its star boxes. Fights do not rebuild it: each enter applies what
// the last stage fight left in NEED_UPDATE_STAGE (stars, the new stage, the
// boxes, closing the stage modal, the next chapter), with the story and the
// tutorial woven in.
class StageCtrl : public BaseCtrl {
public:
    static constexpr int kStageModalTag = 11;
    static constexpr int kStoryTag = 87;
    static constexpr int kStoryDepth = 4;
    static constexpr int kArrowTag = 199;
    static constexpr float kBoxY = 55;

    // One face of the grid.
    struct Face {
        std::shared_ptr<UIButton> button;
        Json stageData;
        int guankaIndex = 0;
        std::shared_ptr<engine::Node> plate;      // the name plate, a child of the button
        void setPlateVisible(bool visible) const;
    };

    explicit StageCtrl(Json header);
    [[nodiscard]] static std::shared_ptr<StageCtrl> create(const Json& header);
    void init() override;
    [[nodiscard]] const char* className() const override { return "StageCtrl"; }
    void freeCustomData() override;

    void initStageCtrlWithData(const Json& reply);
    void updateData();
    void createStageNode(const Json& list);
    Face createStageSubNode(const Json& record, std::optional<int> position);
    void updateSingleStage(int position, int stars);
    void addWeakGuide(const Face* face, bool noArrow);
    void updateDataFromFightFinish();
    void nextStageMessageTips(const std::string& name);
    void createBottomMenu();
    std::shared_ptr<engine::Node> createMenuItem(int index, int tStar, int status);
    void redrawActionPoints();
    void tapFace(int position);                   // a face's tap: the stage modal, tag 11
    void tapBox(int index);                       // a box's tap: its star-reward dialog

    [[nodiscard]] const Json& data() const { return m_data; }
    [[nodiscard]] const std::vector<Face>& stageFaceBt() const { return m_faces; }
    [[nodiscard]] int stageShowNumber() const { return m_stageShowNumber; }
    [[nodiscard]] engine::Node* grid() const { return m_grid.get(); }
    [[nodiscard]] engine::Node* glow() const { return m_glow.lock().get(); }
    [[nodiscard]] engine::Node* buttonMenu() const { return m_buttonMenu.get(); }
    [[nodiscard]] engine::Label* starLabel() const { return m_starLabel.get(); }
    [[nodiscard]] engine::Label* apLabel() const { return m_apLabel.get(); }
    [[nodiscard]] ProgressBar* apBar() const { return m_apBar.get(); }
    [[nodiscard]] engine::Node* backButton() const { return m_backButton.get(); }
    [[nodiscard]] engine::Node* nextButton() const { return m_nextButton.lock().get(); }
    [[nodiscard]] engine::Node* notice() const { return m_notice.lock().get(); }
    [[nodiscard]] engine::Node* storyView() const { return m_storyView.lock().get(); }
    [[nodiscard]] engine::Node* arrow() const;
    [[nodiscard]] engine::Node* boxItem(int index) const;      // null where no box stands

private:
    void onEnterEvent();
    void afterStory(const StageProgressRecord& record);
    void closeStageModal();
    void placeFace(Face& face, int position, bool boss, int rows);
    void putGlow(const Face& face);
    void addNextButton();
    [[nodiscard]] Face* faceAt(int position);

    Json m_header;
    Json m_data = Json::object();
    std::optional<StageGrid> m_slots;
    std::vector<Face> m_faces;
    int m_stageShowNumber = 1;
    int m_rows = 0;
    std::shared_ptr<engine::Node> m_grid;
    std::weak_ptr<engine::Node> m_glow;
    std::shared_ptr<engine::Node> m_buttonMenu;
    std::shared_ptr<engine::Label> m_title;
    std::shared_ptr<engine::Label> m_starLabel;
    std::shared_ptr<engine::Label> m_apLabel;
    std::shared_ptr<ProgressBar> m_apBar;
    std::shared_ptr<engine::Node> m_backButton;
    std::weak_ptr<engine::Node> m_nextButton;
    std::weak_ptr<engine::Node> m_notice;
    std::weak_ptr<engine::Node> m_storyView;
    std::weak_ptr<engine::Node> m_closingModal;   // the stage modal on its way out
};

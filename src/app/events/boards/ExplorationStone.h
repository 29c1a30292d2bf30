#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <functional>
#include <memory>

class UIButton;

// One tile of the exploration board: a stone that may hold the own face, another
// player's face with its challenge marker, and goods. `data` is the record of the
// face placed last; a tap on any face calls the board's tap handler.
class ExplorationStone : public engine::Node {
public:
    static constexpr float kSize = 96;
    static constexpr float kFaceScale = 0.8125f;
    static constexpr float kMarkerInset = 10;
    static constexpr int kOwn = 1;
    static constexpr int kOther = 2;
    static constexpr int kGoods = 3;

    using TapCallback = std::function<void(ExplorationStone&)>;

    ExplorationStone(int x, int y, TapCallback onTap);
    void init() override;
    [[nodiscard]] const char* className() const override { return "ExplorationStone"; }

    // The drawn face is the record's `face`, or the record itself when it has none.
    void addFace(const Json& record, int kind = kOwn);
    [[nodiscard]] engine::Node* getWeapon() const { return getChildByName("weapon"); }
    [[nodiscard]] bool hasGoods() const { return getChildByName("goods") != nullptr; }
    void removeGoods();
    [[nodiscard]] bool hasFace() const { return getChildByName("face") != nullptr; }
    void removeFace();
    [[nodiscard]] bool hasOtherFace() const { return getChildByName("otherFace") != nullptr; }
    void removeOtherFace();
    void removeAll();
    // Whether the tile carries a marker and it shows.
    [[nodiscard]] bool markerShown() const;

    [[nodiscard]] int x() const { return m_x; }
    [[nodiscard]] int y() const { return m_y; }
    [[nodiscard]] const Json& data() const { return m_data; }
    [[nodiscard]] const Json& faceData() const { return m_faceData; }
    [[nodiscard]] const Json& otherFaceData() const { return m_otherFaceData; }

    // A face of `record` at the tile scale, for the tile and for the moving face.
    [[nodiscard]] static std::shared_ptr<engine::Node> drawnFace(const Json& record);

private:
    void removeNamed(const char* name);

    int m_x;
    int m_y;
    TapCallback m_onTap;
    Json m_data;
    Json m_faceData;
    Json m_otherFaceData;
};

#pragma once

#include "data/Json.h"
#include "engine/core/Node.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Label;
}

// The fight record: the last ten lines in ten labels made once, the oldest on
// top. An untyped line whose title is held already is dropped; new lines pulse
// from the second drawing on. The kill lines are added once.
class FightRecordView : public engine::Node {
public:
    static constexpr engine::Size kSize{400, 300};
    static constexpr size_t kSlots = 10;
    static constexpr float kSlotGap = 28;
    static constexpr float kPulse = 0.15f;

    [[nodiscard]] const char* className() const override { return "FightRecordView"; }
    void init() override;

    void setData(const Json& lines);
    void setKillerData(const std::string& killFlag, const Json& killer = Json());

    [[nodiscard]] engine::Label& slot(size_t index) const { return *m_labels.at(index); }
    [[nodiscard]] size_t lineCount() const { return m_lines.size(); }

private:
    struct Line {
        Json record;
        bool isOldRecord = false;                 // drawn once already
    };
    void draw();

    std::vector<Line> m_lines;
    std::array<std::shared_ptr<engine::Label>, kSlots> m_labels;
    int m_drawings = 0;
    bool m_killerAdded = false;
};

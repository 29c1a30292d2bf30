/*
 * Works out by plain arithmetic where a chapter map's faces stand: placeFor picks a slot and
 * scale, and slotCentre turns the slot into a point.
 */
#include "app/stages/StageGrid.h"

#include <algorithm>
#include <array>

namespace {
constexpr float kSideMargin = 20;
constexpr float kBossLift = 15;
constexpr float kDelayStep = 0.08f;
// Neighbouring faces bob out of step.
constexpr std::array<int, StageGrid::kMaxFaces> kDelayOrder{11, 6, 0, 9, 7, 3, 2, 4, 5, 8};
constexpr int kColumns = 3;
constexpr int kFirstCentreSlot = 11;   // the centre of row 2
}  // namespace

StageGrid::StageGrid(float screenWidth, float rowHeight) : m_width(screenWidth), m_rowHeight(rowHeight) {}

engine::Vec2 StageGrid::slotCentre(int slot) const
{
    slot = std::clamp(slot, 1, kSlots);
    const float h = m_rowHeight;
    if (slot >= kFirstCentreSlot) {
        // Slot 12 gives row 3, so its centre is at 2.5 row heights plus the lift.
        const int row = slot - kFirstCentreSlot + 2;
        return {m_width / 2, h / 2 + h * static_cast<float>(row - 1) + kBossLift};
    }
    const float w = (m_width - 2 * kSideMargin) / kColumns;
    const int k = slot - 1;
    // Slot 5 gives k = 4: column 1, row 1, so the middle of the screen at 1.5 row heights.
    return {kSideMargin + w / 2 + w * static_cast<float>(k % kColumns), h / 2 + h * static_cast<float>(k / kColumns)};
}

int StageGrid::facesFor(int stages)
{
    return std::clamp(stages, 0, kMaxFaces);
}

int StageGrid::rowsFor(int faces)
{
    // Rounds up: 4 faces need 2 rows, and 0 faces give 0.
    return (faces + 2) / kColumns;
}

StageGrid::Place StageGrid::placeFor(int position, bool boss, int rows)
{
    // Two to four rows give slots 11 to 13.
    if (boss)
        return {9 + rows, kBossScale};
    return {position, 1};
}

float StageGrid::floatDelay(int position)
{
    // Keeps the array index below within 0 to 9.
    if (position < 1 || position > kMaxFaces)
        return 0;
    return kDelayStep * static_cast<float>(kDelayOrder[static_cast<size_t>(position - 1)]);
}

#pragma once

#include "app/frame/GuideStep.h"

#include <vector>

class GuidePositions;

// The step lists of the tutorial's guides, built afresh for each run from the
// overlay's size. Ids without a list get none (the guide ends at once).
class GuideTables {
public:
    [[nodiscard]] static std::vector<GuideStep> forGuide(int id, const GuidePositions& at);

    [[nodiscard]] static std::vector<GuideStep> createGuide1Table(const GuidePositions& at);   // id 0
    [[nodiscard]] static std::vector<GuideStep> createGuide2Table(const GuidePositions& at);   // id 1
    [[nodiscard]] static std::vector<GuideStep> createGuide3Table(const GuidePositions& at);   // id 2
    [[nodiscard]] static std::vector<GuideStep> createGuide7Table(const GuidePositions& at);   // id 20
    [[nodiscard]] static std::vector<GuideStep> createGuide8Table(const GuidePositions& at);   // id 21
    [[nodiscard]] static std::vector<GuideStep> createGuide9Table(const GuidePositions& at);   // id 22
};

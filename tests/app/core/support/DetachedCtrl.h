#pragma once

#include "app/core/support/TestCtrl.h"

namespace apptest {

// A controller that skips the base construction, as the fight scene does.
class DetachedCtrl : public TestCtrl {
public:
    [[nodiscard]] bool usesBaseCtor() const override { return false; }
};

}  // namespace apptest

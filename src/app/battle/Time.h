#pragma once

// Fight time: t seconds at the current fight speed. A speed of 0 is first set to
// 1, so this never divides by 0. Computed when an action is built.
[[nodiscard]] float Time(float t);

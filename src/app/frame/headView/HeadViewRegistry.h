#pragma once

// Registers the main top bar as "HomeHeadView" in the screen registry; its
// request's `args` may carry `background`.
void registerHeadViews();

#pragma once

// The toolkit module `display`: every helper, for screens that use many of them.
#include "quillkit/display/DisplayAnimation.h"
#include "quillkit/display/DisplayColor.h"
#include "quillkit/display/DisplayRich.h"
#include "quillkit/display/DisplayScreen.h"
#include "quillkit/display/DisplaySound.h"
#include "quillkit/display/DisplayText.h"

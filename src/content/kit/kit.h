#pragma once

// The whole widget kit, for the files that build windows.

#include "content/kit/controls.h"
#include "content/kit/elements.h"
#include "content/kit/entrances.h"
#include "content/kit/ornaments.h"
#include "content/kit/sprites.h"
#include "content/kit/theme.h"
#include "content/kit/windows.h"
#include "platform/ui/canvas_group.h"

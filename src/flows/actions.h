// Game interface control: every operation of `flows::actions` in one include.
#pragma once

#include "flows/chat.h"
#include "flows/focus.h"
#include "flows/hotkeys.h"
#include "flows/image_waits.h"
#include "flows/leftovers.h"
#include "flows/line_values.h"
#include "flows/notices.h"

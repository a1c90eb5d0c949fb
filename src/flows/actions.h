// Game interface control and item transfer: every operation of `flows::actions` in one include.
#pragma once

#include "flows/chat.h"
#include "flows/focus.h"
#include "flows/hotkeys.h"
#include "flows/image_waits.h"
#include "flows/inventory_tabs.h"
#include "flows/inventory_window.h"
#include "flows/leftovers.h"
#include "flows/line_values.h"
#include "flows/notices.h"
#include "flows/quantity_dialog.h"
#include "flows/store_loop.h"
#include "flows/store_timing.h"
#include "flows/withdraw.h"
#include "flows/withdraw_targets.h"

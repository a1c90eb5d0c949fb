// Game interface control, item transfer and the storage visit's steps: every operation of
// `flows::actions` in one include.
#pragma once

#include "flows/auto_battle.h"
#include "flows/chat.h"
#include "flows/focus.h"
#include "flows/hotbar.h"
#include "flows/hotkeys.h"
#include "flows/image_waits.h"
#include "flows/inventory_tabs.h"
#include "flows/inventory_window.h"
#include "flows/kafra_notice.h"
#include "flows/leftovers.h"
#include "flows/line_values.h"
#include "flows/notices.h"
#include "flows/quantity_dialog.h"
#include "flows/storage_select.h"
#include "flows/storage_wait.h"
#include "flows/store_loop.h"
#include "flows/store_timing.h"
#include "flows/withdraw.h"
#include "flows/withdraw_targets.h"

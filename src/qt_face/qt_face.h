// The widget face in one include: windows, widgets, the pack layout and the deferred-call queue.
#pragma once

#include "qt_face/button.h"
#include "qt_face/check_box.h"
#include "qt_face/clipboard_entry.h"
#include "qt_face/entry.h"
#include "qt_face/fonts.h"
#include "qt_face/label.h"
#include "qt_face/log_box.h"
#include "qt_face/look.h"
#include "qt_face/main_window.h"
#include "qt_face/page_scroll.h"
#include "qt_face/pack_host.h"
#include "qt_face/secondary_window.h"

// Progress step lines, putting one game window in front, and clicks that never land on the game's
// map: the window's title bar, the title of a game window, or a given point of the client area.
#pragma once

#include <string>

#include "foundation/game_window.h"
#include "vision/records.h"

namespace flows::actions {

using foundation::ordered_json;
using foundation::window::ClientRect;
using foundation::window::GameWindow;
using foundation::window::ScreenPoint;

// "ขั้น: " and the message: the line the main window shows as the current step.
void step(const std::string& message);

// Key-up of Alt, Ctrl and Shift, each on its own; a failing release does not stop the next.
void release_modifiers();

// In front and not covered by another game window.
bool is_in_front(const GameWindow& window);

// Up to two attempts to bring the window to the front; one that stays behind is reported in a
// line, never raised.
void activate_window(const GameWindow& window);
// activate_window, then one more title-bar click when the window is still not in front.
void ensure_game_focus(const GameWindow& window);

// One click on the window's own title bar; the point clicked.
ScreenPoint click_window_chrome(const GameWindow& window);
ScreenPoint click_empty_grass(const GameWindow& window);

// Where a title box is clicked: a third into it (20 to 60 px from its left edge) and halfway
// down (at least 7 px below its top), from the client area's screen origin.
ScreenPoint title_box_click_point(const ClientRect& client, const vision::Box& box);
ScreenPoint _click_title_box(const GameWindow& window, const vision::Box& box, const std::string& label);

// Clicks the Kafra storage window's title when a fresh frame shows it; whether it clicked.
bool click_storage_title(const GameWindow& window);

// One click at a point of the client area, then 0.25 s.
void _click_client(const GameWindow& window, const vision::Point& point);

}  // namespace flows::actions

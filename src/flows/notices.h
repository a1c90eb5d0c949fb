// Game notices (the game's own message boxes): seen on a frame, reported to the webhook and
// confirmed by a click on their confirm button.
#pragma once

#include <optional>

#include <opencv2/core.hpp>

#include "flows/focus.h"

namespace flows::actions {

// What the notice test saw, or what a caller knows of a notice. Three forms:
// - button sighting: "found", "box" of the confirm button, "confirm" true;
// - notice sighting: the "game_notice" hit itself (its "box" the notice's), without "confirm";
// - a bare button box with "found", as template capture passes it.
struct NoticeSighting {
    bool found = true;
    std::optional<vision::Box> box;
    std::optional<bool> confirm;
    std::optional<vision::Hit> notice;  // the notice sighting's hit

    static NoticeSighting button(const vision::Box& box);
    static NoticeSighting of_notice(const vision::Hit& hit);
    static NoticeSighting bare(const std::optional<vision::Box>& box);
    ordered_json to_json() const;
};

// The confirm button first, else the notice box by its template; none when neither shows.
std::optional<NoticeSighting> _find_store_block_notice(const cv::Mat& frame);

// One click on the confirm button (taken from the record when it is the button, else found on
// the frame), else at a fixed place of the notice box; then 0.3 s.
void _click_game_notice(const GameWindow& window, const cv::Mat& frame, const NoticeSighting& notice);
// The click, then looks until the notice is gone or the game has had its lag-scaled time to
// answer: a game that lags shows the notice a while after its click, and a second click then
// lands on the map once it goes. The last frame when a notice still shows on it.
std::optional<cv::Mat> _confirm_game_notice(const GameWindow& window, const cv::Mat& frame,
                                            const NoticeSighting& notice);
// The webhook alert, then the confirmation, whatever the alert did.
std::optional<cv::Mat> _handle_game_notice(const GameWindow& window, const cv::Mat& frame,
                                           const NoticeSighting& notice);

// Up to `rounds` passes of look, alert and confirmation, until a look after a click shows no
// notice; how many notices were handled.
int dismiss_game_notices(const GameWindow& window, int rounds = 4);
// One look; when a notice shows, its handling. Whether one was handled.
bool _dismiss_open_game_notice(const GameWindow& window);
// The same on a frame the caller has grabbed already.
bool _dismiss_open_game_notice(const GameWindow& window, const cv::Mat& frame);

}  // namespace flows::actions

// Drawing primitives of the simulated game client's own artwork: text, panels, title bars,
// buttons and the small pixel digits of the inventory's read-outs.
#pragma once

#include <string>

#include <opencv2/core.hpp>

namespace sim::art {

// BGR colours shared by the windows.
inline const cv::Scalar kInk{52, 44, 36};
inline const cv::Scalar kChrome{228, 222, 214};       // light title bars
inline const cv::Scalar kPanel{242, 240, 236};        // window bodies: light but never message-box white
inline const cv::Scalar kParchment{206, 232, 242};    // staff notices and dialogs
inline const cv::Scalar kBorder{92, 80, 70};
inline const cv::Scalar kWhite{255, 255, 255};
inline const cv::Scalar kButtonGrey{206, 206, 206};

// The drift of the interface's texts while it lives, on this thread: each text drawn `shift` off
// and `extra_weight` strokes heavier. Window art drifts this way where the game's own font does.
class TextDrift {
public:
    TextDrift(cv::Point shift, int extra_weight);
    ~TextDrift();
    TextDrift(const TextDrift&) = delete;
    TextDrift& operator=(const TextDrift&) = delete;

private:
    cv::Point shift_before_;
    int weight_before_;
};

// Anti-aliased text with its baseline starting at `origin`.
void text(cv::Mat& img, const std::string& s, cv::Point origin, double scale, const cv::Scalar& colour,
          int thickness = 1);
int text_width(const std::string& s, double scale, int thickness = 1);
// Text centred in `box`.
void centred_text(cv::Mat& img, const std::string& s, const cv::Rect& box, double scale, const cv::Scalar& colour,
                  int thickness = 1);

void fill(cv::Mat& img, const cv::Rect& r, const cv::Scalar& colour);
void outline(cv::Mat& img, const cv::Rect& r, const cv::Scalar& colour);
// Mixes `colour` into the pixels of `r` at `alpha` (0 to 1).
void shade(cv::Mat& img, const cv::Rect& r, const cv::Scalar& colour, double alpha);

// A light title bar with its title at the left. A close cross is drawn inside `close` when it
// is not empty, kept clear of the bar's middle row so that the bar reads as one light band.
void title_bar(cv::Mat& img, const cv::Rect& bar, const std::string& title, const cv::Rect& close);

enum class ButtonStyle { Grey, Brown, Parchment };
void button(cv::Mat& img, const cv::Rect& r, const std::string& label, ButtonStyle style);

// The pixel digits of the read-outs: "0" to "9" and "/", 7 pixels high, one pixel apart.
// Returns the width drawn.
int pixel_digits(cv::Mat& img, cv::Point top_left, const std::string& s, const cv::Scalar& colour);
inline constexpr int kPixelDigitHeight = 7;

}  // namespace sim::art

// The simulated game client's frame: the game view, the heads-up display, the chat, the open
// windows from the bottom up, each where it stands and as it drifts, a game message box in front of
// everything and the game's cursor over all.
#include "sim/game_client_render.h"

#include <algorithm>

#include <opencv2/imgproc.hpp>

#include "sim/game_client_art.h"
#include "sim/game_client_icons.h"
#include "sim/game_client_layout.h"
#include "sim/game_client_scene.h"

namespace sim {
namespace L = client_layout;

namespace render {
namespace {

void status_panel(cv::Mat& img) {
    art::shade(img, L::kStatus, {20, 18, 16}, 0.6);
    art::text(img, "Vostra   Lv 99  Gypsy", {L::kStatus.x + 8, L::kStatus.y + 18}, 0.42, art::kWhite);
    for (int k = 0; k < 2; ++k) {
        cv::Rect bar{L::kStatus.x + 34, L::kStatus.y + 27 + 12 * k, 170, 7};
        art::text(img, k ? "SP" : "HP", {L::kStatus.x + 8, bar.y + 7}, 0.33, {210, 210, 210});
        art::fill(img, bar, {34, 30, 30});
        cv::Scalar colour = k ? cv::Scalar(210, 130, 40) : cv::Scalar(70, 190, 60);
        art::fill(img, {bar.x, bar.y, k ? 102 : 146, bar.height}, colour);
    }
}

void minimap(cv::Mat& img) {
    static const cv::Mat small = [] {
        cv::Mat m;
        cv::resize(art::game_scene(), m, {L::kMinimap.width, L::kMinimap.height}, 0, 0, cv::INTER_AREA);
        return m;
    }();
    small.copyTo(img(L::kMinimap));
    art::outline(img, L::kMinimap, {200, 200, 200});
    cv::circle(img, {L::kMinimap.x + L::kMinimap.width / 2, L::kMinimap.y + 42}, 2, {40, 40, 240}, cv::FILLED);
}

void hotbar(cv::Mat& img) {
    for (int k = 0; k < 9; ++k) {
        cv::Rect slot{L::kHotbar.x + 40 * k, L::kHotbar.y, 36, 36};
        art::fill(img, slot, {44, 40, 36});
        art::outline(img, slot, {112, 102, 92});
        if (k == 6) art::item_icon(img, slot.tl() + cv::Point(6, 4), ItemKind::RedPotion);
        art::text(img, k == 6 ? "^7" : "F" + std::to_string(k + 1), slot.tl() + cv::Point(3, 34), 0.3,
                  {200, 200, 200});
    }
}

}  // namespace

void hud(const ClientState& state, cv::Mat& img) {
    status_panel(img);
    minimap(img);
    if (!state.refusals.auto_battle_hidden) art::auto_attack_button(img, L::kAutoAttack, state.auto_battle);
    hotbar(img);
}

void chat(const ClientState& state, cv::Mat& img) {
    if (state.chat_open) {
        art::shade(img, L::kChatLog, {28, 22, 18}, 0.72);
        art::fill(img, L::kChatLogTitle, {112, 80, 58});
        art::text(img, "General Message", {L::kChatLogTitle.x + 6, L::kChatLogTitle.y + 12}, 0.38, {240, 240, 240});
        cv::Rect minimise{L::kChatLogTitle.br().x - 16, L::kChatLogTitle.y + 7, 9, 2};
        art::fill(img, minimise, {240, 240, 240});
        int shown = std::min<int>(10, static_cast<int>(state.chat_lines.size()));
        for (int k = 0; k < shown; ++k) {
            const std::string& line = state.chat_lines[state.chat_lines.size() - shown + k];
            cv::Scalar colour = line.rfind("[Guild]", 0) == 0   ? cv::Scalar(120, 230, 120)
                                : line.rfind("[Party]", 0) == 0 ? cv::Scalar(210, 160, 250)
                                                                : cv::Scalar(225, 225, 225);
            art::text(img, line, {L::kChatLog.x + 6, L::kChatLog.y + 32 + 15 * k}, 0.36, colour);
        }
    }
    art::chat_toggle(img, L::kChatToggle, state.chat_open);
    const cv::Rect& field = L::kChatInput;
    cv::Rect label{field.x + 2, field.y + 2, 56, field.height - 4};
    cv::Point bubble{field.x + 76, field.y + 12};
    if (state.chat_focused) {
        art::fill(img, field, {72, 62, 54});
        art::outline(img, field, {40, 200, 240});
        art::fill(img, label, {206, 232, 242});
        art::centred_text(img, "Public", label, 0.36, {40, 40, 40});
        cv::ellipse(img, bubble, {11, 7}, 0, 0, 360, {60, 210, 245}, cv::FILLED, cv::LINE_AA);
        for (int k = -1; k <= 1; ++k) cv::circle(img, bubble + cv::Point(5 * k, 0), 1, {40, 40, 40}, cv::FILLED);
    } else {
        art::fill(img, field, {46, 40, 36});
        art::outline(img, field, {100, 92, 84});
        art::fill(img, label, {96, 84, 72});
        art::centred_text(img, "Public", label, 0.36, {220, 220, 220});
        cv::ellipse(img, bubble, {11, 7}, 0, 0, 360, {120, 112, 104}, 1, cv::LINE_AA);
    }
    cv::Point typed{field.x + 106, field.y + 17};
    art::text(img, state.chat_input, typed, 0.4, state.chat_focused ? art::kWhite : cv::Scalar(150, 150, 150));
    if (state.chat_focused) {
        int x = typed.x + art::text_width(state.chat_input, 0.4) + 2;
        cv::line(img, {x, field.y + 5}, {x, field.y + 18}, art::kWhite, 1);
    }
}

}  // namespace render

namespace {

void draw_window(const ClientState& state, ClientWindow w, cv::Mat& img) {
    switch (w) {
        case ClientWindow::Inventory: render::inventory_window(state, img); break;
        case ClientWindow::Storage: render::storage_window(state, img); break;
        case ClientWindow::KafraNotice: render::kafra_notice(img); break;
        case ClientWindow::StorageSelect: render::storage_select(state, img); break;
        case ClientWindow::Quantity: render::quantity_dialog(state, img); break;
    }
}

// Copies what is drawn at `from` on the canvas to `from` + `offset` on the client, tinted and faded as
// the paint says, cut to the client area.
void place(cv::Mat& canvas, const cv::Rect& from, cv::Point offset, const WindowPaint& paint, cv::Mat& client) {
    const cv::Rect to = (from + offset) & cv::Rect(0, 0, client.cols, client.rows);
    if (to.empty()) return;
    cv::Mat drawn = canvas(to - offset);
    if (paint.drift.tint) {
        const cv::Mat tint(drawn.size(), drawn.type(), *paint.drift.tint);
        cv::addWeighted(tint, paint.drift.tint_strength, drawn, 1.0 - paint.drift.tint_strength, 0.0, drawn);
    }
    cv::Mat target = client(to);
    if (paint.alpha >= 1.0)
        drawn.copyTo(target);
    else
        cv::addWeighted(drawn, paint.alpha, target, 1.0 - paint.alpha, 0.0, target);
}

cv::Rect grown_by_one(const cv::Rect& r) { return {r.x - 1, r.y - 1, r.width + 2, r.height + 2}; }

}  // namespace

void render_frame(const ClientState& state, cv::Mat& client, const FrameParts& parts) {
    (parts.scene ? *parts.scene : art::game_scene()).copyTo(client);
    render::hud(state, client);
    render::chat(state, client);
    // Each window is drawn where the default layout puts it, then moved to where it stands.
    cv::Mat canvas(client.size(), client.type());
    for (ClientWindow w : state.windows) {
        const auto own = parts.windows.find(w);
        const WindowPaint paint = own == parts.windows.end() ? WindowPaint{} : own->second;
        {
            const art::TextDrift drift(paint.drift.text_shift, paint.drift.heavy_text ? 1 : 0);
            draw_window(state, w, canvas);
        }
        const cv::Rect drawn = Placement::default_window(w);
        place(canvas, parts.outlines ? grown_by_one(drawn) : drawn, state.placement.offset(w), paint, client);
    }
    if (!state.notices.empty()) {
        const cv::Rect& box = state.placement.message_box;
        {
            const art::TextDrift drift(parts.message_box.drift.text_shift, parts.message_box.drift.heavy_text ? 1 : 0);
            render::game_notice(state.notices.front(), box, canvas);
        }
        place(canvas, box, {0, 0}, parts.message_box, client);
    }
    if (state.press && state.press->picked && state.press->storage_row < static_cast<int>(state.storage.size())) {
        cv::Point at = cv::Point(state.cursor.x, state.cursor.y) - cv::Point(12, 12);
        cv::Rect icon{at, cv::Size(art::kItemIconSize, art::kItemIconSize)};
        if ((icon & cv::Rect(0, 0, client.cols, client.rows)) == icon)
            art::item_icon(client, at, state.storage[state.press->storage_row].kind);
    }
    if (parts.cursor) art::cursor(client, *parts.cursor);
}

}  // namespace sim

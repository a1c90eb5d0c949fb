// Cuts the default templates and the weight-digit glyphs out of frames of the simulated client, and
// renders the frames the documentation shows.
// The titles are cut the way the program's own template capture cuts a user's copy: the storage
// title 96 by 22 from 8 pixels right of its grown title bar, the inventory title 280 by 20 from
// its grown title bar, the message box's confirm button as its grey face grown by 2 pixels.
#include "sim/game_client_templates.h"

#include <opencv2/imgproc.hpp>

#include "sim/game_client.h"
#include "sim/game_client_art.h"
#include "sim/game_client_layout.h"

namespace sim {
namespace L = client_layout;
namespace {

cv::Rect grown(const cv::Rect& r, int by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

cv::Mat frame_of(GameClientSetup setup) { return GameClient(setup).frame(); }

GameClientSetup with(std::vector<ClientWindow> windows) {
    GameClientSetup s;
    s.open_windows = std::move(windows);
    return s;
}

cv::Mat cut(const cv::Mat& frame, const cv::Rect& r) { return frame(r).clone(); }

// Storage, Kafra notice, inventory and chat all open.
GameClientSetup busiest() {
    GameClientSetup setup = with({ClientWindow::Inventory, ClientWindow::Storage, ClientWindow::KafraNotice});
    setup.chat_open = true;
    return setup;
}

// The glyphs of the weight read-out "12345/67890", split at the blank columns between them.
std::vector<TemplateImage> digit_glyphs() {
    GameClientSetup setup = with({ClientWindow::Inventory});
    setup.weight = 12345;
    setup.weight_max = 67890;
    cv::Mat frame = frame_of(setup);
    cv::Rect line{L::kWeightDigits.x, L::kWeightDigits.y, L::kWeightStrip.br().x - 1 - L::kWeightDigits.x,
                  art::kPixelDigitHeight};
    cv::Mat grey, ink;
    cv::cvtColor(frame(line), grey, cv::COLOR_BGR2GRAY);
    cv::threshold(grey, ink, 150, 255, cv::THRESH_BINARY_INV);
    const std::string text = "12345/67890";
    std::vector<TemplateImage> glyphs;
    int x = 0;
    for (char c : text) {
        while (x < ink.cols && cv::countNonZero(ink.col(x)) == 0) ++x;
        int start = x;
        while (x < ink.cols && cv::countNonZero(ink.col(x)) > 0) ++x;
        std::string name = c == '/' ? "slash" : std::string(1, c);
        glyphs.push_back({"weight_digits/" + name + ".png", ink.colRange(start, x).clone()});
    }
    return glyphs;
}

}  // namespace

std::vector<TemplateImage> render_default_templates() {
    GameClientSetup chat_open;
    chat_open.chat_open = true;
    GameClientSetup chat_focused = chat_open;
    chat_focused.chat_focused = true;
    GameClientSetup auto_off;
    auto_off.auto_battle = false;
    GameClient with_notice;
    with_notice.show_notice("The connection to the server is unstable.");

    cv::Mat plain = frame_of({});
    cv::Mat select = frame_of(with({ClientWindow::StorageSelect}));
    cv::Mat storage = frame_of(with({ClientWindow::Inventory, ClientWindow::Storage, ClientWindow::KafraNotice}));
    cv::Mat quantity = frame_of(with({ClientWindow::Inventory, ClientWindow::Storage, ClientWindow::Quantity}));
    cv::Mat open = frame_of(chat_open);
    cv::Mat focused = frame_of(chat_focused);
    cv::Mat off = frame_of(auto_off);
    cv::Mat notice = with_notice.frame();

    // The default storage holds a red potion in its second row.
    std::vector<TemplateImage> out{
        {"storage_dialog.png", cut(select, L::kStorageSelect)},
        {"kafra_notice.png", cut(storage, L::kKafraNotice)},
        {"game_notice.png", cut(notice, L::kNoticeHeader)},
        {"game_notice_confirm.png", cut(notice, grown(grown(L::kNoticeOk, -1), 2))},
        {"kafra_notice_close.png", cut(storage, L::kKafraNoticeClose)},
        {"kafra_storage_title.png", cut(storage, L::kStorageTitleTemplate)},
        {"storage_potion.png", cut(storage, L::storage_picture(1))},
        {"quantity_confirm.png", cut(quantity, L::kQuantityButtonsTemplate)},
        {"inventory.png", cut(storage, L::kInventoryTitleTemplate)},
        {"chat_open.png", cut(open, L::kChatToggle)},
        {"chat_closed.png", cut(plain, L::kChatToggle)},
        {"chat_log.png", cut(open, L::kChatLogTemplate)},
        {"chat_focused.png", cut(focused, L::kChatInputTemplate)},
        {"chat_input.png", cut(plain, L::kChatInputTemplate)},
        {"auto_attack_off.png", cut(off, L::kAutoAttack)},
        {"auto_attack_on.png", cut(plain, L::kAutoAttack)},
    };
    for (TemplateImage& glyph : digit_glyphs()) out.push_back(std::move(glyph));
    return out;
}

cv::Mat render_busiest_frame() { return frame_of(busiest()); }

cv::Mat render_hard_frame() {
    GameClientSetup setup = busiest();
    setup.look.scene.brightness = 1.3;
    setup.look.scene.scroll_per_frame = {23, 11};
    setup.look.jitter = 3;
    setup.look.cursor = true;
    setup.look.drift[ClientWindow::Storage].text_shift = {0, 1};
    setup.placement.place(ClientWindow::Inventory, {70, 190});
    setup.placement.place(ClientWindow::Storage, {600, 96});
    setup.placement.place(ClientWindow::KafraNotice, {392, 318});
    GameClient client(setup);
    const cv::Point cell = setup.placement.of(ClientWindow::Inventory, L::inventory_cell(2)).tl() + cv::Point(12, 10);
    client.on_mouse({MouseButton::None, false, {cell.x, cell.y}});
    for (int k = 0; k < 5; ++k) client.frame();
    return client.frame();
}

}  // namespace sim

// The main window's look shared by its blocks: cards, plain frames, muted labels and the two
// kinds of buttons.
#pragma once

#include "app/palette.h"
#include "app/ui_font.h"
#include "qt_face/qt_face.h"

namespace app::window::look {

using namespace qt_face;

// A card on the page, packed across with `pady` above (and below).
inline CTkFrame* card(PackHost& root, Pad pady) {
    auto* frame = new CTkFrame(&root, {.fg_color = palette::panel,
                                       .corner_radius = 16,
                                       .border_width = 1,
                                       .border_color = palette::line});
    frame->pack({.fill = Fill::x, .pady = pady});
    return frame;
}

inline CTkFrame* plain(QWidget* parent) { return new CTkFrame(parent, {.fg_color = "transparent"}); }

inline CTkLabel* label(QWidget* parent, const QString& text, CTkFont font, const QString& color,
                       int wraplength = 0) {
    return new CTkLabel(parent, {.text = text, .font = font, .text_color = color, .wraplength = wraplength});
}

inline ButtonOptions secondary_button(const QString& text, int width, int height, Callback command) {
    return {.text = text,
            .width = width,
            .height = height,
            .fg_color = palette::panel2,
            .hover_color = palette::line,
            .text_color = palette::text,
            .command = std::move(command)};
}

inline ButtonOptions gold_button(const QString& text, int width, int height, Callback command) {
    return {.text = text,
            .width = width,
            .height = height,
            .fg_color = palette::gold,
            .hover_color = palette::gold_dim,
            .text_color = palette::on_gold,
            .command = std::move(command)};
}

}  // namespace app::window::look

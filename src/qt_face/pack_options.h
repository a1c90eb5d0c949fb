// What a pack request says: side, fill, growth, padding and anchor.
#pragma once

#include <QString>
#include <initializer_list>

namespace qt_face {

enum class Side { top, bottom, left, right };
enum class Fill { none, x, y, both };

// Padding of one axis as (before, after): one number pads both sides, a list gives its first two
// values ({v} pads both sides with v), an empty list none.
struct Pad {
    int before = 0;
    int after = 0;

    Pad() = default;
    Pad(int both) : before(both), after(both) {}  // implicit, as in `.padx = 14`
    Pad(std::initializer_list<int> values) {
        if (values.size() == 0) return;
        before = *values.begin();
        after = values.size() == 1 ? before : *(values.begin() + 1);
    }
};

struct PackOptions {
    Side side = Side::top;
    Fill fill = Fill::none;
    bool expand = false;
    Pad padx{};  // (left, right)
    Pad pady{};  // (top, bottom)
    QString anchor{};  // accepted; the layout places by side, fill and expand alone
};

}  // namespace qt_face

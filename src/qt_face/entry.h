// The single-line text field, with the few Tk-style positions and bindings the callers use.
#pragma once

#include <QLineEdit>
#include <optional>

#include "qt_face/callback_guard.h"
#include "qt_face/fonts.h"
#include "qt_face/packable.h"
#include "qt_face/tk_index.h"

namespace qt_face {

struct EntryOptions {
    int width = 0;   // when not 0: fixed width
    int height = 0;  // the height is always fixed: at least the font's line height plus 6
    FontOption font{};  // absent: "Segoe UI" at 12 points
    QString justify = "left";  // "center" centres the text; anything else leaves it left
    QString fg_color = "#1F2B42";
    QString border_color = "#3A4D6B";
    QString text_color = "#F4EFE6";
    QString placeholder_text{};
};

class CTkEntry : public QLineEdit, public Packable {
public:
    explicit CTkEntry(QWidget* master = nullptr, const EntryOptions& options = {});
    using Packable::destroy;

    QString get() const { return text(); }
    // At index 0 the value goes in front of the text; at any other index it is appended.
    void insert(const TkIndex& index, const QString& value);
    void insert(const TkIndex& index, int value);
    // Only (0, "end") has an effect: it empties the field.
    void delete_(const TkIndex& start, const std::optional<TkIndex>& end = std::nullopt);
    // "<FocusIn>": runs on every focus gain (one callback, the latest); "<FocusOut>": on every end of
    // editing, Return included; "<Return>": on Return. The last two add up; other sequences do nothing.
    void bind(const QString& sequence, Callback callback);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    Callback _focus_in;
};

}  // namespace qt_face

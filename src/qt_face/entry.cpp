// The single-line text field, with the few Tk-style positions and bindings the callers use.
#include "qt_face/entry.h"

#include <utility>

namespace qt_face {

CTkEntry::CTkEntry(QWidget* master, const EntryOptions& options) : QLineEdit(master), Packable(this) {
    const QFont face_font = widget_font(options.font);
    setFont(face_font);
    if (options.justify == QLatin1String("center")) setAlignment(Qt::AlignCenter);
    if (!options.placeholder_text.isEmpty()) setPlaceholderText(options.placeholder_text);
    if (options.width != 0) setFixedWidth(options.width);
    setFixedHeight(_box_height(face_font, options.height));
    setTextMargins(4, 0, 4, 0);
    setStyleSheet(QStringLiteral("QLineEdit {background: ") + options.fg_color + QStringLiteral("; color: ") +
                  options.text_color + QStringLiteral(";border: 1px solid ") + options.border_color +
                  QStringLiteral("; border-radius: 6px; padding: 0px;}"));
}

void CTkEntry::insert(const TkIndex& index, const QString& value) {
    setText(index.is_number(0) ? value + text() : text() + value);
}

void CTkEntry::insert(const TkIndex& index, int value) { insert(index, QString::number(value)); }

void CTkEntry::delete_(const TkIndex& start, const std::optional<TkIndex>& end) {
    if (start.is_number(0) && end && end->is_text(QStringLiteral("end"))) clear();
}

void CTkEntry::bind(const QString& sequence, Callback callback) {
    const auto guarded = [callback = std::move(callback)] { run_guarded("entry binding", callback); };
    if (sequence.contains(QLatin1String("FocusIn"))) {
        _focus_in = guarded;
    } else if (sequence.contains(QLatin1String("FocusOut"))) {
        connect(this, &QLineEdit::editingFinished, this, guarded);
    } else if (sequence.contains(QLatin1String("Return"))) {
        connect(this, &QLineEdit::returnPressed, this, guarded);
    }
}

void CTkEntry::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    const Callback focus_in = _focus_in;  // the callback may bind another while it runs
    if (focus_in) focus_in();
}

}  // namespace qt_face

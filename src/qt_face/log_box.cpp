// The log box: a read-only text box that appends at the end, with a three-action copy menu.
#include "qt_face/log_box.h"

#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTextCursor>

namespace qt_face {

CTkTextbox::CTkTextbox(QWidget* master, const TextboxOptions& options) : QPlainTextEdit(master), Packable(this) {
    setFont(widget_font(options.font, QStringLiteral("Consolas")));
    setFixedHeight(options.height);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setReadOnly(true);
    setStyleSheet(QStringLiteral("QPlainTextEdit {background: ") + options.fg_color + QStringLiteral("; color: ") +
                  options.text_color + QStringLiteral(";border: none; border-radius: 8px; padding: 6px;}"));
}

void CTkTextbox::configure(const TextboxConfig& config) {
    if (!config.state) return;
    if (*config.state == QLatin1String("disabled")) setReadOnly(true);
    if (*config.state == QLatin1String("normal")) setReadOnly(false);
}

void CTkTextbox::insert(const TkIndex&, const QString& text) {
    const bool read_only = isReadOnly();
    setReadOnly(false);
    QTextCursor cursor = textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    setTextCursor(cursor);
    setReadOnly(read_only);
}

void CTkTextbox::see(const TkIndex&) {
    moveCursor(QTextCursor::End);
    ensureCursorVisible();
}

QString CTkTextbox::selected_text() const {
    return textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

void CTkTextbox::install_log_menu(Callback on_copy, Callback on_copy_all, Callback on_save) {
    _on_copy = std::move(on_copy);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this, on_copy_all = std::move(on_copy_all), on_save = std::move(on_save)](const QPoint& pos) {
                _show_log_menu(pos, on_copy_all, on_save);
            });
}

void CTkTextbox::_show_log_menu(const QPoint& pos, const Callback& on_copy_all, const Callback& on_save) {
    const QPointer<QMenu> menu = new QMenu(this);
    const auto add = [&](const QString& text, const char* where, Callback action) {
        connect(menu->addAction(text), &QAction::triggered, menu,
                [where, action = std::move(action)] { run_guarded(where, action); });
    };
    add(QStringLiteral("คัดลอกที่เลือก"), "log menu: copy", _on_copy);
    add(QStringLiteral("คัดลอกทั้งหมด"), "log menu: copy all", on_copy_all);
    add(QStringLiteral("เซฟข้อมูลเครื่อง"), "log menu: save", on_save);
    menu->exec(viewport()->mapToGlobal(pos));
    delete menu.data();  // already gone when the box went while the menu was open
}

void CTkTextbox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy) && _on_copy) {
        const Callback copy = _on_copy;
        run_guarded("log copy key", copy);
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

}  // namespace qt_face

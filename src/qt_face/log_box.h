// The log box: a read-only text box that appends at the end, with a three-action copy menu.
#pragma once

#include <QPlainTextEdit>
#include <optional>

#include "qt_face/callback_guard.h"
#include "qt_face/fonts.h"
#include "qt_face/packable.h"
#include "qt_face/tk_index.h"

namespace qt_face {

struct TextboxOptions {
    int height = 140;  // fixed height
    FontOption font{};   // absent: "Consolas" at 12 points
    QString fg_color = "#1F2B42";
    QString text_color = "#F4EFE6";
    // Accepted, no effect: lines always wrap at the box's width, scroll bars are the defaults.
    QString wrap{};
    bool activate_scrollbars = true;
};

struct TextboxConfig {
    std::optional<QString> state{};  // "disabled": read-only; "normal": editable; else unchanged
};

class CTkTextbox : public QPlainTextEdit, public Packable {
public:
    explicit CTkTextbox(QWidget* master = nullptr, const TextboxOptions& options = {});
    using Packable::destroy;

    void configure(const TextboxConfig& config);
    // Appends at the very end whatever the index, read-only or not; the caret ends there.
    void insert(const TkIndex& index, const QString& text);
    // Brings the end into view, whatever the index.
    void see(const TkIndex& index);
    // The whole text, whatever the indexes.
    template <class... Ignored>
    QString get(const Ignored&...) const { return toPlainText(); }
    QString selected_text() const;
    // The right-click menu of the log; the Copy key then runs on_copy.
    void install_log_menu(Callback on_copy, Callback on_copy_all, Callback on_save);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _show_log_menu(const QPoint& pos, const Callback& on_copy_all, const Callback& on_save);

    Callback _on_copy;
};

}  // namespace qt_face

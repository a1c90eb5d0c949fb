// The main window: packed children in one column, the deferred-call queue and the close protocol.
#pragma once

#include <QMainWindow>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "qt_face/callback_guard.h"
#include "qt_face/deferred_queue.h"
#include "qt_face/packable.h"
#include "qt_face/window_basics.h"

namespace qt_face {

class CTk : public TkWindow<QMainWindow>, public PackAcceptor {
public:
    // Makes sure the application exists, starts the 16 ms pump; the window stays hidden.
    CTk();
    ~CTk() override;

    // Every child spans the full width, below the last; the margins are those of the latest pack.
    void accept_pack(Packable& widget, const PackOptions& options) override;

    void configure(const WindowConfig& config);

    // Any thread: runs func on the user-interface thread once ms have passed, in order of posting.
    void after(int ms, Callback func) const;
    void after_idle(Callback func) const;
    // The queue behind after(), for threads that may post after this window is gone: such posts
    // are dropped, never run.
    std::shared_ptr<DeferredQueue> later_queue() const { return _later; }

    void clipboard_clear();
    void clipboard_append(const QString& text);  // replaces the clipboard's text
    void update_idletasks();

    // "-topmost": stay-on-top flag := value, then the window shows; any other name does nothing.
    void attributes(const QString& name, bool value = false);
    void lower();  // stay-on-top off, then behind the other windows; never hides nor shows it
    void lift();   // raised and activated

    // An application-wide shortcut for a key name such as "<F9>"; func runs when it fires.
    void bind_all(const QString& sequence, Callback func);
    // "WM_DELETE_WINDOW": func runs when the user closes the window; any other name does nothing.
    void protocol(const QString& name, Callback func);

    // Acts once: stops the pump (the pass under way finishes), closes the window without the close
    // callback, tells the event loop to quit. Subclasses override it with their own shutdown.
    virtual void destroy();
    // Shows the window and runs the event loop until destroy().
    void mainloop();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void _drain();

    bool _in_destroy = false;
    Callback _on_close;
    std::shared_ptr<DeferredQueue> _later = std::make_shared<DeferredQueue>();
    QWidget* _central;
    QVBoxLayout* _lay;
    QTimer* _pump;
};

}  // namespace qt_face

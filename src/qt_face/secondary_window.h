// The secondary window: a dialog whose body is a pack host, first shown on the next event-loop turn.
#pragma once

#include <QDialog>

#include "qt_face/window_basics.h"
#include "qt_face/pack_host.h"

namespace qt_face {

class CTkToplevel : public TkWindow<QDialog>, public PackAcceptor {
public:
    explicit CTkToplevel(QWidget* master = nullptr);

    // Children packed into the window land in its body, under the full pack rules.
    void accept_pack(Packable& widget, const PackOptions& options) override;

    void configure(const WindowConfig& config);
    template <class... Ignored>
    void transient(const Ignored&...) {}
    void grab_set();  // window-modal: the owner takes no input while this shows
    void focus();
    void lift();

    // False once destroyed or closed, by its close button or by Escape. After destroy() the object
    // is deleted on a later turn: keep a QPointer and ask alive(pointer).
    bool winfo_exists() const { return _alive; }
    void destroy();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Escape ends here: it closes the window the way its close button does.
    void reject() override;

private:
    void _present();

    bool _alive = true;
    PackHost* _host;
};

}  // namespace qt_face

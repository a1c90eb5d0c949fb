// The contract of every packable face widget: pack into the nearest host, destroy, ask if alive.
#pragma once

#include <QPointer>
#include <QWidget>

#include "qt_face/pack_options.h"

namespace qt_face {

class Packable;
class PackHost;

// Whatever takes pack requests: a pack host, the main window, a secondary window.
class PackAcceptor {
public:
    virtual void accept_pack(Packable& widget, const PackOptions& options) = 0;

protected:
    ~PackAcceptor() = default;
};

class Packable {
public:
    Packable(const Packable&) = delete;
    Packable& operator=(const Packable&) = delete;
    virtual ~Packable() = default;

    // Hands the request to the nearest Qt ancestor that accepts packing;
    // throws std::runtime_error("pack without parent") when there is none.
    void pack(const PackOptions& options = {});

    // Destroys packed children first, then leaves the host; the Qt object goes on a later turn.
    // A second call does nothing.
    virtual void destroy();

    // True until destroy(). After the Qt object is gone, ask through a QPointer (see alive()).
    bool winfo_exists() const { return _alive; }

    QWidget* widget() const { return _self; }

protected:
    // `self` is the Qt half of the face widget, already constructed.
    explicit Packable(QWidget* self) : _self(self) {}

    // Hosts destroy what is packed into them.
    virtual void destroy_packed_children() {}

private:
    friend class PackHost;
    QWidget* _self;
    bool _alive = true;
    QPointer<PackHost> _pack_host;
};

// Whether a widget held by a guarded pointer still exists: false once destroyed or deleted.
template <class W>
bool alive(const QPointer<W>& widget) {
    return widget && widget->winfo_exists();
}

}  // namespace qt_face

// The contract of every packable face widget: pack into the nearest host, destroy, ask if alive.
#include "qt_face/packable.h"

#include <stdexcept>

#include "qt_face/pack_host.h"

namespace qt_face {

void Packable::pack(const PackOptions& options) {
    for (QWidget* ancestor = _self->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* acceptor = dynamic_cast<PackAcceptor*>(ancestor)) {
            acceptor->accept_pack(*this, options);
            return;
        }
    }
    throw std::runtime_error("pack without parent");
}

void Packable::destroy() {
    if (!_alive) return;
    _alive = false;
    destroy_packed_children();
    if (_pack_host && _pack_host->winfo_exists()) {
        _pack_host->remove_widget(*this);
        return;
    }
    _self->setParent(nullptr);
    _self->deleteLater();
}

}  // namespace qt_face

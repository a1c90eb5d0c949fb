// The program's visit. The storage visit (the per-window facade VostraniBot and its
// confirm_storage) is not part of this build yet: until it is, every window's visit fails with
// this text, so a run never reports a visit that did not happen as a success.
#include "app/run/visit.h"

namespace app::run {

Visit default_visit() {
    return [](const foundation::window::GameWindow&, bool, int) {
        return VisitOutcome{.success = false, .message = "ยังไม่มีขั้นตอนเก็บของในโปรแกรมรุ่นนี้", .cancelled = false};
    };
}

}  // namespace app::run

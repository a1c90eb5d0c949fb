// The program's visit of one game window. The storage visit (the per-window facade and its
// confirm_storage) is not part of this build yet: until it is, every visit fails with this error,
// which the run logs as that window's problem, so no run reports a visit that never happened.
#include "app/run/visit.h"
#include "foundation/errors.h"

namespace app::run {

Visit default_visit() {
    return [](const foundation::window::GameWindow&, bool, int) -> VisitOutcome {
        throw foundation::BotError("ขั้นตอนเก็บของยังไม่มีในโปรแกรมรุ่นนี้ ยังเก็บของไม่ได้");
    };
}

}  // namespace app::run

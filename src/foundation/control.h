// The process-wide stop request through which the user cancels a running visit.
#pragma once

namespace foundation::control {

void request_stop();
void reset_stop();
bool stop_requested();
// Throws BotStopped ("ผู้ใช้กด Stop") once a stop was requested; otherwise returns at once.
void check_stop();

}  // namespace foundation::control

// The small modal dialog of driver set-up, shown before any main window exists: a dark window with
// a heading, a wrapped body and one closing button, on its own event loop.
#pragma once

#include <functional>
#include <string>

class QDialog;

namespace input::setup {

// Shows the dialog and returns once it is closed, by its button or by the close box alike.
void dialog(const std::string& title, const std::string& body, const std::string& button = "ตกลง", int height = 320);

// Called with each dialog just before its event loop starts (tests read it and close it from
// here); an empty function removes it. Returns the observer it replaces.
using DialogObserver = std::function<void(QDialog&)>;
DialogObserver set_dialog_observer(DialogObserver observer);

}  // namespace input::setup

#pragma once
// The frame of the program's run: start-up, the main window and the message loop inside one guard.
#include <functional>

namespace gui {

// Runs `programm` (the start-up and the message loop). An exception that escapes it is shown in a box and the run
// ends. The box speaks the language the options file in the start folder names, read before anything starts:
// when the box is shown, the application object and its options are gone.
void ProgrammAusfuehren(const std::function<void()>& programm);

}  // namespace gui

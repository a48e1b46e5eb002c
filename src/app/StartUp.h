#pragma once

namespace vesrin {

class TForm1;
struct ProgramContext;

// The one-time start-up sequence of the main window's first paint, in its order: the
// settings and the language, the start picture, the check of the two records files (an
// unusable one ends the program with its message, and the settings are then not
// written), the table background, the button look, the hints, the settings applied to
// the window (fonts, cursors, texts), the start announcement, the start count, the
// silent sign-in with the remembered account, the music playlist and the background tune.
// The internet radio is set up after the background: whether it can be used, its settings.
void StartUp(TForm1& window, ProgramContext& context);

} // namespace vesrin

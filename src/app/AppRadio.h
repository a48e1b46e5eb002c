#pragma once

namespace vesrin {

class TForm1;
struct ProgramContext;

// The program's side of the internet radio: where its files are, the catalogue download
// from the service, the switch with its effect on the background tune, the window and
// the message for missing files.

// InitRadio: at start and when the option of reading the station list changes.
void InitRadio(TForm1& window, ProgramContext& context);
// ToggleRadio, from the table's radio picture, the menu and the window's switch: the
// missing-files message while the radio is unavailable. Switched on, the background
// tune goes off (and its option with it).
void ToggleRadio(TForm1& window, ProgramContext& context);
// The opening screen was left: with the radio on, the tune goes off and the station plays.
void StartRadioAfterIntro(TForm1& window, ProgramContext& context);
// ShowRadioWindow: the radio window, or the missing-files message.
void ShowRadioWindow(TForm1& window, ProgramContext& context);
// The end of the program: the stream goes, then "QorRadio.ini" is written.
void SaveRadio(ProgramContext& context);

} // namespace vesrin

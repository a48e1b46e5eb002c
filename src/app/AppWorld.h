#pragma once

#include "app/ProgramContext.h"
#include "online/WorldLists.h"
#include "records/GameRecords.h"

#include <cstdint>

class QWidget;

namespace vesrin {

// The world lists wired into the main window: the viewer from the menu's world icon and
// from "Top Ten" in the purple design, My Passport from the options, and the send dialog
// after a cycle of local games. Each opening builds its context from the program's and
// keeps the viewer's last list kind in the program context.

void OpenWorldTopTenFromMenu(ProgramContext& context, QWidget& window);
void OpenWorldViewer(ProgramContext& context, QWidget& window, ListKind kind);
void OpenWorldPassport(ProgramContext& context, QWidget& window, QWidget& parent);
void OpenWorldSendDialog(ProgramContext& context, QWidget& window, std::int32_t score);

} // namespace vesrin

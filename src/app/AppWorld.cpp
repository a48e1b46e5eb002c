#include "app/AppWorld.h"

#include "app/AppRecords.h"
#include "online/PassportWindow.h"
#include "online/SendWindow.h"
#include "online/ViewerWindow.h"
#include "table/Attention.h"

namespace vesrin {

namespace {

// Runs one world window with a context made for it, then keeps what lasts for the run.
template <typename Open>
void WithWorldContext(ProgramContext& context, QWidget& window, Open open) {
    RecordsWindowContext records = RecordsWindows(context, &window);
    WorldWindowContext world{records, SharedServiceClient(), context.Online.Addresses,
                             [](QWidget* parent, const QString& line) { ShowAttention(parent, line); },
                             context.LastWorldList};
    open(world);
    context.LastWorldList = world.LastViewerKind;
}

} // namespace

void OpenWorldTopTenFromMenu(ProgramContext& context, QWidget& window) {
    WithWorldContext(context, window, [&](WorldWindowContext& world) { OpenTopTenFromMenu(&window, world); });
}

void OpenWorldViewer(ProgramContext& context, QWidget& window, ListKind kind) {
    WithWorldContext(context, window, [&](WorldWindowContext& world) { ShowTopTenViewer(&window, world, kind); });
}

void OpenWorldPassport(ProgramContext& context, QWidget& window, QWidget& parent) {
    WithWorldContext(context, window, [&](WorldWindowContext& world) { ShowPassport(&parent, world); });
}

void OpenWorldSendDialog(ProgramContext& context, QWidget& window, std::int32_t score) {
    WithWorldContext(context, window, [&](WorldWindowContext& world) { ShowSendDialog(&window, world, score); });
}

} // namespace vesrin

#pragma once
// The bank tools, the band-plan editor, the rebanding calculator, the Setup
// dialogs and the desktop programs of the Tools menu.

#include <QString>

namespace uvo {

class CommandTable;
class MainWindow;

void registerToolCommandsB(CommandTable& table, MainWindow& window);

// The texts of the items that only answer with a message.
namespace tooltext {
[[nodiscard]] QString importIcf();
[[nodiscard]] QString checkForUpdates();
} // namespace tooltext

} // namespace uvo

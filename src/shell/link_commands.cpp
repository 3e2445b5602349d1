#include "shell/link_commands.h"

#include "document/image_codec.h"
#include "editing/bank_check.h"
#include "link/ui/com96_window.h"
#include "session/session.h"
#include "session/user_settings.h"
#include "settings/settings_store.h"
#include "shell/command_table.h"
#include "shell/main_window.h"

#include <optional>

namespace uvo {

namespace {
void openTransferWindow(MainWindow& window, link::TransferPurpose purpose) {
    Session& session = window.session();
    if (purpose == link::TransferPurpose::Upload) {
        // What the scanner would not take is listed first; the user may stop.
        if (!checkBeforeUpload(session.document(), window.interaction())) return;
        // "Create Upload Image" before the window opens; Start builds it again
        // should the DTS-96 box change in the window.
        const ImageModel model = session.linkModel();
        codec::createUploadImage(session.document(), session.lineData(model), model,
                                 &window.interaction());
    }
    // The window's own store when it keeps one, so ports and switches go
    // where the rest of its settings are.
    SettingsStore* kept = window.settingsStore();
    std::optional<SettingsStore> user;
    if (!kept) kept = &user.emplace(userSettingsFile());
    link::Com96Window dialog(session, window.interaction(), *kept, purpose, &window);
    dialog.exec();
}
} // namespace

void registerLinkCommands(CommandTable& t, MainWindow& window) {
    const QString scanner = QStringLiteral("Scanner");
    t.handle(scanner, QStringLiteral("Download from Scanner"),
             [&window] { openTransferWindow(window, link::TransferPurpose::Download); });
    t.handle(scanner, QStringLiteral("Upload to Scanner"),
             [&window] { openTransferWindow(window, link::TransferPurpose::Upload); });
}

} // namespace uvo

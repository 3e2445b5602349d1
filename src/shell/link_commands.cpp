#include "shell/link_commands.h"

#include "document/image_codec.h"
#include "link/ui/com96_window.h"
#include "session/session.h"
#include "session/user_settings.h"
#include "settings/settings_store.h"
#include "shell/command_table.h"
#include "shell/main_window.h"

namespace uvo {

namespace {
void openTransferWindow(MainWindow& window, link::TransferPurpose purpose) {
    Session& session = window.session();
    if (purpose == link::TransferPurpose::Upload) {
        // "Create Upload Image" before the window opens; Start builds it again
        // should the DTS-96 box change in the window.
        const ImageModel model = session.linkModel();
        codec::createUploadImage(session.document(), session.lineData(model), model,
                                 &window.interaction());
    }
    SettingsStore store(userSettingsFile());
    link::Com96Window dialog(session, window.interaction(), store, purpose, &window);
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

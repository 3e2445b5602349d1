/*
 * Fills and reads the port and folder combo boxes shared by the transfer window and the V-Scanner
 * Editor. Each port item keeps its number as item data and its device path under DeviceRole. The
 * ports sit between "select" at index 0 and "Not Listed" at the end, and the reading functions
 * rely on that layout.
 */
#include "link/ui/port_chooser.h"

#include "link/link_settings.h"
#include "link/vfolder_frames.h"
#include "settings/settings_store.h"

#include <QComboBox>
#include <QLineEdit>

namespace uvo::link {

namespace {
// A second item role beside Qt::UserRole, which is where addItem puts the port number.
constexpr int DeviceRole = Qt::UserRole + 1;
}

// Two ports give four items: "select" (data 0), the two ports, then "Not Listed" (NotListedPort).
// Index 0 ends up chosen.
void fillPortList(QComboBox* list, const QList<PortInfo>& ports) {
    list->clear();
    list->addItem(QStringLiteral("select"), 0);
    for (const PortInfo& p : ports) {
        list->addItem(portItemText(p), p.number);
        list->setItemData(list->count() - 1, p.device, DeviceRole);
    }
    list->addItem(QStringLiteral("Not Listed"), NotListedPort);
    list->setCurrentIndex(0);
}

void selectStoredPort(QComboBox* list, QLineEdit* typed, const SettingsStore& store) {
    const QString device = store.get(setting::usbdevice);
    if (!device.isEmpty()) {
        // Only the real port items 1 … count-2 are searched, which skips "select" and "Not
        // Listed".
        for (int i = 1; i + 1 < list->count(); ++i)
            if (list->itemData(i, DeviceRole).toString() == device) {
                list->setCurrentIndex(i);
                return;
            }
        // A device not listed (a pseudo-terminal): keep it typed in.
        list->setCurrentIndex(list->count() - 1);
        typed->setText(device);
        return;
    }
    // With two ports listed (four items), a stored position of 2 selects the second port. A stored
    // 3 would be "Not Listed", so the list stays at "select".
    const int pos = qBound(1, store.get(::uvo::setting::usbport).toInt(), 99);
    // An impossible position ("Not Listed" or beyond) leaves "select".
    if (pos < list->count() - 1) list->setCurrentIndex(pos);
}

bool notListedChosen(const QComboBox* list) {
    // The index test keeps out "select", whose data is 0.
    return list->currentIndex() > 0 && list->currentData().toInt() == NotListedPort;
}

QString chosenPortDevice(const QComboBox* list, const QLineEdit* typed) {
    if (list->currentIndex() <= 0) return {};
    // A path typed under "Not Listed" is trimmed before use.
    if (notListedChosen(list)) return typed->text().trimmed();
    return list->currentData(DeviceRole).toString();
}

QString notListedMessage(bool download) {
    const QString first = download ? QStringLiteral("UVO96 only supports ports 1-16.")
                                   : QStringLiteral("UVO96 only supports ports 1-99");
    return first + QStringLiteral("\rOpen the Port Diagnostics window to assign a port number in "
                                  "1-16 range.\r\rSee UVO96 user manual for more details.");
}

void fillFolderList(QComboBox* list) {
    list->clear();
    list->addItem(QStringLiteral("None"));
    for (int n = 0; n < vfolder::FolderCount; ++n)
        list->addItem(vfolder::folderText(n));
}

} // namespace uvo::link

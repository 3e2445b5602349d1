#pragma once
// The port list and the folder list as the transfer window and the V-Scanner
// Editor show them: "select", "usb/com" n … (item data n, the device path
// beside it), "Not Listed" with a typed device path; "None", "0" … "9",
// ". (10)".

#include "link/port_list.h"

#include <QString>

class QComboBox;
class QLineEdit;

namespace uvo {
class SettingsStore;
}

namespace uvo::link {

constexpr int NotListedPort = -1; // item data of "Not Listed"

void fillPortList(QComboBox* list, const QList<PortInfo>& ports);
// Selects the stored device (a device not listed goes into `typed` under
// "Not Listed"), else the stored position `usbport` clamped to 1 … 99.
void selectStoredPort(QComboBox* list, QLineEdit* typed, const SettingsStore& store);
// The device path of the chosen item: the typed one under "Not Listed",
// empty for "select".
[[nodiscard]] QString chosenPortDevice(const QComboBox* list, const QLineEdit* typed);
[[nodiscard]] bool notListedChosen(const QComboBox* list);

// What "Not Listed" without a typed device says (a download names 1-16).
[[nodiscard]] QString notListedMessage(bool download);

void fillFolderList(QComboBox* list);

} // namespace uvo::link

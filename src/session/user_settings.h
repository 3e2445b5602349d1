#pragma once
// The settings the session reads for the whole program: where the user's
// store lives and the link table it may override.

#include "document/line_records.h"

#include <QString>

namespace uvo {

class Interaction;
class SettingsStore;

// The user's settings file of the running edition.
[[nodiscard]] QString userSettingsFile();

// The link table from "com" / "linktable"; the built-in table when the
// setting is empty, and also (after telling the user) when it is malformed.
[[nodiscard]] records::LinkTable linkTableSetting(const SettingsStore& store,
                                                  Interaction* ui = nullptr);

} // namespace uvo

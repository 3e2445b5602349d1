#pragma once
// The window's own preferences in the settings store: geometry, the browser
// pane, column widths and the column set. Sizes are stored in twips, as the
// store has always held them.

class QMainWindow;
class QSplitter;

namespace uvo {

class BrowserPane;
class ColumnSets;
class ScannerDocument;
class SettingsStore;
struct EditingState;

struct WindowPreferences {
    bool browserShown = true;
    int browserWidth = 213; // pixels
    bool autoCheckUpdates = true;
};

class WindowSettings {
  public:
    WindowSettings(QMainWindow& window, QSplitter& splitter, BrowserPane& browser,
                   ColumnSets& columns, ScannerDocument& doc, const EditingState& editing);

    // Applies what `store` holds (the defaults without a store) to the
    // window, the column widths and the column set.
    WindowPreferences load(const SettingsStore* store);
    void save(SettingsStore& store, const WindowPreferences& prefs) const;

    static constexpr int DefaultBrowserWidth = 213;

  private:
    void loadGeometry(const SettingsStore& store, int browserWidth);

    QMainWindow& window_;
    QSplitter& splitter_;
    BrowserPane& browser_;
    ColumnSets& columns_;
    ScannerDocument& doc_;
    const EditingState& editing_;
};

} // namespace uvo

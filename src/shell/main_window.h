#pragma once
// The main window: owns the scanner document for the program's life, shows it
// as a browser tree beside tabbed views, and turns every menu, pop-up and
// toolbar command into a call on the code that does the work. Each menu has
// one handler that dispatches on the clicked item's caption text.

#include "document/scanner_document.h"
#include "editing/editing_state.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace uvo {

class DocumentFiles;
class GridView;
class DocumentHistory;
class SettingsStore;
class Interaction;
class LimitSearchPanel;
class QtInteraction;
class ServiceSearchPanel;
class SettingsPanel;
class TrunkPanel;

// The view tabs, in tab order.
enum class View { Frequencies, TalkGroups, Settings, Configuration, SearchLimits };

struct StartupOptions {
    // Read geometry and options from the settings store, write them on exit.
    bool useSettingsStore = true;
    // The store's INI file; empty = the user's store of this edition.
    QString settingsFile;
    // Create the data folders under the documents folder.
    bool createFolders = true;
    // Load the autoload file after the window appears (when the option is on).
    bool autoLoad = true;
    // Where the data folders go; empty = the user's documents folder.
    QString documentsFolder;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // `ui` answers messages and questions; null = the window's own dialogs.
    explicit MainWindow(Interaction* ui = nullptr, StartupOptions options = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    [[nodiscard]] ScannerDocument& document() { return doc_; }
    [[nodiscard]] EditingState& editing() { return editing_; }
    [[nodiscard]] Interaction& interaction() { return *ui_; }
    [[nodiscard]] DocumentHistory& history() { return *history_; }

    // Runs the command of a menu item as a click on it would (menu = the menu
    // bar title without "&", e.g. "File"). Returns false when no such menu.
    bool runCommand(const QString& menu, const QString& caption);
    // A grid pop-up menu command (also what the grid view asks for).
    void runGridCommand(const QString& caption);
    // Every item of the menu bar: (menu title, action).
    [[nodiscard]] QList<QPair<QString, QAction*>> menuItems() const;
    [[nodiscard]] QAction* findAction(const QString& menu, const QString& caption) const;

    // Current bank 0..9 (also the trunk system shown).
    [[nodiscard]] int currentBank() const { return currentBank_; }
    void selectBank(int bank);
    [[nodiscard]] View currentView() const;
    void selectView(View view);
    // The grid widget showing a document grid (channel grid of a bank or
    // talkgroup grid of a system).
    [[nodiscard]] QWidget* channelView(int bank) const;
    [[nodiscard]] QWidget* talkgroupView(int system) const;
    // Makes `grid` the current grid, as a click into it does.
    void setCurrentGrid(Grid* grid);

    [[nodiscard]] QString currentFile() const { return currentFile_; }
    [[nodiscard]] DocumentFiles& files() { return *files_; }
    [[nodiscard]] bool dtsModel() const { return dtsModel_; }
    void setDtsModel(bool on);
    // Software option slots 0..50.
    [[nodiscard]] QString option(int slot) const { return options_.value(slot); }
    void setOption(int slot, const QString& value);

    // Loads a file by path through the open command's loader (autoload, tests).
    bool loadFile(const QString& path);

    // The texts the Help menu shows.
    static QString shortcutsText();
    [[nodiscard]] QString aboutText() const;

    // Not-yet-supported answer of this edition.
    [[nodiscard]] static QString notSupportedText();

    TrunkPanel* trunkPanel() const { return trunkPanel_; }
    SettingsPanel* settingsPanel() const { return settingsPanel_; }
    QTreeWidget* browser() const { return browser_; }
    QListWidget* diagnosticList() const { return diagnostics_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    // --- layout (main_window.cpp) ---
    void buildLayout();
    void buildStatusBar();
    QWidget* buildFrequencyPage();
    QWidget* buildTalkgroupPage();
    QWidget* buildBrowserPane();
    // --- start-up and exit (main_window.cpp) ---
    void startup();
    void loadSettings();
    void saveSettings();
    void createDataFolders();
    void autoLoad();

    // --- menus and dispatch (main_window_menus.cpp) ---
    void buildMenus();
    void buildToolbar();
    void buildShortcuts();
    QMenu* addMenu(const QString& title, const QStringList& items,
                   void (MainWindow::*handler)(QAction*));
    void fallback(const QString& text);
    void notSupported();
    void mnu_file_click(QAction* item);
    void mnu_edit_click(QAction* item);
    void mnu_view_click(QAction* item);
    void mnu_browser_click(QAction* item);
    void mnu_options_click(QAction* item);
    void mnu_trunk_click(QAction* item);
    void mnu_setup_click(QAction* item);
    void mnu_internet_click(QAction* item);
    void mnu_scanner_click(QAction* item);
    void mnu_tools_click(QAction* item);
    void mnu_help_click(QAction* item);
    // Caption-level dispatch; return false for an unknown caption.
    bool fileCommand(const QString& caption);
    bool editCommand(const QString& caption);
    bool optionsCommand(const QString& caption);
    bool viewCommand(const QString& caption);

    // --- file commands (main_window_files.cpp) ---
    void afterFileCommand(bool replaced);
    void updateCaption();
    // Exit question; true when the window may close.
    bool confirmClose();

    // --- edit commands (main_window_edit.cpp) ---
    // Runs `command` on the current grid as one undo step named `name`;
    // refuses with "Please click on a grid first." when there is none.
    void onGrid(const QString& name, const std::function<void(Grid*)>& command);
    void record(const QString& name, const std::function<void()>& command);
    void pasteFrequencies();
    void clearCurrentGrid();
    void splitComments(Grid* grid);
    void convertTalkgroups(bool toAfs);
    void fillSeries();
    void editCell();
    void undo();
    void redo();
    void updateUndoActions();
    [[nodiscard]] Grid* channelGridOfCurrentBank() const;

    // --- views (main_window_views.cpp) ---
    void fillBrowser();
    void updateBrowserNames();
    void browserActivated(QTreeWidgetItem* item);
    void browserListMenu(const QPoint& pos);
    void refreshViews();
    void refreshBankHeader();
    void setColumnSet(const QString& set);
    void customizeView();
    void applyColumnSet();
    void autoResizeColumns();
    void resetBrowserPane();
    void resizeGridWidth();
    void setBrowserShown(bool on);
    void showTrunkSettings();
    void decHexConverter();
    void focusChanged(QWidget* old, QWidget* now);
    Grid* gridOfWidget(QWidget* w) const;
    GridView* viewOf(Grid* grid) const;
    void syncViews();
    QWidget* makeGridView(Grid* grid, const QString& name);

    ScannerDocument doc_;
    EditingState editing_;
    std::unique_ptr<QtInteraction> ownUi_;
    Interaction* ui_ = nullptr;
    DocumentHistory* history_ = nullptr;
    DocumentFiles* files_ = nullptr;
    std::unique_ptr<SettingsStore> store_;
    StartupOptions startupOptions_;

    // Layout.
    QSplitter* splitter_ = nullptr;
    QSplitter* browserSplit_ = nullptr;
    QTreeWidget* browser_ = nullptr;
    QListWidget* diagnostics_ = nullptr;
    QTabWidget* views_ = nullptr;
    QTabBar* freqBanks_ = nullptr;
    QTabBar* trunkBanks_ = nullptr;
    QStackedWidget* channelStack_ = nullptr;
    QStackedWidget* talkgroupStack_ = nullptr;
    std::array<QWidget*, limits::Banks> channelViews_{};
    std::array<QWidget*, limits::Systems> talkgroupViews_{};
    QLineEdit* txt_bname = nullptr;
    QCheckBox* chk_enabled = nullptr;
    QCheckBox* chk_closed = nullptr;
    QLabel* trunkTitle_ = nullptr;
    TrunkPanel* trunkPanel_ = nullptr;
    SettingsPanel* settingsPanel_ = nullptr;
    ServiceSearchPanel* searchPanel_ = nullptr;
    LimitSearchPanel* limitPanel_ = nullptr;
    QLabel* modifiedLabel_ = nullptr;

    // Menus.
    QList<QPair<QString, QMenu*>> menus_;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* autoloadAction_ = nullptr;
    QAction* browserAction_ = nullptr;
    QAction* autoCheckAction_ = nullptr;
    QList<QAction*> columnSetActions_;

    // State.
    int currentBank_ = 0;
    int resets_ = 0; // valuesReset signals seen
    bool sharingWidths_ = false;
    bool dtsModel_ = false;
    bool shownOnce_ = false;
    QString currentFile_;
    QStringList options_; // 51 software option slots
    QString columnSet_ = QStringLiteral("Expert");
    QStringList customHidden_; // headers hidden by the custom column set
    QHash<QString, int> hiddenWidths_;
    int browserWidth_ = 213;
    int channelColWidth_ = 80;
    int talkgroupColWidth_ = 80;
};

} // namespace uvo

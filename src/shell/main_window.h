#pragma once
// The main window: shows the session's document as a browser tree beside
// tabbed views, runs start-up and exit, and builds its menus, toolbar and
// pop-ups from the command table. The work of each command lives with the
// part that serves it (EditCommands, the help commands, DocumentFiles …).

#include "session/session.h"

#include <QMainWindow>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QListWidget;
class QSplitter;
class QTabWidget;
class QTreeWidget;

namespace uvo {

class BrowserPane;
class ColumnSets;
class CommandMenus;
class CommandTable;
class EditCommands;
class FrequencyPage;
class GridViewSet;
class LimitSearchPanel;
class QtInteraction;
class ServiceSearchPanel;
class SettingsPanel;
class SettingsStore;
class TalkgroupPage;
class TrunkPanel;
class WindowSettings;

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
    // Where the manual is looked for; empty = beside the program.
    QString programFolder;
    // Opens the manual and web pages; empty = the desktop's own viewer.
    std::function<bool(const QUrl&)> openUrl;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // `ui` answers messages and questions; null = the window's own dialogs.
    explicit MainWindow(Interaction* ui = nullptr, StartupOptions options = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    [[nodiscard]] Session& session() { return *session_; }
    [[nodiscard]] ScannerDocument& document() { return session_->document(); }
    [[nodiscard]] EditingState& editing() { return session_->editing(); }
    [[nodiscard]] Interaction& interaction() { return *ui_; }
    [[nodiscard]] DocumentHistory& history() { return session_->history(); }
    [[nodiscard]] CommandTable& commands() { return *table_; }
    // The settings store in use; null when the window keeps no settings.
    [[nodiscard]] SettingsStore* settingsStore() const { return store_.get(); }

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

    [[nodiscard]] QString currentFile() const;
    [[nodiscard]] DocumentFiles& files() { return session_->files(); }
    [[nodiscard]] bool dtsModel() const { return session_->dts96Model(); }
    void setDtsModel(bool on) { session_->setDts96Model(on); }
    [[nodiscard]] QString option(OptionSlot slot) const { return session_->option(slot); }
    void setOption(OptionSlot slot, const QString& value) { session_->setOption(slot, value); }

    // Loads a file by path through the open command's loader (autoload, tests).
    bool loadFile(const QString& path);

    TrunkPanel* trunkPanel() const;
    SettingsPanel* settingsPanel() const { return settingsPanel_; }
    QTreeWidget* browser() const;
    QListWidget* diagnosticList() const;

  protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void buildLayout();
    void registerCommands();
    void startup();
    void createDataFolders();
    void autoLoad();
    [[nodiscard]] bool autoLoadWanted() const;
    void saveSettings();
    // Line banding in colours of the palette (light or dark theme).
    void applyPalette();

    // The one path after the document was replaced (file, download, undo …).
    void documentReplaced(const DocumentReplaced& what);
    void refreshViews();
    void updateBrowserNames();
    void updateUndoActions();
    void updateCaption();
    void browserChosen(int view, int bank);
    void setBrowserShown(bool on);
    void resetBrowserPane();
    void resizeGridWidth();
    void setColumnSet(const QString& set);
    void customizeView();
    void showTrunkSettings();
    void focusChanged(QWidget* old, QWidget* now);

    std::unique_ptr<QtInteraction> ownUi_;
    Interaction* ui_ = nullptr;
    Session* session_ = nullptr;
    std::unique_ptr<CommandTable> table_;
    CommandMenus* menus_ = nullptr;
    GridViewSet* views_ = nullptr;
    EditCommands* editCommands_ = nullptr;
    std::unique_ptr<ColumnSets> columns_;
    std::unique_ptr<WindowSettings> windowSettings_;
    std::unique_ptr<SettingsStore> store_;
    StartupOptions startupOptions_;

    QSplitter* splitter_ = nullptr;
    BrowserPane* browser_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    FrequencyPage* frequencyPage_ = nullptr;
    TalkgroupPage* talkgroupPage_ = nullptr;
    SettingsPanel* settingsPanel_ = nullptr;
    ServiceSearchPanel* searchPanel_ = nullptr;
    LimitSearchPanel* limitPanel_ = nullptr;
    QLabel* modifiedLabel_ = nullptr;

    int currentBank_ = 0;
    bool shownOnce_ = false;
};

} // namespace uvo

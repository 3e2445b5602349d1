/*
 * Builds the main window: a splitter holding a browser pane beside five tabs, which are the
 * frequency and talkgroup pages and three settings panels. It wires the session's signals to the
 * views, registers the menu commands on a command table and then runs start-up. The current bank
 * and the current grid kept in the editing state are held in step by selectBank, selectView and
 * setCurrentGrid, which call into each other. So a focus change, a browser pick or an undo moves
 * the screen to the same place. Settings are read from the store in startup and written in
 * closeEvent once the session agrees to close.
 */
#include "shell/main_window.h"

#include "document/edition.h"
#include "document/file_commands.h"
#include "document/interaction.h"
#include "editing/document_history.h"
#include "editing/grid_ops.h"
#include "session/user_settings.h"
#include "settings/settings_store.h"
#include "shell/browser_pane.h"
#include "shell/column_sets.h"
#include "shell/command_menus.h"
#include "shell/command_table.h"
#include "shell/csv_commands.h"
#include "shell/customize_view_dialog.h"
#include "shell/edit_commands.h"
#include "shell/frequency_page.h"
#include "shell/grid_view_set.h"
#include "shell/help_commands.h"
#include "shell/import_commands.h"
#include "shell/interchange_commands.h"
#include "shell/link_commands.h"
#include "shell/menu_layout.h"
#include "shell/settings_panel.h"
#include "shell/settings_panel_limits.h"
#include "shell/settings_panel_search.h"
#include "shell/talkgroup_page.h"
#include "shell/tool_commands_a.h"
#include "shell/tool_commands_b.h"
#include "shell/trunk_panel.h"
#include "shell/vfolder_commands.h"
#include "shell/window_settings.h"
#include "widgets/grid_view.h"
#include "widgets/qt_interaction.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace uvo {

namespace {
// The starting window size. buildLayout also splits this width between the browser and the tabs.
constexpr QSize DesignedSize(1120, 720);

// Wraps a settings panel so that it scrolls rather than forcing its full height on the tab.
// setWidget reparents the panel into the area, and setWidgetResizable lets the panel grow with it.
QScrollArea* scrolled(QWidget* panel, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setWidget(panel);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}

// The captions follow the order of the View enum and of the tabs, so an index converts straight to
// a View.
const QStringList& viewCaptions() {
    static const QStringList names{"Frequencies", "TalkGroups", "Settings", "Configuration",
                                   "Search Limits"};
    return names;
}
} // namespace

// The order of steps matters. The session must exist before the views and panels that take it.
// menus_ and views_ must exist before buildLayout's lambdas use them, and buildLayout must run
// before columns_ and windowSettings_ take its widgets. editCommands_ must exist before
// registerCommands calls its registerOn, and menus_->build must follow registration so that
// findAction finds the items in startup.
MainWindow::MainWindow(Interaction* ui, StartupOptions options, QWidget* parent)
    : QMainWindow(parent), table_(std::make_unique<CommandTable>()),
      startupOptions_(std::move(options)) {
    setObjectName(QStringLiteral("frm_main"));
    resize(DesignedSize);
    // With no interaction given, the window makes its own, titled with the edition's program name;
    // later in the constructor it hands that one the status bar and the diagnostic list.
    if (!ui) {
        ownUi_ = std::make_unique<QtInteraction>(this);
        ownUi_->setDefaultTitle(edition::current().programName);
        ui_ = ownUi_.get();
    } else {
        ui_ = ui;
    }
    session_ = new Session(*ui_, this);
    buildMenuLayout(*table_);
    menus_ = new CommandMenus(*table_, *ui_, this);
    views_ = new GridViewSet(*session_, this);
    // Grid pop-ups get bank captions counted from 1, so bank index 0 appears as "Bank 1".
    views_->setPopupFiller([this](QMenu* menu) {
        QStringList banks;
        for (int b = 1; b <= limits::Banks; ++b)
            banks << QStringLiteral("Bank %1").arg(b);
        menus_->fillGridPopup(menu, banks);
    });
    buildLayout();
    columns_ = std::make_unique<ColumnSets>(*session_, *views_);
    windowSettings_ = std::make_unique<WindowSettings>(*this, *splitter_, *browser_, *columns_,
                                                       session_->document(), editing());
    editCommands_ = new EditCommands(
        *session_, *views_, [this] { return currentBank_; }, this);
    connect(editCommands_, &EditCommands::talkgroupsConverted, this,
            [this] { trunkPanel()->refresh(); });
    registerCommands();
    menus_->build();
    // Banks from the keyboard, wherever the focus is.
    for (const auto& [key, step] :
         {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
        auto* a = new QAction(this);
        a->setShortcut(QKeySequence(Qt::CTRL | key));
        // The bank index wraps in both directions. From bank 0, PageUp gives (0 - 1 + Banks) %
        // Banks = Banks - 1, the last bank. Adding Banks keeps the left operand non-negative
        // before the modulo.
        connect(a, &QAction::triggered, this, [this, step] {
            selectBank((currentBank_ + step + limits::Banks) % limits::Banks);
        });
        addAction(a);
    }

    modifiedLabel_ = new QLabel(this);
    modifiedLabel_->setObjectName(QStringLiteral("lbl_modified"));
    // The label's minimum width fits the word plus 12 pixels, so it keeps its space while it is
    // blank.
    modifiedLabel_->setMinimumWidth(
        modifiedLabel_->fontMetrics().horizontalAdvance(QStringLiteral("Modified")) + 12);
    statusBar()->addPermanentWidget(modifiedLabel_);
    statusBar()->setObjectName(QStringLiteral("statusbar"));
    if (ownUi_) {
        ownUi_->setStatusBar(statusBar());
        ownUi_->setDiagnosticList(diagnosticList());
    }

    connect(session_, &Session::documentReplaced, this, &MainWindow::documentReplaced);
    connect(&document(), &ScannerDocument::modifiedChanged, this, [this](bool on) {
        modifiedLabel_->setText(on ? QStringLiteral("Modified") : QString());
    });
    connect(&history(), &DocumentHistory::changed, this, &MainWindow::updateUndoActions);
    connect(&files(), &DocumentFiles::captionChanged, this, &QWidget::setWindowTitle);
    // The model is pushed to the panel only when it differs, so a change that came from the panel
    // is not set on it again.
    connect(session_, &Session::dts96ModelChanged, this, [this](bool on) {
        if (settingsPanel_->dtsModel() != on) settingsPanel_->setDtsModel(on);
    });
    connect(session_, &Session::optionChanged, this, [this](OptionSlot slot) {
        // Only the AutoLoad slot drives the check mark of the File menu's AutoLoad item.
        if (slot != OptionSlot::AutoLoad) return;
        if (QAction* a = findAction(QStringLiteral("File"), QStringLiteral("AutoLoad Last File")))
            a->setChecked(session_->optionOn(OptionSlot::AutoLoad));
    });
    // Any focus change that lands in a grid makes that grid current; see focusChanged.
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::focusChanged);
    applyPalette();
    // Start-up runs last, once the menus, panels and store-dependent helpers exist.
    startup();
}

MainWindow::~MainWindow() {
    // Focus and edit-status signals may still arrive while children are torn down.
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(views_, nullptr, this, nullptr);
}

void MainWindow::buildLayout() {
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("splitter"));
    splitter_->setChildrenCollapsible(false);
    // The browser is added first and the tabs second; the stretch factors and setSizes below rely
    // on those indices 0 and 1.
    browser_ = new BrowserPane(splitter_);
    connect(browser_, &BrowserPane::chosen, this, &MainWindow::browserChosen);
    connect(browser_, &BrowserPane::messageMenuRequested, this, [this](const QPoint& at) {
        std::unique_ptr<QMenu> menu(menus_->popupMenu(MessageListPopup, this));
        menu->exec(at);
    });
    splitter_->addWidget(browser_);

    tabs_ = new QTabWidget(splitter_);
    tabs_->setObjectName(QStringLiteral("tab_views"));
    frequencyPage_ = new FrequencyPage(*session_, *views_, tabs_);
    tabs_->addTab(frequencyPage_, QStringLiteral("Frequencies"));
    talkgroupPage_ = new TalkgroupPage(*session_, *views_, tabs_);
    tabs_->addTab(talkgroupPage_, QStringLiteral("TalkGroups"));
    connect(frequencyPage_, &FrequencyPage::bankChosen, this, &MainWindow::selectBank);
    connect(talkgroupPage_, &TalkgroupPage::bankChosen, this, &MainWindow::selectBank);
    // A bank renamed or retyped shows at once in the tree and the heading.
    connect(frequencyPage_, &FrequencyPage::bankEdited, this, [this] {
        talkgroupPage_->refreshTitle();
        updateBrowserNames();
    });
    connect(talkgroupPage_, &TalkgroupPage::systemEdited, this, [this] {
        frequencyPage_->refreshHeader();
        updateBrowserNames();
    });
    connect(frequencyPage_, &FrequencyPage::bankTabMenuRequested, this, [this](const QPoint& at) {
        std::unique_ptr<QMenu> menu(menus_->popupMenu(BankTabPopup, this));
        menu->exec(at);
    });

    // Every settings panel passes each edit to session_->record with its name and its change
    // function.
    const EditHook hook = [this](const QString& name, const std::function<void()>& change) {
        session_->record(name, change);
    };
    ScannerDocument& doc = document();
    // Created without a parent; scrolled reparents the panel into its scroll area.
    settingsPanel_ = new SettingsPanel(doc);
    settingsPanel_->setEditHook(hook);
    connect(settingsPanel_, &SettingsPanel::dtsModelChanged, session_, &Session::setDts96Model);
    tabs_->addTab(scrolled(settingsPanel_, tabs_), QStringLiteral("Settings"));
    searchPanel_ = new ServiceSearchPanel(doc);
    searchPanel_->setEditHook(hook);
    tabs_->addTab(scrolled(searchPanel_, tabs_), QStringLiteral("Configuration"));
    limitPanel_ = new LimitSearchPanel(doc);
    limitPanel_->setEditHook(hook);
    tabs_->addTab(scrolled(limitPanel_, tabs_), QStringLiteral("Search Limits"));
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { updateBrowserNames(); });

    // A grid asking for a pop-up command is made current first, so the command acts on that grid.
    connect(views_, &GridViewSet::activated, this, &MainWindow::setCurrentGrid);
    connect(views_, &GridViewSet::commandRequested, this,
            [this](Grid* grid, const QString& caption) {
                setCurrentGrid(grid);
                runGridCommand(caption);
            });
    connect(views_, &GridViewSet::editStatus, this, [this](const QString& text) {
        // An empty edit status clears the message instead of showing a blank one.
        if (text.isEmpty())
            statusBar()->clearMessage();
        else
            statusBar()->showMessage(text);
    });

    splitter_->addWidget(tabs_);
    // Only the tabs stretch, so resizing the window keeps the browser's width. The first split
    // gives the browser DefaultBrowserWidth and the rest of the designed 1120 pixels to the tabs.
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({WindowSettings::DefaultBrowserWidth,
                         DesignedSize.width() - WindowSettings::DefaultBrowserWidth});
    setCentralWidget(splitter_);
}

void MainWindow::registerCommands() {
    CommandTable& t = *table_;
    const QString file = QStringLiteral("File");
    const std::pair<const char*, FileCommand> fileCommands[] = {
        {"New", FileCommand::New},
        {"Open", FileCommand::Open},
        {"Save", FileCommand::Save},
        {"Save As ", FileCommand::SaveAs},
        {"Open Bin File", FileCommand::OpenBinFile},
        {"Save Bin File", FileCommand::SaveBinFile}};
    // Each file item hands its FileCommand to the session; the lambda captures its own copy of the
    // enum value.
    for (const auto& [caption, command] : fileCommands)
        t.handle(file, QString::fromLatin1(caption), [this, c = command] { session_->run(c); });
    t.handle(file, QStringLiteral("AutoLoad Last File"), [this] {
        // The item is checkable and already shows the new state.
        const bool on =
            findAction(QStringLiteral("File"), QStringLiteral("AutoLoad Last File"))->isChecked();
        // The option is stored as "1" when on and as an empty string when off.
        session_->setOption(OptionSlot::AutoLoad, on ? QStringLiteral("1") : QString());
        ui_->status(on ? QStringLiteral("AutoLoad on: ") +
                             session_->option(OptionSlot::AutoLoadFile)
                       : QStringLiteral("AutoLoad off"));
    });
    t.handle(file, QStringLiteral("Exit"), [this] { close(); });

    const QString view = QStringLiteral("View");
    for (const char* set : {"Expert", "Standard", "Custom"})
        t.handle(view, QString::fromLatin1(set),
                 [this, s = QString::fromLatin1(set)] { setColumnSet(s); });
    t.handle(view, QStringLiteral("Customize View"), [this] { customizeView(); });
    t.handle(view, QStringLiteral("Reset BrowserPane"), [this] { resetBrowserPane(); });
    t.handle(view, QStringLiteral("AutoResize Colwidths"), [this] { columns_->autoResize(); });
    // All five views go on the View menu. Only the first four, up to Configuration, also go on
    // Setup, where the search-limit view has its own "Search Range(s)" item.
    for (int v = 0; v < viewCaptions().size(); ++v) {
        t.handle(view, viewCaptions()[v], [this, v] { selectView(View(v)); });
        if (v < 4)
            t.handle(QStringLiteral("Setup"), viewCaptions()[v],
                     [this, v] { selectView(View(v)); });
    }
    // Bank items are captioned from 1 but pass the zero-based index, so "Bank 3" shows bank 2 on
    // the Frequencies view.
    for (int b = 0; b < limits::Banks; ++b)
        t.handle(view, QStringLiteral("Bank %1").arg(b + 1), [this, b] {
            selectView(View::Frequencies);
            selectBank(b);
        });
    t.handle(QStringLiteral("Setup"), QStringLiteral("Search Range(s)"),
             [this] { selectView(View::SearchLimits); });

    t.handle(QStringLiteral("Browser"), QStringLiteral("Browser"), [this] {
        setBrowserShown(
            findAction(QStringLiteral("Browser"), QStringLiteral("Browser"))->isChecked());
    });
    t.handle(QStringLiteral("Browser"), QStringLiteral("Resize GridWidth"),
             [this] { resizeGridWidth(); });
    t.handle(QStringLiteral("Trunk"), QStringLiteral("Setup TalkGroups"), [this] {
        selectView(View::TalkGroups);
        talkgroupPage_->view(currentBank_)->setFocus();
    });
    t.handle(QStringLiteral("Trunk"), QStringLiteral("Setup Trunk Settings"),
             [this] { showTrunkSettings(); });

    // These three message-list handlers are registered under no menu title.
    t.handle({}, QStringLiteral("Select All"), [this] { browser_->selectAllMessages(); });
    t.handle({}, QStringLiteral("Copy Selected To Clipboard"),
             [this] { ui_->setClipboardText(browser_->selectedMessages()); });
    t.handle({}, QStringLiteral("Delete Selected"), [this] { browser_->deleteSelectedMessages(); });

    editCommands_->registerOn(t);
    // An empty programFolder option falls back to the folder of the running program.
    const QString programFolder = startupOptions_.programFolder.isEmpty()
                                      ? QCoreApplication::applicationDirPath()
                                      : startupOptions_.programFolder;
    UrlOpener open = startupOptions_.openUrl;
    // With no opener supplied, URLs go to QDesktopServices.
    if (!open) open = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    registerHelpCommands(t, *ui_, this, programFolder, open);
    registerToolCommandsB(t, *this);
    registerToolCommandsA(t, *this);
    registerCsvCommands(t, *this);
    registerLinkCommands(t, *this);
    registerInterchangeCommands(t, *this);
    registerImportCommands(t, *this);
    registerVfolderCommands(t, *this);
}

// --- start-up and exit ---

// Identity and caption, option slots and window preferences, data folders,
// then the autoload once the window is up.
void MainWindow::startup() {
    updateCaption();
    // Each option slot starts from its default with the last character removed, before the store,
    // if any, is read.
    for (int i = 0; i < OptionSlotCount; ++i)
        session_->setOption(OptionSlot(i), setting::optionDefault(i).chopped(1));
    // The store is opened only when the options ask for it: the given INI file, or the user's
    // settings file when none is named.
    if (startupOptions_.useSettingsStore) {
        store_ = std::make_unique<SettingsStore>(startupOptions_.settingsFile.isEmpty()
                                                     ? userSettingsFile()
                                                     : startupOptions_.settingsFile);
        session_->loadSettings(*store_);
    }
    // load gets a null store when none was opened.
    const WindowPreferences prefs = windowSettings_->load(store_.get());
    findAction(QStringLiteral("Help"), QStringLiteral("AutoCheck for Updates"))
        ->setChecked(prefs.autoCheckUpdates);
    findAction(QStringLiteral("File"), QStringLiteral("AutoLoad Last File"))
        ->setChecked(session_->optionOn(OptionSlot::AutoLoad));
    // Re-applying the column set also sets the View menu's check marks.
    setColumnSet(columns_->set());
    setBrowserShown(prefs.browserShown);
    createDataFolders();
    // Only the status message appears here; the load itself waits for the first showEvent.
    if (autoLoadWanted()) ui_->status(QStringLiteral("WAIT: Auto Loading File."));
    // The window starts on bank 0's channel grid view.
    selectView(View::Frequencies);
    selectBank(0);
    updateUndoActions();
}

bool MainWindow::autoLoadWanted() const {
    // All three conditions are needed: the start-up option, the AutoLoad option and a non-empty
    // file path.
    return startupOptions_.autoLoad && session_->optionOn(OptionSlot::AutoLoad) &&
           !session_->option(OptionSlot::AutoLoadFile).isEmpty();
}

void MainWindow::createDataFolders() {
    if (!startupOptions_.createFolders) return;
    QString docs = startupOptions_.documentsFolder;
    // With no documents folder from the options or from the platform, no folders are made.
    if (docs.isEmpty()) docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) return;
    const QString name = edition::current().programName;
    QDir root(docs);
    const QString data = QStringLiteral("My Scanner Data Files/") + name;
    // mkpath creates missing parents and succeeds when the folder already exists.
    root.mkpath(data);
    root.mkpath(QStringLiteral("vorel/") + name);
    // File dialogs start there until the user picks another folder.
    if (ownUi_) ownUi_->setDataFolder(root.filePath(data));
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events repeat, for example after the window is hidden and shown again; shownOnce_ keeps
    // autoload to the first one.
    if (shownOnce_) return;
    shownOnce_ = true;
    // A zero-delay timer runs the load from the event loop after this show event returns, so the
    // window is already on screen.
    if (autoLoadWanted()) QTimer::singleShot(0, this, &MainWindow::autoLoad);
}

void MainWindow::autoLoad() {
    const QString path = session_->option(OptionSlot::AutoLoadFile);
    // A missing file is reported only on the status line and leaves the document unchanged.
    if (!QFileInfo::exists(path)) {
        ui_->status(QStringLiteral("Auto load: file not found: ") + path);
        return;
    }
    loadFile(path);
}

bool MainWindow::loadFile(const QString& path) {
    return session_->loadFile(path);
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // A theme change recomputes the banding colours.
    if (event->type() == QEvent::PaletteChange) applyPalette();
}

void MainWindow::applyPalette() {
    const QColor base = palette().color(QPalette::Base);
    const QColor tint = palette().color(QPalette::Highlight);
    // A light touch of the highlight: visible on white and on a dark base alike.
    constexpr double Tint = 0.12;
    // The mix moves 12% from each base channel towards the highlight and rounds. For a white base
    // (255) and a black highlight (0): 255 - 30.6 + 0.5 = 224.9, which gives 224.
    const auto mix = [](int a, int b) { return int(a + (b - a) * Tint + 0.5); };
    editing().baseColour = base;
    editing().bandColour = QColor(mix(base.red(), tint.red()), mix(base.green(), tint.green()),
                                  mix(base.blue(), tint.blue()));
    // Every grid of the document is re-banded with the new colours.
    for (Grid* g : document().grids())
        g_band_rows(editing(), g, true);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps the window open and leaves the settings unsaved.
    if (!session_->confirmClose()) {
        event->ignore();
        return;
    }
    saveSettings();
    event->accept();
}

void MainWindow::saveSettings() {
    // Without a store, for example when useSettingsStore is false, nothing is written.
    if (!store_) return;
    WindowPreferences prefs;
    prefs.browserShown = !browser_->isHidden();
    prefs.autoCheckUpdates =
        findAction(QStringLiteral("Help"), QStringLiteral("AutoCheck for Updates"))->isChecked();
    windowSettings_->save(*store_, prefs);
    session_->saveSettings(*store_);
    store_->sync();
}

// --- commands ---

bool MainWindow::runCommand(const QString& menu, const QString& caption) {
    return menus_->run(menu, caption);
}

void MainWindow::runGridCommand(const QString& caption) {
    menus_->runPopup(GridPopup, caption);
}

QList<QPair<QString, QAction*>> MainWindow::menuItems() const {
    return menus_->menuItems();
}

QAction* MainWindow::findAction(const QString& menu, const QString& caption) const {
    return menus_->action(menu, caption);
}

void MainWindow::updateUndoActions() {
    QAction* undo = findAction(QStringLiteral("Edit"), QStringLiteral("Undo"));
    QAction* redo = findAction(QStringLiteral("Edit"), QStringLiteral("Redo"));
    // With either item missing, neither one is updated.
    if (!undo || !redo) return;
    undo->setText(history().undoName());
    undo->setEnabled(history().canUndo());
    redo->setText(history().redoName());
    redo->setEnabled(history().canRedo());
}

void MainWindow::updateCaption() {
    setWindowTitle(files().caption());
}

QString MainWindow::currentFile() const {
    return session_->files().path();
}

// --- the document replaced ---

void MainWindow::documentReplaced(const DocumentReplaced& what) {
    refreshViews();
    updateUndoActions();
    const bool undo = what.reason == ReplaceReason::Undo;
    // Loads and other replacements stop after the refresh. Only undo and redo go on to bring a
    // grid into view and report the step.
    if (!undo && what.reason != ReplaceReason::Redo) return;
    // Undo may change a grid the user cannot see: bring it into view.
    if (!what.grids.empty()) {
        Grid* g = what.grids.front();
        ScannerDocument& doc = document();
        for (int b = 0; b < limits::Banks; ++b) {
            // The changed grid may be a bank's channel grid or its trunk system's talkgroup grid;
            // the first bank holding it wins.
            const bool channel = doc.convgrid(b) == g, talkgroup = doc.trunkgrid(b) == g;
            if (!channel && !talkgroup) continue;
            selectView(channel ? View::Frequencies : View::TalkGroups);
            selectBank(b);
            setCurrentGrid(g);
            break;
        }
    }
    ui_->status((undo ? QStringLiteral("Undone: ") : QStringLiteral("Redone: ")) + what.stepName);
}

void MainWindow::refreshViews() {
    frequencyPage_->refreshHeader();
    talkgroupPage_->refreshTitle();
    trunkPanel()->refresh();
    settingsPanel_->refresh();
    searchPanel_->refresh();
    limitPanel_->refresh();
    updateBrowserNames();
}

// --- views, banks and the current grid ---

QWidget* MainWindow::channelView(int bank) const {
    return frequencyPage_->view(bank);
}

QWidget* MainWindow::talkgroupView(int system) const {
    return talkgroupPage_->view(system);
}

TrunkPanel* MainWindow::trunkPanel() const {
    return talkgroupPage_->trunkPanel();
}

QTreeWidget* MainWindow::browser() const {
    return browser_->tree();
}

QListWidget* MainWindow::diagnosticList() const {
    return browser_->messages();
}

void MainWindow::focusChanged(QWidget*, QWidget* now) {
    // Widgets outside any grid give null and leave the current grid as it is.
    if (Grid* g = views_->gridOf(now)) setCurrentGrid(g);
}

void MainWindow::setCurrentGrid(Grid* grid) {
    editing().currentGrid = grid;
    ScannerDocument& doc = document();
    // A grid found in no bank still becomes current, but the bank stays as it was.
    for (int b = 0; b < limits::Banks; ++b)
        if (doc.convgrid(b) == grid || doc.trunkgrid(b) == grid) {
            if (b != currentBank_) selectBank(b);
            break;
        }
}

View MainWindow::currentView() const {
    // The tab index converts directly because the tabs were added in View order.
    return View(tabs_->currentIndex());
}

void MainWindow::selectView(View view) {
    Grid*& current = editing().currentGrid;
    tabs_->setCurrentIndex(int(view));
    // The current grid follows what is on screen; a hidden grid is not a
    // sensible target for a keyboard command.
    if (current)
        current = view == View::Frequencies  ? document().convgrid(currentBank_)
                  : view == View::TalkGroups ? document().trunkgrid(currentBank_)
                                             : nullptr;
    updateBrowserNames();
}

void MainWindow::selectBank(int bank) {
    // Out-of-range banks are ignored.
    if (bank < 0 || bank >= limits::Banks) return;
    ScannerDocument& doc = document();
    Grid*& current = editing().currentGrid;
    // Remember which kind of grid of the old bank was current, so that the same kind in the new
    // bank takes its place.
    const bool wasChannel = current && current == doc.convgrid(currentBank_);
    const bool wasTalkgroup = current && current == doc.trunkgrid(currentBank_);
    currentBank_ = bank;
    frequencyPage_->showBank(bank);
    talkgroupPage_->showSystem(bank);
    // The document counts banks from 1, so index 0 is bank 1 there.
    doc.setCurrentBank(bank + 1);
    if (wasChannel) current = doc.convgrid(bank);
    if (wasTalkgroup) current = doc.trunkgrid(bank);
    updateBrowserNames();
}

void MainWindow::updateBrowserNames() {
    // Before tabs_ exists, the Frequencies index 0 is passed.
    browser_->updateNames(document(), tabs_ ? tabs_->currentIndex() : 0, currentBank_);
}

void MainWindow::browserChosen(int view, int bank) {
    selectView(View(view));
    // A negative bank changes the view only and keeps the current bank.
    if (bank >= 0) selectBank(bank);
}

void MainWindow::showTrunkSettings() {
    selectView(View::TalkGroups);
    // The focus goes to the trunk panel's cmb_type.
    trunkPanel()->cmb_type->setFocus();
}

void MainWindow::setColumnSet(const QString& set) {
    columns_->setSet(set);
    // The three check marks stay exclusive: only the active set's item is checked.
    for (const char* name : {"Expert", "Standard", "Custom"})
        if (QAction* a = findAction(QStringLiteral("View"), QString::fromLatin1(name)))
            a->setChecked(columns_->set() == QLatin1String(name));
}

void MainWindow::customizeView() {
    CustomizeViewDialog dialog(columns_->customHidden(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    columns_->setCustomHidden(dialog.hidden());
    // An accepted dialog switches to the Custom set so that its hidden columns take effect.
    setColumnSet(QStringLiteral("Custom"));
}

// --- browser pane ---

void MainWindow::setBrowserShown(bool on) {
    browser_->setVisible(on);
    findAction(QStringLiteral("Browser"), QStringLiteral("Browser"))->setChecked(on);
}

void MainWindow::resetBrowserPane() {
    setBrowserShown(true);
    const int total = splitter_->width();
    const int width = WindowSettings::DefaultBrowserWidth;
    // The grid side keeps at least 200 pixels, even when the splitter is narrower than the
    // browser's default width plus that amount.
    splitter_->setSizes({width, std::max(total - width, 200)});
}

void MainWindow::resizeGridWidth() {
    // The grid on screen; the settings views have none to fit.
    const View shown = currentView();
    if (shown != View::Frequencies && shown != View::TalkGroups) return;
    Grid* g = shown == View::TalkGroups ? document().trunkgrid(currentBank_)
                                        : document().convgrid(currentBank_);
    GridView* view = views_->viewOf(g);
    if (!view) return;
    // The grid's frame: row header, vertical scroll bar and 8 pixels of margin.
    int need = view->verticalHeader()->width() + view->verticalScrollBar()->sizeHint().width() + 8;
    // The grid's own widths: the view stretches its last column to fill.
    for (int c = 1; c < g->cols(); ++c)
        need += g->colWidth(c);
    // The grid area also holds the trunk panel on the talkgroup view.
    need += tabs_->width() - view->width();
    const int total = splitter_->width();
    // The browser gets whatever the grid does not need, but at least 120 pixels. With a total of
    // 1000, a need of 700 gives the browser 300; a need of 950 gives it 120 and the grid 880.
    const int browser = std::max(total - need, 120);
    setBrowserShown(true);
    splitter_->setSizes({browser, total - browser});
}

} // namespace uvo

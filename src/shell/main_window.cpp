#include "shell/main_window.h"

#include "document/edition.h"
#include "document/file_commands.h"
#include "editing/document_history.h"
#include "editing/grid_ops.h"
#include "widgets/qt_interaction.h"
#include "shell/settings_panel.h"
#include "shell/settings_panel_limits.h"
#include "shell/settings_panel_search.h"
#include "settings/settings_store.h"
#include "shell/trunk_panel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace uvo {

namespace {
constexpr int OptionSlots = 51;
constexpr QSize DesignedSize(1120, 720);

QScrollArea* scrolled(QWidget* panel, QWidget* parent) {
    auto* area = new QScrollArea(parent);
    area->setWidget(panel);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    return area;
}
} // namespace

MainWindow::MainWindow(Interaction* ui, StartupOptions options, QWidget* parent)
    : QMainWindow(parent), startupOptions_(std::move(options)) {
    setObjectName(QStringLiteral("frm_main"));
    resize(DesignedSize);
    if (!ui) {
        ownUi_ = std::make_unique<QtInteraction>(this);
        ownUi_->setDefaultTitle(edition::current().programName);
        ui_ = ownUi_.get();
    } else {
        ui_ = ui;
    }
    editing_.ui = ui_;
    editing_.document = &doc_;
    editing_.autoExtend = false; // fixed banks
    editing_.alphaTagColumn = QStringLiteral("Alpha Tag");
    editing_.alphaTagWidth = limits::AlphaTagLength;
    history_ = new DocumentHistory(&doc_, this);
    files_ = new DocumentFiles(doc_, *ui_, this);
    connect(files_, &DocumentFiles::captionChanged, this, &QWidget::setWindowTitle);
    for (int i = 0; i < OptionSlots; ++i)
        options_ << QString();

    buildLayout();
    buildMenus();
    buildToolbar();
    buildShortcuts();
    buildStatusBar();
    if (ownUi_) {
        ownUi_->setStatusBar(statusBar());
        ownUi_->setDiagnosticList(diagnostics_);
    }

    connect(&doc_, &ScannerDocument::valuesReset, this, [this] {
        ++resets_;
        refreshViews();
    });
    connect(&doc_, &ScannerDocument::modifiedChanged, this, [this](bool on) {
        modifiedLabel_->setText(on ? QStringLiteral("Modified") : QString());
    });
    connect(history_, &DocumentHistory::changed, this, &MainWindow::updateUndoActions);
    connect(qApp, &QApplication::focusChanged, this, &MainWindow::focusChanged);

    startup();
}

MainWindow::~MainWindow() {
    // The focus signal may still arrive while children are torn down.
    disconnect(qApp, nullptr, this, nullptr);
}

void MainWindow::buildLayout() {
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("splitter"));
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(buildBrowserPane());

    views_ = new QTabWidget(splitter_);
    views_->setObjectName(QStringLiteral("tab_views"));
    views_->addTab(buildFrequencyPage(), QStringLiteral("Frequencies"));
    views_->addTab(buildTalkgroupPage(), QStringLiteral("TalkGroups"));

    const EditHook hook = [this](const QString& name, const std::function<void()>& change) {
        record(name, change);
    };
    settingsPanel_ = new SettingsPanel(doc_);
    settingsPanel_->setEditHook(hook);
    connect(settingsPanel_, &SettingsPanel::dtsModelChanged, this, &MainWindow::setDtsModel);
    views_->addTab(scrolled(settingsPanel_, views_), QStringLiteral("Settings"));
    searchPanel_ = new ServiceSearchPanel(doc_);
    searchPanel_->setEditHook(hook);
    views_->addTab(scrolled(searchPanel_, views_), QStringLiteral("Configuration"));
    limitPanel_ = new LimitSearchPanel(doc_);
    limitPanel_->setEditHook(hook);
    views_->addTab(scrolled(limitPanel_, views_), QStringLiteral("Search Limits"));
    trunkPanel_->setEditHook(hook);
    connect(views_, &QTabWidget::currentChanged, this, [this] { updateBrowserNames(); });

    splitter_->addWidget(views_);
    splitter_->setStretchFactor(0, 0);
    splitter_->setStretchFactor(1, 1);
    splitter_->setSizes({browserWidth_, DesignedSize.width() - browserWidth_});
    setCentralWidget(splitter_);
    fillBrowser();
}

QWidget* MainWindow::buildBrowserPane() {
    browserSplit_ = new QSplitter(Qt::Vertical, this);
    browserSplit_->setObjectName(QStringLiteral("browser_pane"));
    browser_ = new QTreeWidget(browserSplit_);
    browser_->setObjectName(QStringLiteral("tvw_browser"));
    browser_->setHeaderHidden(true);
    browser_->setRootIsDecorated(true);
    connect(browser_, &QTreeWidget::itemActivated, this, &MainWindow::browserActivated);
    connect(browser_, &QTreeWidget::itemClicked, this, &MainWindow::browserActivated);
    // Arrow keys in the tree move through the views as well.
    connect(browser_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* now) { browserActivated(now); });
    auto* logPane = new QWidget(browserSplit_);
    auto* logLayout = new QVBoxLayout(logPane);
    logLayout->setContentsMargins(0, 2, 0, 0);
    logLayout->setSpacing(2);
    auto* logTitle = new QLabel(QStringLiteral("Messages"), logPane);
    logLayout->addWidget(logTitle);
    diagnostics_ = new QListWidget(logPane);
    logLayout->addWidget(diagnostics_);
    diagnostics_->setObjectName(QStringLiteral("lst_browser"));
    diagnostics_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    diagnostics_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(diagnostics_, &QListWidget::customContextMenuRequested, this,
            &MainWindow::browserListMenu);
    browserSplit_->addWidget(browser_);
    browserSplit_->addWidget(logPane);
    browserSplit_->setStretchFactor(0, 3);
    browserSplit_->setStretchFactor(1, 1);
    return browserSplit_;
}

QWidget* MainWindow::buildFrequencyPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("page_frequencies"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    freqBanks_ = new QTabBar(page);
    freqBanks_->setObjectName(QStringLiteral("tab_banks"));
    freqBanks_->setContextMenuPolicy(Qt::CustomContextMenu);
    for (int b = 0; b < limits::Banks; ++b)
        freqBanks_->addTab(QStringLiteral("Bank %1").arg(b + 1));
    layout->addWidget(freqBanks_);

    auto* header = new QHBoxLayout;
    txt_bname = new QLineEdit(page);
    txt_bname->setObjectName(QStringLiteral("txt_bname"));
    restrictToTagText(txt_bname, limits::AlphaTagLength);
    txt_bname->setMaximumWidth(txt_bname->fontMetrics().horizontalAdvance(QString(16, u'W')));
    chk_enabled = new QCheckBox(QStringLiteral("Enabled"), page);
    chk_enabled->setObjectName(QStringLiteral("chk_enabled"));
    chk_closed = new QCheckBox(QStringLiteral("Closed"), page);
    chk_closed->setObjectName(QStringLiteral("chk_closed"));
    auto* nameLabel = new QLabel(QStringLiteral("Bank &name:"), page);
    nameLabel->setBuddy(txt_bname);
    header->addWidget(nameLabel);
    header->addWidget(txt_bname);
    header->addSpacing(12);
    header->addWidget(chk_enabled);
    header->addWidget(chk_closed);
    header->addStretch();
    layout->addLayout(header);

    connect(txt_bname, &QLineEdit::editingFinished, this, [this] {
        const int b = currentBank_;
        const QString name = txt_bname->text().left(limits::AlphaTagLength).trimmed();
        if (doc_.banks().name[b] == name) return;
        record(QStringLiteral("Bank Name"), [this, b, name] { doc_.banks().name[b] = name; });
        updateBrowserNames();
    });
    connect(chk_enabled, &QCheckBox::clicked, this, [this](bool on) {
        const int b = currentBank_;
        record(QStringLiteral("Bank Enabled"), [this, b, on] { doc_.banks().enabled[b] = on; });
    });
    connect(chk_closed, &QCheckBox::clicked, this, [this](bool on) {
        const int b = currentBank_;
        record(QStringLiteral("Bank Closed"), [this, b, on] { doc_.banks().closed[b] = on; });
    });

    channelStack_ = new QStackedWidget(page);
    for (int b = 0; b < limits::Banks; ++b) {
        channelViews_[b] = makeGridView(doc_.convgrid(b), QStringLiteral("convgrid%1").arg(b));
        channelStack_->addWidget(channelViews_[b]);
    }
    layout->addWidget(channelStack_, 1);
    connect(freqBanks_, &QTabBar::currentChanged, this, &MainWindow::selectBank);
    connect(freqBanks_, &QTabBar::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The bank-tab pop-up: bank names are edited with the bank tools.
        QMenu menu(this);
        menu.addAction(QStringLiteral("Edit Banknames"), this, [this] { notSupported(); });
        menu.exec(freqBanks_->mapToGlobal(pos));
    });
    return page;
}

QWidget* MainWindow::buildTalkgroupPage() {
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("page_talkgroups"));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    trunkBanks_ = new QTabBar(page);
    trunkBanks_->setObjectName(QStringLiteral("tab_trunkbanks"));
    for (int b = 0; b < limits::Banks; ++b)
        trunkBanks_->addTab(QStringLiteral("Bank %1").arg(b + 1));
    layout->addWidget(trunkBanks_);
    connect(trunkBanks_, &QTabBar::currentChanged, this, &MainWindow::selectBank);

    trunkTitle_ = new QLabel(page);
    trunkTitle_->setObjectName(QStringLiteral("lbl_trunk"));
    QFont bold = trunkTitle_->font();
    bold.setBold(true);
    trunkTitle_->setFont(bold);
    layout->addWidget(trunkTitle_);

    // Trunk settings above, talkgroups below; the splitter lets the user
    // trade one for the other.
    auto* split = new QSplitter(Qt::Vertical, page);
    split->setObjectName(QStringLiteral("trunk_split"));
    split->setChildrenCollapsible(false);
    trunkPanel_ = new TrunkPanel(doc_);
    auto* area = scrolled(trunkPanel_, split);
    area->setMinimumHeight(80);
    connect(trunkPanel_, &TrunkPanel::systemEdited, this, [this] {
        refreshBankHeader();
        updateBrowserNames();
    });
    talkgroupStack_ = new QStackedWidget(split);
    for (int s = 0; s < limits::Systems; ++s) {
        talkgroupViews_[s] = makeGridView(doc_.trunkgrid(s), QStringLiteral("trunkgrid%1").arg(s));
        talkgroupStack_->addWidget(talkgroupViews_[s]);
    }
    split->addWidget(area);
    split->addWidget(talkgroupStack_);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({trunkPanel_->sizeHint().height(), 400});
    layout->addWidget(split, 1);
    return page;
}

void MainWindow::buildStatusBar() {
    modifiedLabel_ = new QLabel(this);
    modifiedLabel_->setObjectName(QStringLiteral("lbl_modified"));
    modifiedLabel_->setMinimumWidth(
        modifiedLabel_->fontMetrics().horizontalAdvance(QStringLiteral("Modified")) + 12);
    statusBar()->addPermanentWidget(modifiedLabel_);
    statusBar()->setObjectName(QStringLiteral("statusbar"));
}

void MainWindow::setOption(int slot, const QString& value) {
    if (slot < 0 || slot >= OptionSlots) return;
    options_[slot] = value;
    if (slot == 4 && autoloadAction_) autoloadAction_->setChecked(value == QLatin1String("1"));
}

void MainWindow::setDtsModel(bool on) {
    dtsModel_ = on;
    if (settingsPanel_ && settingsPanel_->dtsModel() != on) settingsPanel_->setDtsModel(on);
}

// Start-up: identity and caption, column widths, option slots, data folders,
// browser pane and geometry, then the autoload once the window is up.
void MainWindow::startup() {
    updateCaption();
    // Banded lines from the start, as after every paste or insert.
    for (Grid* g : doc_.grids())
        g_band_rows(editing_, g, true);
    loadSettings();
    createDataFolders();
    if (startupOptions_.autoLoad && options_.value(4) == QLatin1String("1") &&
        !options_.value(5).isEmpty())
        ui_->status(QStringLiteral("WAIT: Auto Loading File."));
    selectView(View::Frequencies);
    selectBank(0);
    updateUndoActions();
}

void MainWindow::createDataFolders() {
    if (!startupOptions_.createFolders) return;
    QString docs = startupOptions_.documentsFolder;
    if (docs.isEmpty()) docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) return;
    const QString name = edition::current().programName;
    QDir root(docs);
    root.mkpath(QStringLiteral("My Scanner Data Files/") + name);
    root.mkpath(QStringLiteral("vorel/") + name);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shownOnce_) return;
    shownOnce_ = true;
    if (startupOptions_.autoLoad && options_.value(4) == QLatin1String("1") &&
        !options_.value(5).isEmpty())
        QTimer::singleShot(0, this, &MainWindow::autoLoad);
}

void MainWindow::autoLoad() {
    const QString path = options_.value(5);
    if (!QFileInfo::exists(path)) {
        ui_->status(QStringLiteral("Auto load: file not found: ") + path);
        return;
    }
    loadFile(path);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!confirmClose()) {
        event->ignore();
        return;
    }
    saveSettings();
    event->accept();
}

} // namespace uvo

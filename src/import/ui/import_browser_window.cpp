/*
 * Builds the import browser's window, ties its controls to the coroutine steps and keeps the
 * user's choices between sessions. buildWindow creates and lays out every control and connects the
 * signals; each user action starts a step through start, which lets the task run on unawaited.
 * restoreSettings dereferences those controls, so it needs buildWindow to have run first; it reads
 * the user name, country, check boxes, untagged-data choices, geometry, debug flag and app key
 * from one settings section. saveSettings writes the same keys back, so the two key lists must
 * stay matched, and the stored password is filled in later by the restorePassword coroutine.
 */
#include "import/ui/import_browser.h"

#include "document/interaction.h"
#include "import/password_store.h"
#include "settings/settings_store.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace uvo::rr {

namespace {

const QString Section = QStringLiteral("RIreruro");

// Each country's number becomes its combo box item data, which restoreSettings, saveSettings and
// lookUpZipcode match with findData.
struct Country {
    const char* name;
    int number;
};
constexpr Country Countries[] = {
    {"USA", 1},           {"Canada", 2},          {"Australia", 16},        {"Belgium", 22},
    {"Germany", 55},      {"Denmark", 57},        {"Finland", 68},          {"France", 73},
    {"Ireland", 99},      {"Japan", 109},         {"The Netherlands", 159}, {"Norway", 160},
    {"New Zealand", 165}, {"United Kingdom", 223}};

// A flat list: no root decoration since rows have no children, and uniform row heights for long
// frequency and talkgroup lists.
QTreeWidget* makeList(QWidget* parent, const char* name, const QStringList& headers) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setSectionResizeMode(QHeaderView::Interactive);
    return list;
}

} // namespace

void ImportBrowser::buildWindow() {
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Load XML File"), this, &ImportBrowser::loadXml);
    file->addAction(QStringLiteral("&Save XML File"), this, &ImportBrowser::saveXml);
    // Checkable, so its toggled signal drives viewXml; showXml relies on ticking it to bring the
    // view up.
    viewXmlAction = file->addAction(QStringLiteral("Vie&w XML File"));
    viewXmlAction->setCheckable(true);
    connect(viewXmlAction, &QAction::toggled, this, &ImportBrowser::viewXml);
    file->addAction(QStringLiteral("E&xit"), this, &QDialog::close);
    menu->addAction(QStringLiteral("&Settings"), this, &ImportBrowser::settingsDialog);

    // The menu bar is set on the root layout so it spans the top of the dialog.
    auto* root = new QVBoxLayout(this);
    root->setMenuBar(menu);
    auto* login = new QHBoxLayout;
    UNameTxt = new QLineEdit(this);
    UNameTxt->setObjectName(QStringLiteral("UNameTxt"));
    UPassTxt = new QLineEdit(this);
    UPassTxt->setObjectName(QStringLiteral("UPassTxt"));
    UPassTxt->setEchoMode(QLineEdit::Password);
    rememberPassword = new QCheckBox(QStringLiteral("remember password"), this);
    LogInBtn = new QPushButton(QStringLiteral("Connect"), this);
    LogInBtn->setObjectName(QStringLiteral("LogInBtn"));
    cancelBtn = new QPushButton(QStringLiteral("Cancel"), this);
    // Starts disabled, as nothing is in flight yet.
    cancelBtn->setEnabled(false);
    expiration = new QLabel(this);
    login->addWidget(new QLabel(QStringLiteral("UserName:"), this));
    login->addWidget(UNameTxt);
    login->addWidget(new QLabel(QStringLiteral("PassWord:"), this));
    login->addWidget(UPassTxt);
    login->addWidget(rememberPassword);
    login->addWidget(LogInBtn);
    login->addWidget(cancelBtn);
    login->addWidget(expiration, 1);
    root->addLayout(login);
    lbl_status = new QLabel(this);
    lbl_status->setObjectName(QStringLiteral("lbl_status"));
    root->addWidget(lbl_status);

    auto* walk = new QGridLayout;
    cmb_country = new QComboBox(this);
    cmb_country->setObjectName(QStringLiteral("cmb_country"));
    // Country names are shown, and the numbers stored as item data.
    for (const Country& c : Countries)
        cmb_country->addItem(QLatin1String(c.name), c.number);
    CboState = new QComboBox(this);
    CboState->setObjectName(QStringLiteral("CboState"));
    CboCounty = new QComboBox(this);
    CboCounty->setObjectName(QStringLiteral("CboCounty"));
    CboSystem = new QComboBox(this);
    CboSystem->setObjectName(QStringLiteral("CboSystem"));
    systemLabel = new QLabel(QStringLiteral("Trunk Systems:"), this);
    ZipCodeTxt = new QLineEdit(this);
    ZipCodeTxt->setObjectName(QStringLiteral("ZipCodeTxt"));
    // Digits and dots only; lookUpZipcode truncates whatever number results.
    ZipCodeTxt->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), ZipCodeTxt));
    ZipCodeTxt->setToolTip(QStringLiteral("United States ONLY!"));
    zipInfo = new QLabel(this);
    zipInfo->setObjectName(QStringLiteral("zipInfo"));
    // The lists show names like "Lane Regional Interop / Eugene"; the zip
    // code is five digits.
    for (QComboBox* c : {cmb_country, CboState, CboCounty, CboSystem}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The country list needs room for 14 characters, the state, county and system lists for
        // 30.
        c->setMinimumContentsLength(c == cmb_country ? 14 : 30);
    }
    ZipCodeTxt->setMaximumWidth(90);
    // Column 6 is empty and takes all spare width, so the labelled columns keep their natural
    // size.
    walk->setColumnStretch(6, 1);
    walk->addWidget(new QLabel(QStringLiteral("Country:"), this), 0, 0);
    walk->addWidget(cmb_country, 0, 1);
    walk->addWidget(new QLabel(QStringLiteral("State:"), this), 0, 2);
    walk->addWidget(CboState, 0, 3);
    walk->addWidget(new QLabel(QStringLiteral("County:"), this), 1, 0);
    walk->addWidget(CboCounty, 1, 1);
    walk->addWidget(systemLabel, 1, 2);
    walk->addWidget(CboSystem, 1, 3);
    walk->addWidget(new QLabel(QStringLiteral("ZipCode:"), this), 0, 4);
    walk->addWidget(ZipCodeTxt, 0, 5);
    walk->addWidget(zipInfo, 1, 4, 1, 2);
    auto* types = new QHBoxLayout;
    const char* typeNames[] = {"Trunk Systems", "Conventional Frequencies", "Agencies",
                               "NationWide"};
    for (int i = 0; i < 4; ++i) {
        TypeOpt[i] = new QRadioButton(QLatin1String(typeNames[i]), this);
        types->addWidget(TypeOpt[i]);
        // Switching radio buttons emits toggled for the one turned off as well as the one turned
        // on; the early return makes the body run once per switch. Index 1 is "Conventional
        // Frequencies".
        connect(TypeOpt[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (!on) return;
            fillSystemList();
            // Before a county is chosen the state's own categories are the tree.
            if (i == 1 && county_.ctid == 0 && state_.stid != 0) showCategories(state_.cats);
        });
    }
    // Checked after the connect, so the handler already runs here once and calls fillSystemList.
    TypeOpt[0]->setChecked(true);
    walk->addLayout(types, 2, 0, 1, 6);
    root->addLayout(walk);

    auto* middle = new QHBoxLayout;
    TV1 = new QTreeWidget(this);
    TV1->setObjectName(QStringLiteral("TV1"));
    TV1->setHeaderLabel(QStringLiteral("Categories"));
    TV1->setMaximumWidth(260);
    middle->addWidget(TV1);
    tabs = new QTabWidget(this);
    ListView3 =
        makeList(this, "ListView3",
                 {QStringLiteral("Frequencies:"), QStringLiteral("Description:"),
                  QStringLiteral("Display:"), QStringLiteral("Subtone:"),
                  QStringLiteral("SubCategory/Category:"), QStringLiteral("Callsign:"),
                  QStringLiteral("SubCategory:"), QStringLiteral("Mode:"), QStringLiteral("GPS:")});
    ListView2 = makeList(this, "ListView2",
                         {QStringLiteral("#"), QStringLiteral("Site:"), QStringLiteral("Freq:"),
                          QStringLiteral("LCN:"), QStringLiteral("Data"), QStringLiteral("key"),
                          QStringLiteral("id")});
    ListView1 = makeList(
        this, "ListView1",
        {QStringLiteral("#"), QStringLiteral("Talkgroup:"), QStringLiteral("Description:"),
         QStringLiteral("Display:"), QStringLiteral("Group:"), QStringLiteral("Subfleet:"),
         QStringLiteral("tag:"), QStringLiteral("mode:"), QString(), QStringLiteral("gps:")});
    // Tab order is Frequencies, Sites, Talkgroups; list_CopyToClip copies whichever of these is in
    // front.
    tabs->addTab(ListView3, QStringLiteral("Frequencies"));
    tabs->addTab(ListView2, QStringLiteral("Sites"));
    tabs->addTab(ListView1, QStringLiteral("Talkgroups"));
    auto* right = new QVBoxLayout;
    right->addWidget(tabs, 1);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label24 = new QLabel(this);
    Label24->setObjectName(QStringLiteral("Label24"));
    counter = new QLabel(QStringLiteral("0 / 0"), this);
    right->addWidget(Label2);
    right->addWidget(Label24);
    right->addWidget(new QLabel(
        QStringLiteral("Classes: B = Base,  M = Mobile, R = Repeater, F = Fixed"), this));
    right->addWidget(counter);
    middle->addLayout(right, 1);
    root->addLayout(middle, 1);
    // Hidden until "View XML File" is ticked; fixed-width font and no wrapping keep indented XML
    // aligned.
    xmlView = new QPlainTextEdit(this);
    xmlView->setObjectName(QStringLiteral("xmlView"));
    xmlView->setReadOnly(true);
    xmlView->setLineWrapMode(QPlainTextEdit::NoWrap);
    xmlView->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    xmlView->hide();
    root->addWidget(xmlView, 1);

    auto* bottom = new QHBoxLayout;
    auto* target = new QFormLayout;
    Combo7 = new QComboBox(this);
    Combo7->setObjectName(QStringLiteral("Combo7"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    // Five entries: "TG 1 - 150", "TG 31 - 150", "TG 61 - 150", "TG 91 - 150" and "TG 121 - 150".
    for (int i = 0; i < 5; ++i)
        Combo1->addItem(QStringLiteral("TG %1 - %2").arg(30 * i + 1).arg(150));
    Text9 = new QLineEdit(QStringLiteral("0"), this);
    Text9->setObjectName(QStringLiteral("Text9"));
    target->addRow(QStringLiteral("Import In Bank:"), Combo7);
    target->addRow(QStringLiteral("Talkgroups from:"), Combo1);
    target->addRow(QStringLiteral("Starting at channel:"), Text9);
    bottom->addLayout(target);
    auto* nameBox = new QGroupBox(QStringLiteral("Bank Name:"), this);
    auto* nameLayout = new QGridLayout(nameBox);
    const char* nameChoices[] = {"Don't change", "Use Agency/County Name:", "Custom:"};
    for (int i = 0; i < 3; ++i) {
        option1[i] = new QRadioButton(QLatin1String(nameChoices[i]), nameBox);
        nameLayout->addWidget(option1[i], i, 0);
    }
    // "Don't change" is the default bank-name choice.
    option1[0]->setChecked(true);
    Text1 = new QLineEdit(nameBox);
    Text10 = new QLineEdit(nameBox);
    Text1->setMinimumWidth(160);
    Text10->setMinimumWidth(160);
    // Text1 sits beside the agency/county-name choice in row 1, Text10 beside "Custom:" in row 2.
    nameLayout->addWidget(Text1, 1, 1);
    nameLayout->addWidget(Text10, 2, 1);
    bottom->addWidget(nameBox);
    auto* checks = new QGridLayout;
    // Creates a check box with its caption and object name, parented to the dialog.
    const auto box = [this](const char* caption, const char* name) {
        auto* c = new QCheckBox(QLatin1String(caption), this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    Check7 = box("Convert To Upper Case", "Check7");
    Check5 = box("Use short Alpha Tag (if available)", "Check5");
    Check6 = box("Do not modify tags smaller than 16 characters", "Check6");
    Check2 = box("Use Tag Filters", "Check2");
    Check3 = box("Automatically Remove Spaces from Tags", "Check3");
    Check9 = box("Convert Edacs To AFS", "Check9");
    const char* cc[] = {"Import Primary Control Channels",
                        "Import Alternate Control Channels",
                        "Pro96 ",
                        "Import All Control Channels",
                        "Rename Scanlists",
                        "Import GPS data (if available)"};
    // All six get the object name "check8"; code tells them apart by their index in check8.
    for (int i = 0; i < 6; ++i)
        check8[i] = box(cc[i], "check8");
    Check10 = box("Debug", "Check10");
    QCheckBox* all[] = {Check7,    Check5,    Check6,    Check2,    Check3,    Check9,
                        check8[0], check8[1], check8[2], check8[3], check8[4], check8[5]};
    // Row i % 6, column i / 6: the first six boxes fill column 0, the check8 boxes column 1, so i
    // = 7 puts check8[1] at row 1, column 1.
    for (int i = 0; i < 12; ++i)
        checks->addWidget(all[i], i % 6, i / 6);
    // Check10 and the untagged-data row share row 6, below both columns.
    checks->addWidget(Check10, 6, 0);
    // What the tag filter does with lines the database gives no tag.
    auto* untagged = new QHBoxLayout;
    untagConv = new QComboBox(this);
    untagConv->setObjectName(QStringLiteral("untag_conv"));
    untagTrunk = new QComboBox(this);
    untagTrunk->setObjectName(QStringLiteral("untag_trunk"));
    // Index 0 is "Import", index 1 "Skip"; restoreSettings and saveSettings store that index.
    for (QComboBox* c : {untagConv, untagTrunk})
        c->addItems({QStringLiteral("Import"), QStringLiteral("Skip")});
    untagged->addWidget(new QLabel(QStringLiteral("Untagged Data:"), this));
    untagged->addWidget(new QLabel(QStringLiteral("Frequencies"), this));
    untagged->addWidget(untagConv);
    untagged->addWidget(new QLabel(QStringLiteral("Talkgroups"), this));
    untagged->addWidget(untagTrunk);
    untagged->addStretch();
    checks->addLayout(untagged, 6, 1);
    bottom->addLayout(checks);
    auto* buttons = new QVBoxLayout;
    Command2 = new QPushButton(QStringLiteral("Import"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Copy To Clipboard"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    Command7 = new QPushButton(QStringLiteral("View"), this);
    Command7->setObjectName(QStringLiteral("Command7"));
    buttons->addWidget(Command7);
    buttons->addStretch();
    bottom->addLayout(buttons);
    root->addLayout(bottom);
    // Runs once Combo7 exists, which it fills.
    fillBankList();

    // A fresh Connect resets the attempt count and cancels a pending retry, so loginAttempts
    // counts from this click.
    connect(LogInBtn, &QPushButton::clicked, this, [this] {
        attempts_ = 0;
        retryTimer->stop();
        start(logIn());
    });
    // The timer is stopped first so a queued retry does not start a new log-in after Cancel.
    connect(cancelBtn, &QPushButton::clicked, this, [this] {
        retryTimer->stop();
        client_->cancel();
    });
    // activated fires only on a user's choice, not on setCurrentIndex, so lookUpZipcode and
    // restoreSettings can set the lists without starting steps of their own.
    connect(cmb_country, &QComboBox::activated, this, [this](int i) { start(chooseCountry(i)); });
    connect(CboState, &QComboBox::activated, this, [this](int i) { start(chooseState(i)); });
    connect(CboCounty, &QComboBox::activated, this, [this](int i) { start(chooseCounty(i)); });
    connect(CboSystem, &QComboBox::activated, this, [this](int i) { start(chooseSystem(i)); });
    connect(TV1, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { start(chooseSubcategory(item)); });
    connect(TV1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { start(chooseSubcategory(item)); });
    // The Boolean result is not used here; importSelection reports through the window.
    connect(Command2, &QPushButton::clicked, this, [this] { importSelection(); });
    connect(Command3, &QPushButton::clicked, this, &ImportBrowser::list_CopyToClip);
    // With neither a system nor a county chosen viewUrl is invalid and the click does nothing.
    connect(Command7, &QPushButton::clicked, this, [this] {
        const QUrl url = viewUrl();
        if (url.isValid()) openUrl(url);
    });
    // The lambda above reads openUrl at click time, so a test may replace it after construction.
    openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    connect(ZipCodeTxt, &QLineEdit::returnPressed, this, [this] { start(lookUpZipcode()); });
    // One retry five seconds after it is started; retryLogIn decides whether to try again.
    retryTimer = new QTimer(this);
    retryTimer->setObjectName(QStringLiteral("retryTimer"));
    retryTimer->setSingleShot(true);
    retryTimer->setInterval(5000);
    connect(retryTimer, &QTimer::timeout, this, &ImportBrowser::retryLogIn);
    // Mirrors the Debug box into the client's settings; switching it off also calls SoapLog with
    // an empty value and true.
    connect(Check10, &QCheckBox::toggled, this, [this](bool on) {
        client_->settings().debug = on;
        if (!on) client_->SoapLog({}, true);
    });
    // Default size; restoreGeometry, run from restoreSettings, replaces it when a size was saved.
    resize(1100, 720);
}

void ImportBrowser::restoreSettings() {
    UNameTxt->setText(settings_.GetSetting(QStringLiteral("user"), QStringLiteral("x"), Section));
    const QString country =
        settings_.GetSetting(QStringLiteral("country"), QStringLiteral("1x"), Section);
    // A stored value that is not a number gives 0, which no country carries, so findData returns
    // -1 and the first entry is used.
    const int ci = cmb_country->findData(country.toInt());
    cmb_country->setCurrentIndex(ci < 0 ? 0 : ci);
    // Only the exact text "1" ticks a box; a missing key or any other value clears it.
    const auto flag = [this](const char* key, QCheckBox* box) {
        box->setChecked(settings_.GetSetting(QLatin1String(key), QStringLiteral("0x"), Section) ==
                        QLatin1String("1"));
    };
    // Keys are not in the order the boxes are laid out; saveSettings uses the same key-to-box
    // pairs, and both must change together.
    flag("useroptc1", Check2);
    flag("useroptc2", Check3);
    flag("useroptc3", Check6);
    flag("useroptc4", Check5);
    flag("useroptc5", Check7);
    flag("useroptc6", Check9);
    // Keys parallel the check8 indices, as in saveSettings.
    const char* cc[] = {"ccpri", "ccalt", "sppro96", "ccall", "renslc", "imp_gps_site"};
    for (int i = 0; i < 6; ++i)
        flag(cc[i], check8[i]);
    // "1" selects index 1 ("Skip"); anything else selects "Import".
    const auto choice = [this](const char* key, QComboBox* box) {
        box->setCurrentIndex(settings_.GetSetting(QLatin1String(key), QStringLiteral("0x"),
                                                  Section) == QLatin1String("1")
                                 ? 1
                                 : 0);
    };
    choice("untag_conv", untagConv);
    choice("untag_trunk", untagTrunk);
    restoreGeometry();
    const bool debug = settings_.GetSetting(QStringLiteral("debug"), QStringLiteral("0x"),
                                            Section) == QLatin1String("1");
    // The Debug box is visible only when the setting is "1"; ticking it fires its toggled handler,
    // and the explicit assignment below also covers the unticked case, where no signal fires.
    Check10->setVisible(debug);
    Check10->setChecked(debug);
    client_->settings().debug = debug;
    if (debug) ui_.message(QStringLiteral("Warning running debug mode!"));
    const QString appKey =
        settings_.GetSetting(QStringLiteral("appkey"), QStringLiteral("40517296x"), Section);
    // The stored app key, or the fallback given here, goes into the client's authentication
    // settings.
    client_->settings().auth.appKey = appKey;
    // A password left in the settings by an older version goes to the keyring.
    const QString user = UNameTxt->text();
    // The user name is copied before the coroutine starts; restorePassword takes it by value so it
    // outlives any suspension.
    start(restorePassword(user));
}

QCoro::Task<> ImportBrowser::restorePassword(QString user) {
    // A migrated password is used first; only if none is found is the stored one read for this
    // user.
    QString pw = co_await migrateStoredPassword(settings_, Section, user);
    if (pw.isEmpty()) pw = (co_await readPassword(user)).value_or(QString());
    // Fills the field only while it is still empty, so a password typed while waiting is kept, and
    // ticks "remember password" to match.
    if (!pw.isEmpty() && UPassTxt->text().isEmpty()) {
        UPassTxt->setText(pw);
        rememberPassword->setChecked(true);
    }
}

void ImportBrowser::saveSettings() {
    settings_.SaveSetting(QStringLiteral("user"), UNameTxt->text(), Section);
    settings_.SaveSetting(QStringLiteral("country"), cmb_country->currentData().toString(),
                          Section);
    const auto flag = [this](const char* key, QCheckBox* box) {
        settings_.SaveSetting(QLatin1String(key),
                              box->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                              Section);
    };
    flag("useroptc1", Check2);
    flag("useroptc2", Check3);
    flag("useroptc3", Check6);
    flag("useroptc4", Check5);
    flag("useroptc5", Check7);
    flag("useroptc6", Check9);
    const char* cc[] = {"ccpri", "ccalt", "sppro96", "ccall", "renslc", "imp_gps_site"};
    for (int i = 0; i < 6; ++i)
        flag(cc[i], check8[i]);
    // Saved as the combo box index, "0" or "1", which restoreSettings reads back.
    settings_.SaveSetting(QStringLiteral("untag_conv"), QString::number(untagConv->currentIndex()),
                          Section);
    settings_.SaveSetting(QStringLiteral("untag_trunk"),
                          QString::number(untagTrunk->currentIndex()), Section);
    // Position and size go under the keys restoreGeometry reads.
    settings_.SaveSetting(QStringLiteral("window_left"), QString::number(x()), Section);
    settings_.SaveSetting(QStringLiteral("window_top"), QString::number(y()), Section);
    settings_.SaveSetting(QStringLiteral("window_width"), QString::number(width()), Section);
    settings_.SaveSetting(QStringLiteral("window_height"), QString::number(height()), Section);
    // Flushes everything written above in one go.
    settings_.sync();
}

void ImportBrowser::restoreGeometry() {
    // A missing key reads as text that does not parse, giving 0.
    const auto number = [this](const char* key) {
        return settings_.GetSetting(QLatin1String(key), QStringLiteral("x"), Section).toInt();
    };
    const QRect saved(number("window_left"), number("window_top"), number("window_width"),
                      number("window_height"));
    // Missing keys give a width and height of 0, which fail this test, so the default size stays.
    if (saved.width() < 200 || saved.height() < 150) return; // never saved
    // The size is restored even when the saved position is not used.
    resize(saved.size());
    // A place on a screen that is gone would open the window out of reach.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(saved)) {
            // The saved place is used only when it overlaps a present screen's available area;
            // otherwise the window keeps its default position.
            move(saved.topLeft());
            return;
        }
}

} // namespace uvo::rr

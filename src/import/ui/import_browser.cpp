#include "import/ui/import_browser.h"

#include "document/interaction.h"
#include "document/scanner_document.h"
#include "import/password_store.h"
#include "import/ui/frm_dbase_loc.h"
#include "session/session.h"
#include "settings/settings_store.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QXmlStreamReader>

namespace uvo::rr {

namespace {

const QString Section = QStringLiteral("RIreruro");

struct Country {
    const char* name;
    int number;
};
constexpr Country Countries[] = {
    {"USA", 1},           {"Canada", 2},          {"Australia", 16},        {"Belgium", 22},
    {"Germany", 55},      {"Denmark", 57},        {"Finland", 68},          {"France", 73},
    {"Ireland", 99},      {"Japan", 109},         {"The Netherlands", 159}, {"Norway", 160},
    {"New Zealand", 165}, {"United Kingdom", 223}};

QTreeWidget* makeList(QWidget* parent, const char* name, const QStringList& headers) {
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setHeaderLabels(headers);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->header()->setSectionResizeMode(QHeaderView::Interactive);
    return list;
}

QTreeWidgetItem* checkedItem(QTreeWidget* list, const QStringList& cells) {
    auto* item = new QTreeWidgetItem(list, cells);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Checked);
    return item;
}

} // namespace

ImportBrowser::ImportBrowser(Session& session, Interaction& ui, SettingsStore& settings,
                             QWidget* parent)
    : QDialog(parent), session_(session), ui_(ui), settings_(settings),
      client_(std::make_unique<SoapClient>(ui)), db_(std::make_unique<Database>(*client_)) {
    setObjectName(QStringLiteral("frm_import"));
    setWindowTitle(QStringLiteral("RadioReference Import"));
    buildWindow();
    // Form_Load: data folders, the service as endpoint, the countries, the settings.
    if (!QDir().mkpath(client_->settings().dataFolder))
        client_->SoapLog(QStringLiteral("ERROR CREATING FOLDER1"));
    dbaseIndex_ = 0;
    endpoint_ = QString::fromLatin1(ServiceEndpoint);
    restoreSettings();
    connect(client_.get(), &SoapClient::waiting, this, [this](const QString& what) {
        if (busy_) status(QStringLiteral("Waiting for ") + what + QStringLiteral("…"));
    });
}

ImportBrowser::~ImportBrowser() {
    client_->cancel();
}

void ImportBrowser::buildWindow() {
    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Load XML File"), this, &ImportBrowser::loadXml);
    file->addAction(QStringLiteral("&Save XML File"), this, &ImportBrowser::saveXml);
    file->addAction(QStringLiteral("Vie&w XML File"), this, &ImportBrowser::viewXml);
    file->addAction(QStringLiteral("E&xit"), this, &QDialog::close);
    menu->addAction(QStringLiteral("&Settings"), this, &ImportBrowser::settingsDialog);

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
    ZipCodeTxt->setInputMask(QString());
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
    auto* types = new QHBoxLayout;
    const char* typeNames[] = {"Trunk Systems", "Conventional Frequencies", "Agencies",
                               "NationWide"};
    for (int i = 0; i < 4; ++i) {
        TypeOpt[i] = new QRadioButton(QLatin1String(typeNames[i]), this);
        types->addWidget(TypeOpt[i]);
        connect(TypeOpt[i], &QRadioButton::toggled, this, [this](bool on) {
            if (on) fillSystemList();
        });
    }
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

    auto* bottom = new QHBoxLayout;
    auto* target = new QFormLayout;
    Combo7 = new QComboBox(this);
    Combo7->setObjectName(QStringLiteral("Combo7"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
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
    option1[0]->setChecked(true);
    Text1 = new QLineEdit(nameBox);
    Text10 = new QLineEdit(nameBox);
    Text1->setMinimumWidth(160);
    Text10->setMinimumWidth(160);
    nameLayout->addWidget(Text1, 1, 1);
    nameLayout->addWidget(Text10, 2, 1);
    bottom->addWidget(nameBox);
    auto* checks = new QGridLayout;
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
    for (int i = 0; i < 6; ++i)
        check8[i] = box(cc[i], "check8");
    Check10 = box("Debug", "Check10");
    QCheckBox* all[] = {Check7,    Check5,    Check6,    Check2,    Check3,    Check9,
                        check8[0], check8[1], check8[2], check8[3], check8[4], check8[5]};
    for (int i = 0; i < 12; ++i)
        checks->addWidget(all[i], i % 6, i / 6);
    checks->addWidget(Check10, 6, 0);
    bottom->addLayout(checks);
    auto* buttons = new QVBoxLayout;
    Command2 = new QPushButton(QStringLiteral("Import"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command3 = new QPushButton(QStringLiteral("Copy To Clipboard"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    buttons->addStretch();
    bottom->addLayout(buttons);
    root->addLayout(bottom);
    fillBankList();

    connect(LogInBtn, &QPushButton::clicked, this, [this] { start(logIn()); });
    connect(cancelBtn, &QPushButton::clicked, this, [this] { client_->cancel(); });
    connect(cmb_country, &QComboBox::activated, this, [this](int i) { start(chooseCountry(i)); });
    connect(CboState, &QComboBox::activated, this, [this](int i) { start(chooseState(i)); });
    connect(CboCounty, &QComboBox::activated, this, [this](int i) { start(chooseCounty(i)); });
    connect(CboSystem, &QComboBox::activated, this, [this](int i) { start(chooseSystem(i)); });
    connect(TV1, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { start(chooseSubcategory(item)); });
    connect(TV1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { start(chooseSubcategory(item)); });
    connect(Command2, &QPushButton::clicked, this, [this] { importSelection(); });
    connect(Command3, &QPushButton::clicked, this, &ImportBrowser::list_CopyToClip);
    connect(Check10, &QCheckBox::toggled, this, [this](bool on) {
        client_->settings().debug = on;
        if (!on) client_->SoapLog({}, true);
    });
    resize(1100, 720);
}

void ImportBrowser::restoreSettings() {
    UNameTxt->setText(settings_.GetSetting(QStringLiteral("user"), QStringLiteral("x"), Section));
    const QString country =
        settings_.GetSetting(QStringLiteral("country"), QStringLiteral("1x"), Section);
    const int ci = cmb_country->findData(country.toInt());
    cmb_country->setCurrentIndex(ci < 0 ? 0 : ci);
    const auto flag = [this](const char* key, QCheckBox* box) {
        box->setChecked(settings_.GetSetting(QLatin1String(key), QStringLiteral("0x"), Section) ==
                        QLatin1String("1"));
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
    const bool debug = settings_.GetSetting(QStringLiteral("debug"), QStringLiteral("0x"),
                                            Section) == QLatin1String("1");
    Check10->setVisible(debug);
    Check10->setChecked(debug);
    client_->settings().debug = debug;
    if (debug) ui_.message(QStringLiteral("Warning running debug mode!"));
    const QString appKey =
        settings_.GetSetting(QStringLiteral("appkey"), QStringLiteral("40517296x"), Section);
    client_->settings().auth.appKey = appKey;
    // A password left in the settings by an older version goes to the keyring.
    const QString user = UNameTxt->text();
    start(restorePassword(user));
}

QCoro::Task<> ImportBrowser::restorePassword(QString user) {
    QString pw = co_await migrateStoredPassword(settings_, Section, user);
    if (pw.isEmpty()) pw = (co_await readPassword(user)).value_or(QString());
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
    settings_.SaveSetting(QStringLiteral("window_left"), QString::number(x()), Section);
    settings_.SaveSetting(QStringLiteral("window_top"), QString::number(y()), Section);
    settings_.SaveSetting(QStringLiteral("window_width"), QString::number(width()), Section);
    settings_.SaveSetting(QStringLiteral("window_height"), QString::number(height()), Section);
    settings_.sync();
}

void ImportBrowser::closeEvent(QCloseEvent* event) {
    client_->cancel();
    saveSettings();
    QDialog::closeEvent(event);
}

void ImportBrowser::setBusy(bool on, const QString& what) {
    busy_ = on;
    for (QWidget* w : std::initializer_list<QWidget*>{LogInBtn, cmb_country, CboState, CboCounty,
                                                      CboSystem, TV1, Command2})
        w->setEnabled(!on);
    cancelBtn->setEnabled(on);
    if (!what.isEmpty()) status(what);
}

void ImportBrowser::status(const QString& text) {
    lbl_status->setText(text);
}

void ImportBrowser::setTargetBank(int bank) {
    Combo7->setCurrentIndex(bank);
}

void ImportBrowser::setEndpoint(int dbaseIndex, const QString& endpoint) {
    dbaseIndex_ = dbaseIndex;
    endpoint_ = endpoint;
    loggedIn_ = false;
    client_->settings().endpoint = endpoint;
    client_->settings().DBaseIndex = dbaseIndex;
    client_->forget();
    client_->settings().auth = AuthInfo{{}, {}, client_->settings().auth.appKey};
    ResetControls();
}

void ImportBrowser::fillBankList() {
    const int keep = std::max(0, Combo7->currentIndex());
    Combo7->clear();
    for (int b = 0; b < limits::Banks; ++b)
        Combo7->addItem(QStringLiteral("Bank %1: %2")
                            .arg(b + 1)
                            .arg(session_.document().banks().name[size_t(b)]));
    Combo7->setCurrentIndex(keep);
}

void ImportBrowser::ResetControls() {
    CboState->clear();
    CboCounty->clear();
    CboSystem->clear();
    TV1->clear();
    ListView1->clear();
    ListView2->clear();
    ListView3->clear();
    Label2->clear();
    Label24->clear();
    counter->setText(QStringLiteral("0 / 0"));
    system_.reset();
    freqs_.clear();
}

QCoro::Task<bool> ImportBrowser::logIn() {
    if (UNameTxt->text().isEmpty()) {
        ui_.message(QStringLiteral("Please enter your radioreference.com username."));
        co_return false;
    }
    if (UPassTxt->text().isEmpty()) {
        ui_.message(QStringLiteral("Please enter your radiorefence.com password."));
        co_return false;
    }
    ClientSettings& s = client_->settings();
    s.endpoint = endpoint_;
    s.DBaseIndex = dbaseIndex_;
    s.auth.username = UNameTxt->text();
    s.auth.password = UPassTxt->text();
    client_->SoapLog(QStringLiteral("Login ") + s.auth.username + QLatin1Char(' ') +
                     QString::fromLatin1(PasswordMask));
    setBusy(true, QStringLiteral("Wait connecting."));
    bool ok = client_->initialised() || co_await client_->InitSoap();
    if (!ok) {
        client_->SoapLog(QStringLiteral("INIT not ok, check firewall settings"));
        status(QStringLiteral("INIT not ok, check firewall settings."));
        setBusy(false);
        co_return false;
    }
    client_->SoapLog(QStringLiteral("INIT DBaseIndex:") + QString::number(dbaseIndex_));
    if (dbaseIndex_ == 0) {
        const auto user = co_await db_->getUserData();
        if (!user) {
            client_->SoapLog(QStringLiteral("INIT3, exit sub"));
            status(QStringLiteral("INIT not ok, can't read user data."));
            setBusy(false);
            co_return false;
        }
        expiration->setText(QStringLiteral("Subscription expires on: ") + user->subExpireDate);
    } else {
        expiration->setText(QStringLiteral("Expiration Date: UnKnown"));
    }
    loggedIn_ = co_await db_->loadLookups();
    client_->SoapLog(QStringLiteral("INIT Loggedin:") +
                     (loggedIn_ ? QStringLiteral("True") : QStringLiteral("False")));
    setBusy(false);
    if (!loggedIn_) {
        status(QStringLiteral("No Response From Web Service."));
        co_return false;
    }
    if (rememberPassword->isChecked())
        co_await writePassword(s.auth.username, s.auth.password);
    else
        co_await deletePassword(s.auth.username);
    co_await chooseCountry(cmb_country->currentIndex());
    co_return true;
}

QCoro::Task<> ImportBrowser::chooseCountry(int index) {
    if (!loggedIn_ || index < 0) co_return;
    client_->SoapLog(QStringLiteral("COUNTRY: ") + QString::number(index));
    setBusy(true, QStringLiteral("Reading States for Country ") + cmb_country->itemText(index));
    const auto info = co_await db_->getCountryInfo(cmb_country->itemData(index).toInt());
    setBusy(false);
    ResetControls();
    if (!info || info->stateList.empty()) {
        client_->SoapLog(QStringLiteral("COUNTRY1"));
        co_return;
    }
    country_ = *info;
    CboState->addItem(QStringLiteral(">>>  Select State <<<"));
    for (const StateRef& s : country_.stateList)
        CboState->addItem(s.stateCode + QStringLiteral(" / ") + s.stateName, s.stid);
    status(QStringLiteral("Please select State."));
}

QCoro::Task<> ImportBrowser::chooseState(int index) {
    const QVariant stid = CboState->itemData(index);
    if (!stid.isValid()) co_return; // the prompt carries no state
    setBusy(true, QStringLiteral("Wait retrieving data from database.."));
    const auto info = co_await db_->getStateInfo(stid.toInt());
    setBusy(false);
    if (!info) co_return;
    state_ = *info;
    county_ = {};
    CboCounty->clear();
    CboCounty->addItem(QStringLiteral(">>>  Select  <<<"));
    for (const CountyRef& c : state_.countyList)
        CboCounty->addItem(c.countyName, c.ctid);
    fillSystemList();
    status(QStringLiteral("Please select County or Agency"));
}

void ImportBrowser::fillSystemList() {
    CboSystem->clear();
    CboSystem->addItem(QStringLiteral("   >>> Select <<<"));
    const bool trunks = TypeOpt[0]->isChecked();
    systemLabel->setText(trunks ? QStringLiteral("Trunk Systems:") : QStringLiteral("Agency:"));
    const bool county = county_.ctid != 0;
    if (trunks) {
        for (const TrsRef& t : county ? county_.trsList : state_.trsList)
            CboSystem->addItem(t.sName + QStringLiteral(" / ") + t.sCity, t.sid);
    } else {
        const auto& agencies = TypeOpt[3]->isChecked() ? country_.agencyList
                               : county                ? county_.agencyList
                                                       : state_.agencyList;
        for (const AgencyRef& a : agencies)
            CboSystem->addItem(a.aName, a.aid);
    }
}

QCoro::Task<> ImportBrowser::chooseCounty(int index) {
    const QVariant ctid = CboCounty->itemData(index);
    if (!ctid.isValid()) co_return;
    setBusy(true, QStringLiteral("Wait retrieving data from database..."));
    const auto info = co_await db_->getCountyInfo(ctid.toInt());
    setBusy(false);
    if (!info) co_return;
    county_ = *info;
    TV1->clear();
    for (const Category& c : county_.cats) {
        auto* cat = new QTreeWidgetItem(TV1, {c.cName});
        for (const Subcat& s : c.subcats) {
            auto* item = new QTreeWidgetItem(cat, {s.scName});
            item->setData(0, Qt::UserRole, s.scid);
        }
    }
    TV1->expandAll();
    fillSystemList();
    Text1->setText(county_.countyName);
    status(QStringLiteral("Done"));
}

QCoro::Task<> ImportBrowser::chooseSubcategory(QTreeWidgetItem* item) {
    if (!item || !item->data(0, Qt::UserRole).isValid() || busy_) co_return;
    setBusy(true, QStringLiteral("Wait retrieving data from database...."));
    const auto freqs = co_await db_->getSubcatFreqs(item->data(0, Qt::UserRole).toInt());
    setBusy(false);
    if (!freqs) co_return;
    freqs_ = *freqs;
    ListView3->clear();
    for (const ConvFreq& f : freqs_)
        checkedItem(ListView3, {f.out, f.descr, f.alpha, f.tone,
                                item->parent() ? item->parent()->text(0) : QString(), f.callsign,
                                item->text(0), f.mode, QString()});
    tabs->setCurrentWidget(ListView3);
    counter->setText(QStringLiteral("Channels: %1 / %1").arg(freqs_.size()));
    status(QStringLiteral("Done."));
}

QCoro::Task<> ImportBrowser::chooseSystem(int index) {
    const QVariant id = CboSystem->itemData(index);
    if (!id.isValid()) co_return;
    if (!TypeOpt[0]->isChecked()) {
        setBusy(true, QStringLiteral("Wait retrieving data from database...."));
        const auto agency = co_await db_->getAgencyInfo(id.toInt());
        setBusy(false);
        if (!agency) co_return;
        TV1->clear();
        for (const Category& c : agency->cats) {
            auto* cat = new QTreeWidgetItem(TV1, {c.cName});
            for (const Subcat& s : c.subcats) {
                auto* item = new QTreeWidgetItem(cat, {s.scName});
                item->setData(0, Qt::UserRole, s.scid);
            }
        }
        TV1->expandAll();
        Text1->setText(agency->agencyName);
        status(QStringLiteral("Done.."));
        co_return;
    }
    setBusy(true, QStringLiteral("Wait retrieving data from database....."));
    system_ = co_await db_->getSystem(id.toInt());
    setBusy(false);
    ListView1->clear();
    ListView2->clear();
    if (!system_) co_return;
    const Lookups& l = db_->lookups();
    const TrsDetails& d = system_->details;
    QString facts = l.typeName(d.sType) + QStringLiteral(" / ") + l.flavorName(d.sType, d.sFlavor) +
                    QStringLiteral(" / ") + l.voiceName(d.sType, d.sVoice);
    if (!d.sysid.empty())
        facts += QStringLiteral("   System ID: ") + d.sysid[0].sysid + QStringLiteral("  WACN: ") +
                 d.sysid[0].wacn;
    facts += QStringLiteral("   Updated: ") + d.lastUpdated;
    Label2->setText(facts);
    QStringList blocks;
    for (int i = 0; i < 8; ++i)
        blocks << QStringLiteral("b%1: %2").arg(i).arg(d.fleetmap[size_t(i)]);
    Label24->setText(blocks.join(QStringLiteral("  ")));
    int n = 0;
    for (const TrsSite& s : system_->sites)
        for (const SiteFreq& f : s.siteFreqs) {
            auto* item = checkedItem(
                ListView2, {QString::number(++n),
                            s.siteDescr + (s.rebanded ? QStringLiteral(" / Rebanded") : QString()),
                            f.freq, QString::number(f.lcn), f.use, QString::number(s.siteId),
                            QString::number(s.siteNumber)});
            item->setData(0, Qt::UserRole, s.siteId);
        }
    n = 0;
    for (size_t c = 0; c < system_->cats.size(); ++c)
        for (const Talkgroup& t : system_->talkgroups[c])
            checkedItem(ListView1, {QString::number(++n), QString::number(t.tgDec), t.tgDescr,
                                    t.tgAlpha, system_->cats[c].tgCname, t.tgSubfleet, QString(),
                                    t.tgMode, QString(), QString()});
    Text1->setText(d.sName);
    tabs->setCurrentWidget(ListView1);
    counter->setText(QStringLiteral("TalkGroups: %1 / %1").arg(n));
    status(QStringLiteral("Done...."));
}

ImportOptions ImportBrowser::options() const {
    ImportOptions o;
    o.bank = std::max(0, Combo7->currentIndex());
    o.Combo1 = std::max(0, Combo1->currentIndex());
    o.startChannel = Text9->text().toInt();
    o.bankName = option1[1]->isChecked()   ? BankNameChoice::AgencyCounty
                 : option1[2]->isChecked() ? BankNameChoice::Custom
                                           : BankNameChoice::Keep;
    o.bankNameText = option1[2]->isChecked() ? Text10->text() : Text1->text();
    o.upperCase = Check7->isChecked();
    o.shortTags = Check5->isChecked();
    o.keepShort = Check6->isChecked();
    o.removeSpaces = Check3->isChecked();
    o.edacsAfs = Check9->isChecked();
    o.ccPrimary = check8[0]->isChecked();
    o.ccAlternate = check8[1]->isChecked();
    o.pro96 = check8[2]->isChecked();
    o.ccAll = check8[3]->isChecked();
    return o;
}

bool ImportBrowser::importSelection() {
    ImportOptions o = options();
    const bool trunk = TypeOpt[0]->isChecked() && system_.has_value();
    bool done = false;
    if (!trunk) {
        std::vector<ConvLine> lines;
        for (int i = 0; i < ListView3->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = ListView3->topLevelItem(i);
            lines.push_back({it->text(0), it->text(1), it->text(2), it->text(3), it->text(7),
                             it->checkState(0) == Qt::Checked});
        }
        if (!checkConventional(lines, ui_)) return false;
        done = session_.record(QStringLiteral("RadioReference Import"),
                               [&] { maak_detemp(session_.document(), o, lines); });
        Text9->setText(QString::number(o.startChannel));
    } else {
        const Lookups& l = db_->lookups();
        const TrsDetails& d = system_->details;
        TrunkImport t = trunkImport(d, system_->sites, {}, l.typeName(d.sType),
                                    l.flavorName(d.sType, d.sFlavor));
        for (int i = 0; i < ListView2->topLevelItemCount() && i < int(t.sites.size()); ++i)
            t.sites[size_t(i)].ticked = ListView2->topLevelItem(i)->checkState(0) == Qt::Checked;
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = ListView1->topLevelItem(i);
            t.talkgroups.push_back({it->text(1), it->text(2), it->text(3), it->text(5),
                                    it->checkState(0) == Qt::Checked});
        }
        if (!checkTrunk(t, o, ui_)) return false;
        done = session_.record(QStringLiteral("RadioReference Import"), [&] {
            create_site96(session_.document(), o, t);
            create_data96(session_.document(), o, t, ui_);
        });
    }
    fillBankList();
    status(QStringLiteral("Done"));
    return done;
}

void ImportBrowser::list_CopyToClip() {
    QTreeWidget* list = qobject_cast<QTreeWidget*>(tabs->currentWidget());
    if (!list) return;
    QStringList lines;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QStringList cells;
        for (int c = 0; c < list->columnCount(); ++c)
            cells << list->topLevelItem(i)->text(c);
        lines << cells.join(QLatin1Char('\t'));
    }
    ui_.setClipboardText(lines.join(QStringLiteral("\r\n")));
}

void ImportBrowser::settingsDialog() {
    FrmDBaseLoc dialog(dbaseIndex_, endpoint_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    setEndpoint(dialog.dbaseIndex(), dialog.endpoint());
    client_->settings().auth.username = UNameTxt->text();
    client_->settings().auth.password = UPassTxt->text();
    start(Reload_DBase());
}

QCoro::Task<> ImportBrowser::Reload_DBase() {
    setBusy(true, QStringLiteral("Wait connecting."));
    co_await client_->InitSoap();
    setBusy(false);
}

void ImportBrowser::loadXml() {
    const QString path =
        ui_.chooseOpenFile(QStringLiteral("Load XML File"),
                           QStringLiteral("XML (*.xml);;WSDL (*.wsdl);;Text (*.txt)"));
    if (path.isEmpty()) return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return;
    const QByteArray data = f.readAll();
    QXmlStreamReader xml(data);
    while (!xml.atEnd())
        xml.readNext();
    if (xml.hasError()) {
        ui_.message(QStringLiteral("Error occured when parsing the XML file\nError Code: %1\nLine "
                                   "Number: %2\nLine Position: %3\nReason: %4")
                        .arg(int(xml.error()))
                        .arg(xml.lineNumber())
                        .arg(xml.columnNumber())
                        .arg(xml.errorString()),
                    QStringLiteral("XML Parse Error"));
        return;
    }
    ui_.message(QString::fromUtf8(data.left(4000)), QFileInfo(path).fileName());
}

void ImportBrowser::saveXml() {
    const QString path = ui_.chooseSaveFile(QStringLiteral("Save XML File"),
                                            QStringLiteral("XML (*.xml);;Text (*.txt)"));
    if (path.isEmpty()) return;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return;
    QByteArray text = client_->lastAnswer();
    f.write(text.replace("\r\n", "\n").replace("\n", "\r\n"));
}

void ImportBrowser::viewXml() {
    ui_.message(QString::fromUtf8(client_->lastAnswer().left(4000)), QStringLiteral("XML"));
}

} // namespace uvo::rr

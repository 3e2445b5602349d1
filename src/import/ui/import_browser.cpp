/*
 * Runs the import window: logging in, stepping through country, state, county and then system or
 * agency by way of a Database built on the window's own SoapClient, listing the channels or
 * talkgroups found, and writing the ticked lines into the document. Each step awaiting the
 * database brackets its request with setBusy, which disables the controls that start another one.
 * What was read is kept in country_, state_, county_, system_ and freqs_. importSelection reads
 * the lists back, filters them by tick and tag, and applies the import as one recorded session
 * step.
 */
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
#include <QLabel>
#include <QLineEdit>
#include <QPointF>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

namespace uvo::rr {

namespace {

// Failed log-ins retry by timer up to this count.
constexpr int MaxLoginAttempts = 10;

QTreeWidgetItem* checkedItem(QTreeWidget* list, const QStringList& cells) {
    // Every listed line starts ticked, and the user unticks what is not wanted.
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
    // The service is the default before restoreSettings runs.
    dbaseIndex_ = 0;
    endpoint_ = QString::fromLatin1(ServiceEndpoint);
    restoreSettings();
    connect(client_.get(), &SoapClient::waiting, this, [this](const QString& what) {
        // Progress texts show only while the window is busy, so a late signal cannot overwrite a
        // final status.
        if (busy_) status(QStringLiteral("Waiting for ") + what + QStringLiteral("…"));
    });
}

ImportBrowser::~ImportBrowser() {
    // Cancels any request still running before client_ and db_ are destroyed.
    client_->cancel();
}

void ImportBrowser::closeEvent(QCloseEvent* event) {
    // Stopping the retry timer first prevents a pending retry from starting a new log-in while the
    // window closes.
    retryTimer->stop();
    client_->cancel();
    saveSettings();
    QDialog::closeEvent(event);
}

void ImportBrowser::setBusy(bool on, const QString& what) {
    busy_ = on;
    // These are the controls that start a request, and the cancel button is enabled opposite to
    // them. An empty `what` leaves the status line unchanged.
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
    // A new endpoint drops the login, the description and the account, keeping only the old app
    // key, and clears the lists. The next log-in therefore fetches the description from the new
    // address.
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
    // The list is rebuilt with the current bank names and the choice is kept; an empty combo's -1
    // becomes 0.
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
    // The order is: check both fields, copy the endpoint and account into the client, fetch the
    // description unless one is loaded, read user data (service only), then load the lookups. Only
    // after the lookups load is the password stored or deleted and the current country read.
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
    // The description is fetched once per endpoint, because setEndpoint calls forget().
    bool ok = client_->initialised() || co_await client_->InitSoap();
    if (!ok) {
        client_->SoapLog(QStringLiteral("INIT not ok, check firewall settings"));
        status(QStringLiteral("INIT not ok, check firewall settings."));
        setBusy(false);
        co_return false;
    }
    client_->SoapLog(QStringLiteral("INIT DBaseIndex:") + QString::number(dbaseIndex_));
    // Only the service has a user record; a local endpoint shows an unknown expiry.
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
        // The timer tries again; after ten attempts it gives up instead of
        // calling the service without end with an account it keeps refusing.
        if (attempts_ >= MaxLoginAttempts) {
            status(QStringLiteral(
                "Error, no response from webservice, check firewall/username/password"));
        } else {
            status(QStringLiteral("No Response From Web Service."));
            retryTimer->start();
        }
        co_return false;
    }
    attempts_ = 0;
    if (rememberPassword->isChecked())
        co_await writePassword(s.auth.username, s.auth.password);
    else
        co_await deletePassword(s.auth.username);
    co_await chooseCountry(cmb_country->currentIndex());
    co_return true;
}

void ImportBrowser::retryLogIn() {
    retryTimer->stop();
    // Capped at 100 so the count cannot grow without bound.
    attempts_ = std::min(attempts_ + 1, 100);
    start(logIn());
}

QCoro::Task<> ImportBrowser::chooseCountry(int index) {
    // Does nothing before a login or when the combo has no current entry (-1).
    if (!loggedIn_ || index < 0) co_return;
    client_->SoapLog(QStringLiteral("COUNTRY: ") + QString::number(index));
    setBusy(true, QStringLiteral("Reading States for Country ") + cmb_country->itemText(index));
    const auto info = co_await db_->getCountryInfo(cmb_country->itemData(index).toInt());
    setBusy(false);
    // The lists are cleared only after the request returns. An empty state list leaves everything
    // cleared.
    ResetControls();
    if (!info || info->stateList.empty()) {
        client_->SoapLog(QStringLiteral("COUNTRY1"));
        co_return;
    }
    country_ = *info;
    // The prompt carries no data, which is what chooseState checks for.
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
    // The county is cleared so fillSystemList lists the state's systems.
    county_ = {};
    CboCounty->clear();
    CboCounty->addItem(QStringLiteral(">>>  Select  <<<"));
    for (const CountyRef& c : state_.countyList)
        CboCounty->addItem(c.countyName, c.ctid);
    fillSystemList();
    TV1->clear();
    if (TypeOpt[1]->isChecked()) showCategories(state_.cats);
    status(QStringLiteral("Please select County or Agency"));
}

void ImportBrowser::fillSystemList() {
    CboSystem->clear();
    CboSystem->addItem(QStringLiteral("   >>> Select <<<"));
    const bool trunks = TypeOpt[0]->isChecked();
    systemLabel->setText(trunks ? QStringLiteral("Trunk Systems:") : QStringLiteral("Agency:"));
    // A ctid of 0 means no county is chosen, so the state's lists are used.
    const bool county = county_.ctid != 0;
    if (trunks) {
        for (const TrsRef& t : county ? county_.trsList : state_.trsList)
            CboSystem->addItem(t.sName + QStringLiteral(" / ") + t.sCity, t.sid);
    } else {
        // With TypeOpt[3] the country's agencies take precedence over the county's or the state's.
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
    showCategories(county_.cats);
    fillSystemList();
    Text1->setText(county_.countyName);
    status(QStringLiteral("Done"));
}

void ImportBrowser::showCategories(const std::vector<Category>& cats) {
    TV1->clear();
    for (const Category& c : cats) {
        auto* cat = new QTreeWidgetItem(TV1, {c.cName});
        for (const Subcat& s : c.subcats) {
            auto* item = new QTreeWidgetItem(cat, {s.scName});
            item->setData(0, Qt::UserRole, s.scid);
            // The centre is stored beside the subcategory id for chooseSubcategory's GPS column.
            item->setData(0, Qt::UserRole + 1, QPointF(s.lat, s.lon));
        }
    }
    TV1->expandAll();
}

QCoro::Task<> ImportBrowser::chooseSubcategory(QTreeWidgetItem* item) {
    // Category rows carry no id and are ignored. busy_ also blocks a second click while a request
    // runs.
    if (!item || !item->data(0, Qt::UserRole).isValid() || busy_) co_return;
    setBusy(true, QStringLiteral("Wait retrieving data from database...."));
    const auto freqs = co_await db_->getSubcatFreqs(item->data(0, Qt::UserRole).toInt());
    setBusy(false);
    if (!freqs) co_return;
    freqs_ = *freqs;
    ListView3->clear();
    // The PRO-96 keeps no position: "Import GPS data" only shows the
    // subcategory's centre in the list.
    const QPointF where = item->data(0, Qt::UserRole + 1).toPointF();
    const QString gps =
        check8[5]->isChecked()
            ? QStringLiteral("%1, %2").arg(where.x(), 0, 'f', 4).arg(where.y(), 0, 'f', 4)
            : QString();
    for (const ConvFreq& f : freqs_) {
        auto* line = checkedItem(ListView3, {f.out, f.descr, f.alpha, f.tone,
                                             item->parent() ? item->parent()->text(0) : QString(),
                                             f.callsign, item->text(0), f.mode, gps});
        // This flag records whether the database gave the line any tag; wanted() reads it.
        line->setData(0, Qt::UserRole + 1, !f.tags.empty());
    }
    tabs->setCurrentWidget(ListView3);
    counter->setText(QStringLiteral("Channels: %1 / %1").arg(freqs_.size()));
    status(QStringLiteral("Done."));
}

QCoro::Task<> ImportBrowser::chooseSystem(int index) {
    const QVariant id = CboSystem->itemData(index);
    if (!id.isValid()) co_return;
    // An agency fills the category tree, while a trunk system fills the sites and talkgroups.
    if (!TypeOpt[0]->isChecked()) {
        setBusy(true, QStringLiteral("Wait retrieving data from database...."));
        const auto agency = co_await db_->getAgencyInfo(id.toInt());
        setBusy(false);
        if (!agency) co_return;
        showCategories(agency->cats);
        Text1->setText(agency->agencyName);
        status(QStringLiteral("Done.."));
        co_return;
    }
    setBusy(true, QStringLiteral("Wait retrieving data from database....."));
    // system_ stays empty on failure, and importSelection then treats the import as conventional.
    system_ = co_await db_->getSystem(id.toInt());
    setBusy(false);
    ListView1->clear();
    ListView2->clear();
    if (!system_) co_return;
    const Lookups& l = db_->lookups();
    const TrsDetails& d = system_->details;
    QString facts = l.typeName(d.sType) + QStringLiteral(" / ") + l.flavorName(d.sType, d.sFlavor) +
                    QStringLiteral(" / ") + l.voiceName(d.sType, d.sVoice);
    // Only the first system id is shown.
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
    // talkgroups is indexed by category, in parallel with cats.
    for (size_t c = 0; c < system_->cats.size(); ++c)
        for (const Talkgroup& t : system_->talkgroups[c]) {
            auto* line =
                checkedItem(ListView1, {QString::number(++n), QString::number(t.tgDec), t.tgDescr,
                                        t.tgAlpha, system_->cats[c].tgCname, t.tgSubfleet,
                                        tagNames(t.tags), t.tgMode, QString(), QString()});
            line->setData(0, Qt::UserRole + 1, !t.tags.empty());
        }
    Text1->setText(d.sName);
    tabs->setCurrentWidget(ListView1);
    counter->setText(QStringLiteral("TalkGroups: %1 / %1").arg(n));
    status(QStringLiteral("Done...."));
}

QString ImportBrowser::tagNames(const std::vector<int>& ids) const {
    QStringList names;
    // Ids without a tag definition are skipped, and names follow the order of ids.
    for (int id : ids)
        for (const TagDef& t : db_->lookups().tags)
            if (t.tagId == id) names << t.tagDescr;
    return names.join(QStringLiteral(", "));
}

bool ImportBrowser::wanted(const QTreeWidgetItem* item, const QComboBox* untagged) const {
    // With Check2 on, an untagged line and the untagged choice at 1 give false, while a ticked
    // tagged line gives true.
    if (item->checkState(0) != Qt::Checked) return false;
    // With "Use Tag Filters" a line the database gives no tag follows the
    // "Untagged Data:" choice (0 import, 1 skip).
    return !Check2->isChecked() || item->data(0, Qt::UserRole + 1).toBool() ||
           untagged->currentIndex() == 0;
}

ImportOptions ImportBrowser::options() const {
    ImportOptions o;
    // -1 is treated as the first bank.
    o.bank = std::max(0, Combo7->currentIndex());
    o.Combo1 = std::max(0, Combo1->currentIndex());
    o.startChannel = Text9->text().toInt();
    o.bankName = option1[1]->isChecked()   ? BankNameChoice::AgencyCounty
                 : option1[2]->isChecked() ? BankNameChoice::Custom
                                           : BankNameChoice::Keep;
    // The custom name comes from Text10; otherwise the name the last choose step put in Text1 is
    // used.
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
    // The import is trunked only with TypeOpt[0] and a system loaded; otherwise the conventional
    // list is used.
    const bool trunk = TypeOpt[0]->isChecked() && system_.has_value();
    bool done = false;
    if (!trunk) {
        std::vector<ConvLine> lines;
        for (int i = 0; i < ListView3->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = ListView3->topLevelItem(i);
            // The columns follow chooseSubcategory's order: 0 frequency, 1 description, 2 alpha
            // tag, 3 tone, 7 mode.
            lines.push_back({it->text(0), it->text(1), it->text(2), it->text(3), it->text(7),
                             wanted(it, untagConv)});
        }
        if (!checkConventional(lines, ui_)) return false;
        // The whole change is recorded as one named step, and done takes its result.
        done = session_.record(QStringLiteral("RadioReference Import"),
                               [&] { maak_detemp(session_.document(), o, lines); });
        Text9->setText(QString::number(o.startChannel));
    } else {
        const Lookups& l = db_->lookups();
        const TrsDetails& d = system_->details;
        TrunkImport t = trunkImport(d, system_->sites, {}, l.typeName(d.sType),
                                    l.flavorName(d.sType, d.sFlavor));
        // Site ticks are copied row by row, up to the shorter of the two lists.
        for (int i = 0; i < ListView2->topLevelItemCount() && i < int(t.sites.size()); ++i)
            t.sites[size_t(i)].ticked = ListView2->topLevelItem(i)->checkState(0) == Qt::Checked;
        for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* it = ListView1->topLevelItem(i);
            t.talkgroups.push_back(
                {it->text(1), it->text(2), it->text(3), it->text(5), wanted(it, untagTrunk)});
        }
        if (!checkTrunk(t, o, ui_)) return false;
        done = session_.record(QStringLiteral("RadioReference Import"), [&] {
            create_site96(session_.document(), o, t);
            create_data96(session_.document(), o, t, ui_);
        });
    }
    // Rebuilt because the import may have renamed the target bank.
    fillBankList();
    status(QStringLiteral("Done"));
    return done;
}

} // namespace uvo::rr

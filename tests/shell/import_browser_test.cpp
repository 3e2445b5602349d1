// The import browser against the local endpoint: log in, walk the database,
// import conventional frequencies and a trunk system as undo steps; and a
// look at the window at each level.
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "import/local_endpoint.h"
#include "import/ui/frm_dbase_loc.h"
#include "import/ui/import_browser.h"
#include "session/session.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::rr;

namespace {

// The fixture holds a local endpoint, a session that owns the document, and settings in a
// temporary folder. Members are built in declaration order, so the session gets its ui and the
// settings get their folder first; the browser is made in SetUp once the endpoint listens.
struct Browser : ::testing::Test {
    QTemporaryDir dir;
    LocalEndpoint endpoint;
    ScriptedInteraction ui;
    Session session{ui};
    SettingsStore settings{dir.filePath("uvo96.ini")};
    std::unique_ptr<ImportBrowser> browser;

    void SetUp() override {
        // Port 0 asks for any free port, and a return of 0 means listening failed.
        ASSERT_NE(endpoint.listen(0), 0);
        browser = std::make_unique<ImportBrowser>(session, ui, settings);
        // The run keeps its data folder and SOAP log inside the temporary folder.
        browser->client().settings().dataFolder = dir.filePath("data");
        browser->client().settings().logFile = dir.filePath("soaplog.txt");
        // Points the client at this fixture's endpoint.
        browser->setEndpoint(1, endpoint.baseUrl());
        browser->UNameTxt->setText(fixtureData().username);
        browser->UPassTxt->setText(fixtureData().password);
    }
    // Saves a picture of the browser at a fixed size under /tmp on every call, whatever the shots
    // variable holds.
    void shot(const char* name) {
        browser->resize(1100, 720);
        browser->grab().save(QStringLiteral("/tmp/rr_browser_%1.png").arg(QLatin1String(name)));
    }
};

} // namespace

TEST_F(Browser, LogInWalkAndImportAsUndoSteps) {
    // logIn is a coroutine; waitFor runs the event loop until it finishes and then yields its
    // result.
    ASSERT_TRUE(QCoro::waitFor(browser->logIn()));
    EXPECT_EQ(browser->expiration->text(), QStringLiteral("Expiration Date: UnKnown"));
    EXPECT_EQ(browser->lbl_status->text(), QStringLiteral("Please select State."));
    // Item 0 is a placeholder with no data, so three states follow it.
    ASSERT_EQ(browser->CboState->count(), 4);
    EXPECT_EQ(browser->CboState->itemText(0), QStringLiteral(">>>  Select State <<<"));
    EXPECT_FALSE(browser->CboState->itemData(0).isValid());
    shot("1_login");

    QCoro::waitFor(browser->chooseState(2));
    EXPECT_EQ(browser->lbl_status->text(), QStringLiteral("Please select County or Agency"));
    EXPECT_EQ(browser->CboSystem->count(), 6);
    QCoro::waitFor(browser->chooseCounty(1));
    ASSERT_EQ(browser->TV1->topLevelItemCount(), 2);
    shot("2_county");
    // The first subcategory under the county's first category.
    QTreeWidgetItem* sheriff = browser->TV1->topLevelItem(0)->child(0);
    QCoro::waitFor(browser->chooseSubcategory(sheriff));
    ASSERT_EQ(browser->ListView3->topLevelItemCount(), 5);
    shot("3_frequencies");
    browser->TypeOpt[1]->setChecked(true);
    browser->setTargetBank(4);
    // Unticking the second frequency leaves it out, so the first lands in row 1 and the third
    // moves up to row 2.
    browser->ListView3->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    ASSERT_TRUE(browser->importSelection());
    const Grid* bank = session.document().convgrid(4);
    EXPECT_EQ(bank->text(1, 1), QStringLiteral("155.7300"));
    EXPECT_EQ(bank->text(2, 1), QStringLiteral("154.8000")); // the unticked line is left out
    // The import is one undo step, so a single undo empties the bank again.
    ASSERT_TRUE(session.undo());
    EXPECT_TRUE(bank->text(1, 1).isEmpty());

    // TypeOpt[0] returns to trunk systems, so chooseSystem loads talkgroups into ListView1 and
    // sites into ListView2.
    browser->TypeOpt[0]->setChecked(true);
    const int motorola = browser->CboSystem->findData(fixture::Motorola);
    QCoro::waitFor(browser->chooseSystem(motorola));
    EXPECT_EQ(browser->ListView1->topLevelItemCount(), 170);
    EXPECT_EQ(browser->ListView2->topLevelItemCount(), 7);
    EXPECT_TRUE(browser->Label2->text().startsWith(QStringLiteral("Motorola / Type I")));
    shot("4_system");
    browser->setTargetBank(2);
    browser->check8[0]->setChecked(true);
    // The import succeeds while warning that the talkgroup limit was reached; it sets the bank's
    // system type to 1 and fills column 3 of the first row.
    ASSERT_TRUE(browser->importSelection());
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("TG Limit reached"));
    EXPECT_EQ(session.document().system(2).cmb_type, 1);
    EXPECT_EQ(session.document().convgrid(2)->text(1, 3), QStringLiteral("MOT"));

    // LTR is refused on this model and writes nothing.
    const int ltr = browser->CboSystem->findData(fixture::Ltr);
    QCoro::waitFor(browser->chooseSystem(ltr));
    browser->setTargetBank(6);
    EXPECT_FALSE(browser->importSelection());
    EXPECT_EQ(ui.lastMessage(),
              QStringLiteral("trunk system type not supported by this scanner model"));
    EXPECT_TRUE(session.document().convgrid(6)->text(1, 1).isEmpty());

    browser->close();
    QFile ini(settings.fileName());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    // Closing saves settings, but the password must not appear anywhere in the file.
    EXPECT_FALSE(ini.readAll().contains(fixtureData().password.toUtf8()));
}

TEST_F(Browser, LogInRefusals) {
    // The refusals are checked in order: an empty username, an empty password, a password the
    // endpoint turns away, and then an endpoint at port 1 where the first step fails.
    browser->UNameTxt->clear();
    EXPECT_FALSE(QCoro::waitFor(browser->logIn()));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Please enter your radioreference.com username."));
    browser->UNameTxt->setText(QStringLiteral("someone"));
    browser->UPassTxt->clear();
    EXPECT_FALSE(QCoro::waitFor(browser->logIn()));
    EXPECT_EQ(ui.lastMessage(), QStringLiteral("Please enter your radiorefence.com password."));
    browser->UPassTxt->setText(QStringLiteral("bad"));
    EXPECT_FALSE(QCoro::waitFor(browser->logIn()));
    EXPECT_EQ(browser->lbl_status->text(), QStringLiteral("No Response From Web Service."));
    browser->setEndpoint(1, QStringLiteral("http://127.0.0.1:1/soap2/"));
    browser->UNameTxt->setText(QStringLiteral("someone"));
    EXPECT_FALSE(QCoro::waitFor(browser->logIn()));
    EXPECT_EQ(browser->lbl_status->text(), QStringLiteral("INIT not ok, check firewall settings."));
}

TEST_F(Browser, RetryTimerGivesUpAfterTenAttempts) {
    browser->UPassTxt->setText(QStringLiteral("bad"));
    // A zero interval lets the retries run back to back instead of spaced out.
    browser->retryTimer->setInterval(0);
    EXPECT_FALSE(QCoro::waitFor(browser->logIn()));
    EXPECT_EQ(browser->lbl_status->text(), QStringLiteral("No Response From Web Service."));
    // The first failed log-in leaves the retry timer running for further attempts.
    EXPECT_TRUE(browser->retryTimer->isActive());
    const QString error =
        QStringLiteral("Error, no response from webservice, check firewall/username/password");
    // Waits up to 15 seconds for the message shown once the retries are used up.
    EXPECT_TRUE(QTest::qWaitFor([&] { return browser->lbl_status->text() == error; }, 15000));
    EXPECT_EQ(browser->loginAttempts(), 10);
    EXPECT_FALSE(browser->retryTimer->isActive()); // no endless calls with a refused account
    // "Connect" starts counting again, and a log-in that works ends the retries.
    browser->UPassTxt->setText(fixtureData().password);
    // The button press resets the attempt count; with the right password the walk reaches the
    // state list, and the count reads 0 afterwards.
    browser->LogInBtn->click();
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return browser->lbl_status->text() == "Please select State."; }));
    EXPECT_EQ(browser->loginAttempts(), 0);
}

TEST_F(Browser, ZipCodeChoosesStateAndCounty) {
    // The zip field keeps only digits, so the typed letter and dash are dropped.
    QTest::keyClicks(browser->ZipCodeTxt, QStringLiteral("97a4-01"));
    EXPECT_EQ(browser->ZipCodeTxt->text(), QStringLiteral("97401"));
    // Without a log-in the lookup fills nothing, and the state list stays empty.
    QCoro::waitFor(browser->lookUpZipcode()); // not logged in: nothing happens
    EXPECT_EQ(browser->CboState->count(), 0);
    ASSERT_TRUE(QCoro::waitFor(browser->logIn()));
    QCoro::waitFor(browser->lookUpZipcode());
    EXPECT_TRUE(browser->zipInfo->text().startsWith(QStringLiteral("Eugene")));
    EXPECT_TRUE(browser->zipInfo->text().contains(QStringLiteral("44.0521")));
    // A found zip sets country 1, then the state and county combos, and loads the county's
    // categories into the tree.
    EXPECT_EQ(browser->cmb_country->currentData().toInt(), 1);
    EXPECT_EQ(browser->CboState->currentData().toInt(), fixture::Oregon);
    EXPECT_EQ(browser->CboCounty->currentData().toInt(), fixture::Lane);
    EXPECT_EQ(browser->TV1->topLevelItemCount(), 2); // Lane's categories
    browser->ZipCodeTxt->setText(QStringLiteral("12345"));
    QCoro::waitFor(browser->lookUpZipcode());
    EXPECT_EQ(browser->CboCounty->currentData().toInt(), fixture::Lane); // unknown: no change
}

TEST_F(Browser, ViewOpensThePageOfWhatIsChosen) {
    QList<QUrl> opened;
    // Replacing openUrl records each address instead of opening a browser.
    browser->openUrl = [&](const QUrl& url) { opened << url; };
    browser->Command7->click(); // nothing chosen: nothing opened
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(QCoro::waitFor(browser->logIn()));
    QCoro::waitFor(browser->chooseState(2));
    QCoro::waitFor(browser->chooseCounty(1));
    // With a county chosen but no system selected, View opens the county page.
    browser->Command7->click();
    browser->CboSystem->setCurrentIndex(browser->CboSystem->findData(fixture::Motorola));
    browser->Command7->click();
    // TypeOpt[2] switches the list to agencies, and choosing item 1 makes View open an agency
    // page.
    browser->TypeOpt[2]->setChecked(true);
    browser->CboSystem->setCurrentIndex(1);
    browser->Command7->click();
    ASSERT_EQ(opened.size(), 3);
    EXPECT_EQ(
        opened[0].toString(),
        QStringLiteral("https://www.radioreference.com/db/browse/ctid/%1").arg(fixture::Lane));
    EXPECT_EQ(opened[1].toString(), QStringLiteral("https://www.radioreference.com/db/sid/1001"));
    EXPECT_EQ(opened[2].toString(), QStringLiteral("https://www.radioreference.com/db/aid/11"));
}

TEST_F(Browser, StatewideFrequenciesTagFilterAndGps) {
    ASSERT_TRUE(QCoro::waitFor(browser->logIn()));
    browser->TypeOpt[1]->setChecked(true);
    QCoro::waitFor(browser->chooseState(2));
    // In the conventional view the system list is labelled as agencies, and a state's own
    // frequencies sit under a single Statewide category.
    EXPECT_EQ(browser->systemLabel->text(), QStringLiteral("Agency:"));
    ASSERT_EQ(browser->TV1->topLevelItemCount(), 1);
    EXPECT_EQ(browser->TV1->topLevelItem(0)->text(0), QStringLiteral("Statewide"));
    // Ticking check8[5] before loading the subcategory adds the position column, which is read as
    // column 8 below.
    browser->check8[5]->setChecked(true);
    QCoro::waitFor(browser->chooseSubcategory(browser->TV1->topLevelItem(0)->child(0)));
    ASSERT_EQ(browser->ListView3->topLevelItemCount(), 2);
    EXPECT_EQ(browser->ListView3->topLevelItem(0)->text(8), QStringLiteral("44.9000, -123.0000"));

    // The second line has no tag: the tag filter skips it when told to.
    struct Case {
        bool filter;
        int untagged;
        bool written;
    };
    // Each case sets the tag filter and the untagged choice. With the filter off, the untagged
    // line is written whatever the choice; with it on, choice 0 writes the line and choice 1 skips
    // it. Undo after each case empties bank 3 for the next one.
    for (const Case c : {Case{false, 1, true}, Case{true, 0, true}, Case{true, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.filter << c.untagged);
        browser->Check2->setChecked(c.filter);
        browser->untagConv->setCurrentIndex(c.untagged);
        browser->setTargetBank(3);
        ASSERT_TRUE(browser->importSelection());
        const Grid* bank = session.document().convgrid(3);
        EXPECT_EQ(bank->text(1, 1), QStringLiteral("155.3400"));
        EXPECT_EQ(bank->text(2, 1), c.written ? QStringLiteral("155.7525") : QString());
        ASSERT_TRUE(session.undo());
    }
}

TEST_F(Browser, TalkgroupTagsAndXmlView) {
    ASSERT_TRUE(QCoro::waitFor(browser->logIn()));
    QCoro::waitFor(browser->chooseState(2));
    QCoro::waitFor(browser->chooseSystem(browser->CboSystem->findData(fixture::Motorola)));
    EXPECT_FALSE(browser->ListView1->topLevelItem(0)->text(6).isEmpty()); // "tag:"
    // The action toggles the raw response pane: the first trigger shows it and the second hides
    // it.
    browser->viewXmlAction->trigger();
    EXPECT_FALSE(browser->xmlView->isHidden());
    EXPECT_TRUE(
        browser->xmlView->toPlainText().contains(QStringLiteral("getTrsTalkgroupsResponse")));
    EXPECT_GT(browser->xmlView->blockCount(), 100); // indented, not one long line
    browser->viewXmlAction->trigger();
    EXPECT_TRUE(browser->xmlView->isHidden());
}

TEST_F(Browser, WindowPlaceAndChoicesComeBack) {
    browser->move(60, 70);
    browser->resize(900, 640);
    // A non-default choice checks that closing stores it; untagConv is left at 0 and must come
    // back as 0.
    browser->untagTrunk->setCurrentIndex(1);
    browser->close();
    // A new browser on the same settings reads back the position, the size and both choices.
    ImportBrowser again(session, ui, settings);
    EXPECT_EQ(again.pos(), QPoint(60, 70));
    EXPECT_EQ(again.size(), QSize(900, 640));
    EXPECT_EQ(again.untagTrunk->currentIndex(), 1);
    EXPECT_EQ(again.untagConv->currentIndex(), 0);
}

TEST(EndpointDialog, OptionsAndKeys) {
    // The dialog starts on the first option with the given address, so the local text field is
    // disabled.
    FrmDBaseLoc dialog(0, QStringLiteral("https://api.radioreference.com/soap2/"));
    auto* text = dialog.findChild<QLineEdit*>(QStringLiteral("LocalTxt"));
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->isEnabled());
    auto radios = dialog.findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    // The second option enables the field and fills in the default local address.
    radios[1]->setChecked(true);
    EXPECT_TRUE(text->isEnabled());
    EXPECT_EQ(text->text(), QStringLiteral("http://127.0.0.1:9000/soap2/"));
    text->clear();
    // The field drops ':' and '/' as they are typed and keeps letters and dots.
    QTest::keyClicks(text, QStringLiteral("a:b/c.d"));
    EXPECT_EQ(text->text(), QStringLiteral("abc.d"));
    dialog.grab().save(QStringLiteral("/tmp/rr_endpoint_dialog.png"));
}

// The browser at each level, for review; only with UVO96_SHOTS_DIR set
// (scripts/screenshots.sh).
TEST(Screenshots, ImportBrowserLevels) {
    const QString out = qEnvironmentVariable("UVO96_SHOTS_DIR");
    if (out.isEmpty()) GTEST_SKIP() << "UVO96_SHOTS_DIR not set";
    QTemporaryDir dir;
    // Repeats the fixture's setup inside this test, then shows the window at 1180 x 760.
    LocalEndpoint endpoint;
    ASSERT_NE(endpoint.listen(0), 0);
    ScriptedInteraction ui;
    Session session{ui};
    SettingsStore settings{dir.filePath("uvo96.ini")};
    ImportBrowser browser(session, ui, settings);
    browser.client().settings().dataFolder = dir.filePath("data");
    browser.client().settings().logFile = dir.filePath("soaplog.txt");
    browser.setEndpoint(1, endpoint.baseUrl());
    browser.UNameTxt->setText(fixtureData().username);
    browser.UPassTxt->setText(fixtureData().password);
    browser.resize(1180, 760);
    browser.show();
    // Waits 50 ms for painting and then saves; an ASSERT here returns only from the lambda, so a
    // failed save does not stop the later pictures.
    const auto save = [&](const char* name) {
        QTest::qWait(50);
        ASSERT_TRUE(browser.grab().save(QDir(out).filePath(QLatin1String(name))));
    };
    save("import-1-start.png");
    ASSERT_TRUE(QCoro::waitFor(browser.logIn()));
    save("import-2-states.png");
    // chooseState loads the next level, but the picture also needs the combo itself to show the
    // choice.
    browser.CboState->setCurrentIndex(2); // as a click on the list leaves it
    QCoro::waitFor(browser.chooseState(2));
    save("import-3-state.png");
    browser.CboCounty->setCurrentIndex(1);
    QCoro::waitFor(browser.chooseCounty(1));
    QCoro::waitFor(browser.chooseSubcategory(browser.TV1->topLevelItem(0)->child(0)));
    save("import-4-county-frequencies.png");
    browser.CboSystem->setCurrentIndex(browser.CboSystem->findData(fixture::Motorola));
    // chooseSystem gets the index the combo now shows.
    QCoro::waitFor(browser.chooseSystem(browser.CboSystem->currentIndex()));
    save("import-5-system-talkgroups.png");
    // Switching tabs shows the sites list loaded with the system.
    browser.tabs->setCurrentWidget(browser.ListView2);
    save("import-6-system-sites.png");
    // The conventional view is chosen before the zip lookup for the zip picture.
    browser.TypeOpt[1]->setChecked(true);
    browser.ZipCodeTxt->setText(QStringLiteral("97401"));
    QCoro::waitFor(browser.lookUpZipcode());
    save("import-7-zip-code.png");
    browser.viewXmlAction->trigger();
    save("import-8-xml-view.png");
}

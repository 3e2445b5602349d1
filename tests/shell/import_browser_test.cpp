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

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace uvo;
using namespace uvo::rr;

namespace {

struct Browser : ::testing::Test {
    QTemporaryDir dir;
    LocalEndpoint endpoint;
    ScriptedInteraction ui;
    Session session{ui};
    SettingsStore settings{dir.filePath("uvo96.ini")};
    std::unique_ptr<ImportBrowser> browser;

    void SetUp() override {
        ASSERT_NE(endpoint.listen(0), 0);
        browser = std::make_unique<ImportBrowser>(session, ui, settings);
        browser->client().settings().dataFolder = dir.filePath("data");
        browser->client().settings().logFile = dir.filePath("soaplog.txt");
        browser->setEndpoint(1, endpoint.baseUrl());
        browser->UNameTxt->setText(fixtureData().username);
        browser->UPassTxt->setText(fixtureData().password);
    }
    void shot(const char* name) {
        browser->resize(1100, 720);
        browser->grab().save(QStringLiteral("/tmp/rr_browser_%1.png").arg(QLatin1String(name)));
    }
};

} // namespace

TEST_F(Browser, LogInWalkAndImportAsUndoSteps) {
    ASSERT_TRUE(QCoro::waitFor(browser->logIn()));
    EXPECT_EQ(browser->expiration->text(), QStringLiteral("Expiration Date: UnKnown"));
    EXPECT_EQ(browser->lbl_status->text(), QStringLiteral("Please select State."));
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
    QTreeWidgetItem* sheriff = browser->TV1->topLevelItem(0)->child(0);
    QCoro::waitFor(browser->chooseSubcategory(sheriff));
    ASSERT_EQ(browser->ListView3->topLevelItemCount(), 5);
    shot("3_frequencies");
    browser->TypeOpt[1]->setChecked(true);
    browser->setTargetBank(4);
    browser->ListView3->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    ASSERT_TRUE(browser->importSelection());
    const Grid* bank = session.document().convgrid(4);
    EXPECT_EQ(bank->text(1, 1), QStringLiteral("155.7300"));
    EXPECT_EQ(bank->text(2, 1), QStringLiteral("154.8000")); // the unticked line is left out
    ASSERT_TRUE(session.undo());
    EXPECT_TRUE(bank->text(1, 1).isEmpty());

    browser->TypeOpt[0]->setChecked(true);
    const int motorola = browser->CboSystem->findData(fixture::Motorola);
    QCoro::waitFor(browser->chooseSystem(motorola));
    EXPECT_EQ(browser->ListView1->topLevelItemCount(), 170);
    EXPECT_EQ(browser->ListView2->topLevelItemCount(), 7);
    EXPECT_TRUE(browser->Label2->text().startsWith(QStringLiteral("Motorola / Type I")));
    shot("4_system");
    browser->setTargetBank(2);
    browser->check8[0]->setChecked(true);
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
    EXPECT_FALSE(ini.readAll().contains(fixtureData().password.toUtf8()));
}

TEST_F(Browser, LogInRefusals) {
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

TEST(EndpointDialog, OptionsAndKeys) {
    FrmDBaseLoc dialog(0, QStringLiteral("https://api.radioreference.com/soap2/"));
    auto* text = dialog.findChild<QLineEdit*>(QStringLiteral("LocalTxt"));
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->isEnabled());
    auto radios = dialog.findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 2);
    radios[1]->setChecked(true);
    EXPECT_TRUE(text->isEnabled());
    EXPECT_EQ(text->text(), QStringLiteral("http://127.0.0.1:9000/soap2/"));
    text->clear();
    QTest::keyClicks(text, QStringLiteral("a:b/c.d"));
    EXPECT_EQ(text->text(), QStringLiteral("abc.d"));
    dialog.grab().save(QStringLiteral("/tmp/rr_endpoint_dialog.png"));
}

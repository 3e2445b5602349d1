#pragma once
// The import browser: log in to RadioReference, walk country, state, county,
// agency or trunk system, tick frequencies, sites and talkgroups, choose the
// bank and tag options and import. Every call runs as a coroutine: the window
// stays responsive, the status line says what it waits for, and Cancel ends
// the call in flight.

#include "import/conversion.h"
#include "import/database.h"

#include <QCoroTask>
#include <QDialog>
#include <QUrl>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QAction;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace uvo {
class Interaction;
class Session;
class SettingsStore;
} // namespace uvo

namespace uvo::rr {

class ImportBrowser : public QDialog {
    Q_OBJECT
  public:
    ImportBrowser(Session& session, Interaction& ui, SettingsStore& settings,
                  QWidget* parent = nullptr);
    ~ImportBrowser() override;

    [[nodiscard]] SoapClient& client() { return *client_; }
    [[nodiscard]] bool busy() const { return busy_; }
    void setTargetBank(int bank);
    // What the endpoint dialog sets (0 the service, 1 a local endpoint at `endpoint`).
    void setEndpoint(int dbaseIndex, const QString& endpoint);

    // The steps, public so that tests can drive them and wait.
    QCoro::Task<bool> logIn();
    QCoro::Task<> chooseCountry(int index);
    QCoro::Task<> chooseState(int index);
    QCoro::Task<> chooseCounty(int index);
    QCoro::Task<> chooseSystem(int index);
    QCoro::Task<> chooseSubcategory(QTreeWidgetItem* item);
    // Enter in the zip-code box: the city, then its state and county chosen.
    QCoro::Task<> lookUpZipcode();
    // The database's web page of the chosen system, agency or county ("View").
    [[nodiscard]] QUrl viewUrl() const;
    // Failed log-ins retried by the timer since the last "Connect".
    [[nodiscard]] int loginAttempts() const { return attempts_; }
    // "Import": the conversion as one undo step.
    bool importSelection();

    // Controls, by the names the window gives them.
    QLineEdit* UNameTxt = nullptr;
    QLineEdit* UPassTxt = nullptr;
    QCheckBox* rememberPassword = nullptr;
    QPushButton* LogInBtn = nullptr;
    QPushButton* cancelBtn = nullptr;
    QLabel* lbl_status = nullptr;
    QLabel* expiration = nullptr;
    QComboBox* cmb_country = nullptr;
    QComboBox* CboState = nullptr;
    QComboBox* CboCounty = nullptr;
    QComboBox* CboSystem = nullptr;
    QLabel* systemLabel = nullptr;
    QRadioButton* TypeOpt[4]{};
    QTreeWidget* TV1 = nullptr;
    QTreeWidget* ListView1 = nullptr; // talkgroups
    QTreeWidget* ListView2 = nullptr; // site frequencies
    QTreeWidget* ListView3 = nullptr; // conventional frequencies
    QTabWidget* tabs = nullptr;
    QLabel* Label2 = nullptr;  // system facts
    QLabel* Label24 = nullptr; // fleet map
    QLabel* counter = nullptr;
    QComboBox* Combo7 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLineEdit* Text9 = nullptr;
    QRadioButton* option1[3]{};
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text10 = nullptr;
    QCheckBox* Check7 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check9 = nullptr;
    QCheckBox* check8[6]{};
    QCheckBox* Check10 = nullptr;
    QLineEdit* ZipCodeTxt = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command7 = nullptr; // "View"
    QLabel* zipInfo = nullptr;       // city, latitude and longitude of the zip code
    QComboBox* untagConv = nullptr;  // "Untagged Data:" for frequencies
    QComboBox* untagTrunk = nullptr; // and for talkgroups
    QTimer* retryTimer = nullptr;
    QAction* viewXmlAction = nullptr;
    QPlainTextEdit* xmlView = nullptr;
    // Opens "View"'s page; the desktop's browser unless a test replaces it.
    std::function<void(const QUrl&)> openUrl;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildWindow();
    void restoreSettings();
    void saveSettings();
    void setBusy(bool on, const QString& what = {});
    void status(const QString& text);
    void ResetControls();
    void fillBankList();
    void fillSystemList();
    [[nodiscard]] ImportOptions options() const;
    void list_CopyToClip();
    void settingsDialog();
    void loadXml();
    void saveXml();
    void viewXml(bool on);
    void showXml(const QByteArray& data);
    void retryLogIn();
    void restoreGeometry();
    void showCategories(const std::vector<Category>& cats);
    [[nodiscard]] QString tagNames(const std::vector<int>& ids) const;
    // A ticked line the tag filter lets through.
    [[nodiscard]] bool wanted(const QTreeWidgetItem* item, const QComboBox* untagged) const;
    // A step started from a signal runs on by itself; its end shows in the window.
    template <class T> static void start(QCoro::Task<T> task) { Q_UNUSED(task); }
    QCoro::Task<> restorePassword(QString user);
    QCoro::Task<> Reload_DBase();

    Session& session_;
    Interaction& ui_;
    SettingsStore& settings_;
    std::unique_ptr<SoapClient> client_;
    std::unique_ptr<Database> db_;
    bool busy_ = false;
    bool loggedIn_ = false;
    int attempts_ = 0;
    CountryInfo country_;
    StateInfo state_;
    CountyInfo county_;
    std::optional<SystemData> system_;
    std::vector<ConvFreq> freqs_;
    QString endpoint_;
    int dbaseIndex_ = 0;
};

} // namespace uvo::rr

/*
 * Lets the user pick between the fixed service endpoint and an editable local one. The constructor
 * checks the radio button for the given index. optionChanged keeps the line edit in step: with the
 * service chosen it shows the service address, disabled, and with the local option it shows the
 * local default when nothing else has been entered. A key filter limits what can be typed, and
 * endpoint() hands the text back with a trailing slash.
 */
#include "import/ui/frm_dbase_loc.h"

#include "import/soap_client.h"

#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace uvo::rr {

namespace {
// Letters, digits, "." and the editing keys; anything else is dropped.
class EndpointKeys : public QObject {
  public:
    using QObject::QObject;
    // Returning true drops the key and false passes it on. Keys without text, such as arrows and
    // Delete, pass, and so does Backspace. Return and Enter move focus instead of reaching the
    // dialog.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString t = key->text();
        if (t.isEmpty() || key->key() == Qt::Key_Backspace) return false;
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            static_cast<QWidget*>(watched)->nextInFocusChain()->setFocus();
            return true;
        }
        const QChar c = t.at(0);
        // Only the first character of the key text is tested: "a", "7" and "." pass, while a space
        // or "-" is dropped.
        return !(c.isLetterOrNumber() || c == QLatin1Char('.'));
    }
};
} // namespace

FrmDBaseLoc::FrmDBaseLoc(int dbaseIndex, const QString& endpoint, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FrmDBaseLoc"));
    setWindowTitle(QStringLiteral("Database Location"));
    auto* layout = new QVBoxLayout(this);
    opt_[0] = new QRadioButton(QStringLiteral("RadioReference web service"), this);
    opt_[1] = new QRadioButton(QStringLiteral("Local endpoint"), this);
    LocalTxt = new QLineEdit(endpoint, this);
    LocalTxt->setObjectName(QStringLiteral("LocalTxt"));
    // The filter is parented to the line edit, so it is deleted along with it.
    LocalTxt->installEventFilter(new EndpointKeys(LocalTxt));
    LocalTxt->setMinimumWidth(320);
    layout->addWidget(opt_[0]);
    layout->addWidget(opt_[1]);
    layout->addWidget(LocalTxt);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("CmndBtn"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Any index other than 1 selects the service.
    opt_[dbaseIndex == 1 ? 1 : 0]->setChecked(true);
    // The handlers are connected after the initial check, so that check fires nothing; the
    // explicit call at the end syncs the field once.
    for (QRadioButton* o : opt_)
        connect(o, &QRadioButton::toggled, this, &FrmDBaseLoc::optionChanged);
    // A field left blank is refilled with the local default when editing ends.
    connect(LocalTxt, &QLineEdit::editingFinished, this, [this] {
        if (LocalTxt->text().trimmed().isEmpty())
            LocalTxt->setText(QString::fromLatin1(LocalEndpointDefault));
    });
    optionChanged();
}

void FrmDBaseLoc::optionChanged() {
    const bool local = opt_[1]->isChecked();
    if (!local) {
        LocalTxt->setText(QString::fromLatin1(ServiceEndpoint));
    } else if (LocalTxt->text() == QLatin1String(ServiceEndpoint) || LocalTxt->text().isEmpty()) {
        LocalTxt->setText(QString::fromLatin1(LocalEndpointDefault));
    }
    LocalTxt->setEnabled(local);
}

int FrmDBaseLoc::dbaseIndex() const {
    return opt_[1]->isChecked() ? 1 : 0;
}

QString FrmDBaseLoc::endpoint() const {
    QString t = LocalTxt->text().trimmed();
    if (t.isEmpty()) t = QString::fromLatin1(LocalEndpointDefault);
    if (!t.endsWith(QLatin1Char('/'))) t += QLatin1Char('/');
    return t;
}

} // namespace uvo::rr

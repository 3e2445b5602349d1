#include "shell/settings_panel_search.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace uvo {

QString fitDigits(const QString& typed, const QString& previous, int length) {
    QString out;
    for (const QChar c : typed)
        if (c.isDigit() && out.size() < length) out += c;
    while (out.size() < length)
        out += out.size() < previous.size() ? previous[out.size()] : QLatin1Char('2');
    return out;
}

ServiceSearchPanel::ServiceSearchPanel(ScannerDocument& doc, QWidget* parent)
    : QWidget(parent), doc_(doc), edit_(doc) {
    setObjectName(QStringLiteral("service_search_panel"));
    auto* outer = new QVBoxLayout(this);

    auto* optBox = new QGroupBox(QStringLiteral("Service Search Options"), this);
    auto* grid = new QGridLayout(optBox);
    for (int v = 0; v < 3; ++v)
        grid->addWidget(new QLabel(QStringLiteral("Value %1").arg(v + 1), optBox), 0, v + 1,
                        Qt::AlignHCenter);
    for (int s = 3; s <= 7; ++s) {
        grid->addWidget(new QLabel(QStringLiteral("Service search %1:").arg(s), optBox), s - 2, 0);
        for (int v = 0; v < 3; ++v) {
            auto* box = new QSpinBox(optBox);
            box->setObjectName(QStringLiteral("txt_option%1_%2").arg(s).arg(v + 1));
            box->setRange(0, 65535);
            box->setKeyboardTracking(false);
            txt_option[s][v] = box;
            grid->addWidget(box, s - 2, v + 1);
            connect(box, &QSpinBox::valueChanged, this, [this, s, v](int value) {
                edit_(QStringLiteral("Service Search"),
                      [this, s, v, value] { doc_.settings().serviceSearch[s].value[v] = value; });
            });
        }
    }
    grid->setColumnStretch(4, 1);
    outer->addWidget(optBox);

    auto* digitsBox =
        new QGroupBox(QStringLiteral("Service Search Channels (one digit each)"), this);
    auto* form = new QFormLayout(digitsBox);
    txt_marine = digitBox(QStringLiteral("txt_marine"), &ScannerSettings::marineDigits, 60);
    txt_cb = digitBox(QStringLiteral("txt_cb"), &ScannerSettings::cbDigits, 40);
    txt_frs = digitBox(QStringLiteral("txt_frs"), &ScannerSettings::frsDigits, 34);
    form->addRow(QStringLiteral("Marine (60):"), txt_marine);
    form->addRow(QStringLiteral("CB (40):"), txt_cb);
    form->addRow(QStringLiteral("FRS (34):"), txt_frs);
    outer->addWidget(digitsBox);
    outer->addStretch();
    refresh();
}

QLineEdit* ServiceSearchPanel::digitBox(const QString& name, QString ScannerSettings::*field,
                                        int length) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(length);
    e->setFont(QFont(QStringLiteral("monospace")));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(length + 2, QLatin1Char('0'))));
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(length)), e));
    connect(e, &QLineEdit::editingFinished, this, [this, e, field, length] {
        const QString value = fitDigits(e->text(), doc_.settings().*field, length);
        e->setText(value);
        if (doc_.settings().*field == value) return;
        edit_(QStringLiteral("Service Search"),
              [this, field, value] { doc_.settings().*field = value; });
    });
    return e;
}

void ServiceSearchPanel::refresh() {
    edit_.refreshing = true;
    const ScannerSettings& s = doc_.settings();
    for (int n = 3; n <= 7; ++n)
        for (int v = 0; v < 3; ++v)
            txt_option[n][v]->setValue(s.serviceSearch[n].value[v]);
    txt_marine->setText(s.marineDigits);
    txt_cb->setText(s.cbDigits);
    txt_frs->setText(s.frsDigits);
    edit_.refreshing = false;
}

} // namespace uvo

/*
 * Builds the Service Search view: a grid of option spin boxes for service searches 3 to 7 and
 * three digit-string boxes for the marine, CB and FRS channels. All of them commit through edit_
 * under the undo name "Service Search". Each tooltip names where the value sits in the image.
 * refresh() copies the settings back with edit_.refreshing set, so the spin boxes' valueChanged
 * during that copy records nothing.
 */
#include "shell/settings_panel_search.h"

#include "shell/image_place.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace uvo {

// Keeps the typed digits up to length, then pads to exactly length from the same positions of
// previous, and past its end with '2'. Example: length 5, typed "1a3", previous "4567". The digits
// give "13", padding adds '6' and '7' from positions 2 and 3, then '2', giving "13672".
QString fitDigits(const QString& typed, const QString& previous, int length) {
    QString out;
    for (const QChar c : typed)
        if (c.isDigit() && out.size() < length) out += c;
    while (out.size() < length)
        out += out.size() < previous.size() ? previous[out.size()] : QLatin1Char('2');
    return out;
}

namespace {
// Where the image keeps option value v (0..2) of service search s; the
// others live only in the .rsf file.
QString optionPlace(int s, int v) {
    using codec::Field;
    // For value 1, searches 3, 4 and 5 map to their own fields and every other s maps to
    // Search7Option1. s = 6 is excluded below and falls through to the later checks, which end in
    // notInImage; s = 4, v = 1 also gives notInImage.
    if (v == 0) {
        const Field f = s == 3   ? Field::Search3Option1
                        : s == 4 ? Field::Search4Option1
                        : s == 5 ? Field::Search5Option1
                                 : Field::Search7Option1;
        if (s != 6) return imagePlace(f) + QStringLiteral(", stored with bit 7 set");
    }
    if (s == 3 && v == 1) return imagePlace(Field::Search3Option2);
    if (s == 5 && v == 1) return imagePlace(Field::Search5Option2);
    if (s == 3 && v == 2)
        return imagePlace(Field::PrioSearch3Option3) + QStringLiteral(", bits 0-5");
    if (s == 5 && v == 2) return imagePlace(Field::Search5Option3);
    return notInImage();
}
} // namespace

ServiceSearchPanel::ServiceSearchPanel(ScannerDocument& doc, QWidget* parent)
    : QWidget(parent), doc_(doc), edit_(doc) {
    setObjectName(QStringLiteral("service_search_panel"));
    auto* outer = new QVBoxLayout(this);

    // None of these values has a known effect on the scanner: all of them
    // are advanced, named by their place in the image.
    auto* advanced = new QGroupBox(QStringLiteral("Advanced"), this);
    advanced->setObjectName(QStringLiteral("configuration_advanced"));
    auto* advLayout = new QVBoxLayout(advanced);
    auto* note = new QLabel(advancedNote(), advanced);
    note->setWordWrap(true);
    advLayout->addWidget(note);

    auto* optBox = new QGroupBox(QStringLiteral("Service Search Options"), advanced);
    auto* grid = new QGridLayout(optBox);
    for (int v = 0; v < 3; ++v)
        grid->addWidget(new QLabel(QStringLiteral("Value %1").arg(v + 1), optBox), 0, v + 1,
                        Qt::AlignHCenter);
    // Row s - 2 puts searches 3..7 on rows 1..5 under the heading row 0. Column 0 holds the label
    // and columns 1..3 hold the values.
    for (int s = 3; s <= 7; ++s) {
        auto* label = new QLabel(QStringLiteral("Service search &%1:").arg(s), optBox);
        grid->addWidget(label, s - 2, 0);
        for (int v = 0; v < 3; ++v) {
            auto* box = new QSpinBox(optBox);
            box->setObjectName(QStringLiteral("txt_option%1_%2").arg(s).arg(v + 1));
            box->setRange(0, 65535);
            // With keyboard tracking off, one edit is recorded per committed value, not per
            // keystroke.
            box->setKeyboardTracking(false);
            box->setToolTip(optionPlace(s, v));
            txt_option[s][v] = box;
            grid->addWidget(box, s - 2, v + 1);
            connect(box, &QSpinBox::valueChanged, this, [this, s, v](int value) {
                edit_(QStringLiteral("Service Search"),
                      [this, s, v, value] { doc_.settings().serviceSearch[s].value[v] = value; });
            });
        }
        // The label's mnemonic moves focus to the first value box of its row.
        label->setBuddy(txt_option[s][0]);
    }
    // Column 4 is empty and takes the spare width, keeping the value columns packed to the left.
    grid->setColumnStretch(4, 1);
    advLayout->addWidget(optBox);

    auto* digitsBox = new QGroupBox(QStringLiteral("Service Search Channels"), advanced);
    auto* form = new QFormLayout(digitsBox);
    auto* digitsNote = new QLabel(QStringLiteral("One digit per channel of the search, "
                                                 "in the scanner's channel order."),
                                  digitsBox);
    digitsNote->setWordWrap(true);
    form->addRow(digitsNote);
    txt_marine = digitBox(QStringLiteral("txt_marine"), &ScannerSettings::marineDigits, 60);
    txt_cb = digitBox(QStringLiteral("txt_cb"), &ScannerSettings::cbDigits, 40);
    txt_frs = digitBox(QStringLiteral("txt_frs"), &ScannerSettings::frsDigits, 34);
    txt_marine->setToolTip(imagePlace(codec::Field::MarineDigits, 0, 60) +
                           QStringLiteral(", one byte per digit (digit × 4)"));
    txt_cb->setToolTip(imagePlace(codec::Field::CbDigits, 0, 40) +
                       QStringLiteral(", one byte per digit (digit × 4)"));
    txt_frs->setToolTip(imagePlace(codec::Field::FrsDigits, 0, 27) +
                        QStringLiteral(", one byte per digit (digit × 4) for the first 27 "
                                       "channels; the last 7 are kept in the .rsf file only"));
    form->addRow(QStringLiteral("&Marine, 60 channels:"), txt_marine);
    form->addRow(QStringLiteral("CB, 40 channe&ls:"), txt_cb);
    form->addRow(QStringLiteral("F&RS, 34 channels:"), txt_frs);
    advLayout->addWidget(digitsBox);
    outer->addWidget(advanced);
    outer->addStretch();
    refresh();
}

QLineEdit* ServiceSearchPanel::digitBox(const QString& name, QString ScannerSettings::*field,
                                        int length) {
    auto* e = new QLineEdit(this);
    e->setObjectName(name);
    e->setMaxLength(length);
    e->setFont(QFont(QStringLiteral("monospace")));
    // Wide enough for length digits plus two in the monospace font.
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(length + 2, QLatin1Char('0'))));
    e->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,%1}").arg(length)), e));
    connect(e, &QLineEdit::editingFinished, this, [this, e, field, length] {
        // fitDigits pads to the full length, so the stored string always has exactly length digits
        // however short the typed text was. The padded text is shown in the box before the
        // comparison, which then skips recording when nothing differs.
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

/*
 * Builds the Settings view. Each widget is bound to one field of the document's settings and
 * commits through edit_, which names every change "Settings" so the window can record it for undo.
 * refresh() copies the settings back into the widgets with edit_.refreshing set, so the signals
 * the setters raise during that copy record nothing. The tone-kind choice rewrites the settings
 * and then calls refresh() to rebuild the tone list. The DTS96 box bypasses edit_ and only
 * re-emits its state as dtsModelChanged.
 */
#include "shell/settings_panel.h"

#include "document/value_lists.h"
#include "editing/formatters.h"
#include "shell/image_place.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

namespace uvo {

void restrictToTagText(QLineEdit* edit, int maxLength) {
    edit->setMaxLength(maxLength);
    // Printable ASCII without the quote, comma, colon, equals sign, backslash,
    // square brackets, grave accent and everything from "{" up.
    static const QRegularExpression tag(QStringLiteral("[ !#-+\\--9;<>-Z^_a-z]*"));
    edit->setValidator(new QRegularExpressionValidator(tag, edit));
}

// On success the box is rewritten with the formatted text, so the user sees the stored form. The
// caller compares that formatted text against the document to decide whether anything changed.
std::optional<QString> committedFrequency(QLineEdit* box, const QString& previous) {
    // Base and limit frequencies need not be receivable channels, so there is
    // no band check here, only the form.
    const auto value = formatFrequency(box->text(), FrequencyUse::PlanBase);
    // Putting previous back, rather than clearing, keeps the box equal to the document, so a bad
    // entry leaves no edit behind.
    if (!value) {
        QApplication::beep();
        box->setText(previous);
        return std::nullopt;
    }
    box->setText(*value);
    return value;
}

namespace {
// Range 0..max, with acceleration so that holding an arrow key steps faster through wide ranges
// such as 0..65535.
QSpinBox* spin(const QString& name, int max, QWidget* parent) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(name);
    s->setRange(0, max);
    s->setAccelerated(true);
    // One document change per committed value, not per keystroke.
    s->setKeyboardTracking(false);
    return s;
}
} // namespace

SettingsPanel::SettingsPanel(ScannerDocument& doc, QWidget* parent)
    : QWidget(parent), doc_(doc), edit_(doc) {
    setObjectName(QStringLiteral("settings_panel"));
    // A top row holds a left column (welcome text, tone) and a right column (scanner model), and
    // the Advanced group spans the full width below it.
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    top->addStretch();
    outer->addLayout(top);

    const QString settings = QStringLiteral("Settings");

    auto* welcomeBox = new QGroupBox(QStringLiteral("Welcome Text"), this);
    welcomeBox->setToolTip(QStringLiteral("The four lines the scanner shows when it is "
                                          "switched on, 12 characters each"));
    auto* welcomeLayout = new QFormLayout(welcomeBox);
    for (int i = 0; i < 4; ++i) {
        txt_welcome[i] = new QLineEdit(welcomeBox);
        txt_welcome[i]->setObjectName(QStringLiteral("txt_welcome%1").arg(i));
        restrictToTagText(txt_welcome[i]);
        // A monospace font and a minimum width of 14 'W' characters keep a full 12-character line
        // visible.
        txt_welcome[i]->setFont(QFont(QStringLiteral("monospace")));
        txt_welcome[i]->setMinimumWidth(
            txt_welcome[i]->fontMetrics().horizontalAdvance(QString(14, QLatin1Char('W'))));
        welcomeLayout->addRow(QStringLiteral("Line &%1:").arg(i + 1), txt_welcome[i]);
        // editingFinished fires on Return and also on focus loss, so the comparison with the
        // stored line keeps an untouched box from recording an empty step.
        connect(txt_welcome[i], &QLineEdit::editingFinished, this, [this, i, settings] {
            const QString v = txt_welcome[i]->text();
            if (doc_.settings().welcome[i] == v) return;
            edit_(settings, [this, i, v] { doc_.settings().welcome[i] = v; });
        });
    }
    left->addWidget(welcomeBox);

    auto* toneBox = new QGroupBox(QStringLiteral("Search Tone"), this);
    toneBox->setToolTip(QStringLiteral("The CTCSS tone or DCS code of the search settings"));
    auto* toneForm = new QFormLayout(toneBox);
    cmb_tonemode = new QComboBox(toneBox);
    cmb_tonemode->setObjectName(QStringLiteral("cmb_tonemode"));
    cmb_tonemode->addItems({QStringLiteral("CTCSS"), QStringLiteral("DCS")});
    cmb_tone = new QComboBox(toneBox);
    cmb_tone->setObjectName(QStringLiteral("cmb_tone"));
    toneForm->addRow(QStringLiteral("Tone &kind:"), cmb_tonemode);
    toneForm->addRow(QStringLiteral("To&ne or code:"), cmb_tone);
    // activated fires only on a user choice, not on refresh's setCurrentIndex, so the refresh
    // below cannot loop back here. The stored tone is cleared because it belongs to the other
    // kind's list, and refresh then refills cmb_tone for the new mode.
    connect(cmb_tonemode, &QComboBox::activated, this, [this, settings](int mode) {
        edit_(settings, [this, mode] {
            doc_.settings().toneMode = mode;
            doc_.settings().tone.clear();
        });
        refresh();
    });
    // The tone is stored as its caption, not its index, so refresh finds it again with findText
    // after the list is rebuilt.
    connect(cmb_tone, &QComboBox::activated, this, [this, settings](int i) {
        const QString tone = cmb_tone->itemText(i);
        edit_(settings, [this, tone] { doc_.settings().tone = tone; });
    });
    left->addWidget(toneBox);

    auto* modelBox = new QGroupBox(QStringLiteral("Scanner"), this);
    auto* modelLayout = new QVBoxLayout(modelBox);
    chk_dts96 = new QCheckBox(QStringLiteral("DTS96 model"), modelBox);
    chk_dts96->setObjectName(QStringLiteral("chk_dts96"));
    chk_dts96->setToolTip(QStringLiteral("Australian DTS-96: its own memory layout and transfer"));
    // Forwarded straight to the signal, not through edit_, so toggling the model neither marks the
    // document modified nor enters undo.
    connect(chk_dts96, &QCheckBox::toggled, this, &SettingsPanel::dtsModelChanged);
    modelLayout->addWidget(chk_dts96);
    right->addWidget(modelBox);
    left->addStretch();
    right->addStretch();

    // Values the image holds whose effect on the scanner is not known: named
    // by their place in the image, and kept as read.
    auto* advanced = new QGroupBox(QStringLiteral("Advanced"), this);
    advanced->setObjectName(QStringLiteral("settings_advanced"));
    auto* advLayout = new QVBoxLayout(advanced);
    auto* note = new QLabel(advancedNote(), advanced);
    note->setWordWrap(true);
    advLayout->addWidget(note);
    auto* advColumns = new QHBoxLayout;
    advLayout->addLayout(advColumns);
    auto* valueForm = new QFormLayout;
    advColumns->addLayout(valueForm);

    txt_freq3 = new QLineEdit(advanced);
    txt_freq3->setObjectName(QStringLiteral("txt_freq3"));
    // While typing, the box accepts up to four whole digits and up to five decimals.
    // committedFrequency then decides whether the text is a frequency.
    txt_freq3->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,4}(\\.\\d{0,5})?")), txt_freq3));
    txt_freq3->setToolTip(imagePlace(codec::Field::Frequency3, 0, 3) +
                          QStringLiteral(" (a frequency, after the two search limits)"));
    connect(txt_freq3, &QLineEdit::editingFinished, this, [this, settings] {
        const auto f = committedFrequency(txt_freq3, doc_.settings().frequency3);
        // The comparison runs after formatting, so retyping the stored value in another form
        // records nothing.
        if (!f || doc_.settings().frequency3 == *f) return;
        const QString v = *f;
        edit_(settings, [this, v] { doc_.settings().frequency3 = v; });
    });
    valueForm->addRow(QStringLiteral("Third fre&quency (MHz):"), txt_freq3);
    txt_text2 = new QLineEdit(advanced);
    txt_text2->setObjectName(QStringLiteral("txt_text2"));
    restrictToTagText(txt_text2);
    txt_text2->setToolTip(imagePlace(codec::Field::SecondText, 0, codec::TextLength) +
                          QStringLiteral(" (12 characters)"));
    connect(txt_text2, &QLineEdit::editingFinished, this, [this, settings] {
        const QString v = txt_text2->text();
        if (doc_.settings().secondText == v) return;
        edit_(settings, [this, v] { doc_.settings().secondText = v; });
    });
    valueForm->addRow(QStringLiteral("Settings te&xt:"), txt_text2);
    txt_word = spin(QStringLiteral("txt_word"), 65535, advanced);
    txt_word->setToolTip(imagePlace(codec::Field::SettingsWord, 0, 2) +
                         QStringLiteral(" (low byte first)"));
    // There is no equality check here: valueChanged only fires when the value differs, and the
    // calls from refresh are dropped through edit_.refreshing.
    connect(txt_word, &QSpinBox::valueChanged, this, [this, settings](int v) {
        edit_(settings, [this, v] { doc_.settings().settingsWord = v; });
    });
    valueForm->addRow(QStringLiteral("16-bit settings val&ue:"), txt_word);

    auto* byteForm = new QFormLayout;
    advColumns->addLayout(byteForm);
    // The numeric settings sit in columns 53, 54, 55, 58 and 59 of the
    // settings record.
    constexpr int recordColumn[5] = {53, 54, 55, 58, 59};
    constexpr codec::Field numericField[5] = {codec::Field::Numeric53, codec::Field::Numeric54,
                                              codec::Field::Numeric55, codec::Field::Numeric58,
                                              codec::Field::Numeric59};
    for (int i = 0; i < 5; ++i) {
        txt_numeric[i] = spin(QStringLiteral("txt_numeric%1").arg(i), 255, advanced);
        txt_numeric[i]->setToolTip(imagePlace(numericField[i]));
        connect(txt_numeric[i], &QSpinBox::valueChanged, this, [this, i, settings](int v) {
            edit_(settings, [this, i, v] { doc_.settings().numeric[i] = v; });
        });
        byteForm->addRow(QStringLiteral("Settings byte, column %1:").arg(recordColumn[i]),
                         txt_numeric[i]);
    }

    auto* boxGrid = new QGridLayout;
    advColumns->addLayout(boxGrid);
    advColumns->addStretch();
    // Builds one check box in column 0 of boxGrid at the given row. The pointer to member picks
    // which bool of the settings the box writes. It captures locals by reference, so it is only
    // called inside this constructor.
    const auto check = [&](const QString& name, const QString& text, bool ScannerSettings::*field,
                           int row, const QString& tip) {
        auto* c = new QCheckBox(text, advanced);
        c->setObjectName(name);
        c->setToolTip(tip);
        boxGrid->addWidget(c, row, 0);
        connect(c, &QCheckBox::toggled, this, [this, field, settings](bool on) {
            edit_(settings, [this, field, on] { doc_.settings().*field = on; });
        });
        return c;
    };
    chk_prio12 =
        check(QStringLiteral("chk_prio12"), QStringLiteral("Priority flag 12"),
              &ScannerSettings::chk_prio12, 0,
              imagePlace(codec::Field::Prio12) + QStringLiteral(" (255 when set, 0 when clear)"));
    chk_prio13 = check(QStringLiteral("chk_prio13"), QStringLiteral("Priority flag 13"),
                       &ScannerSettings::chk_prio13, 1,
                       imagePlace(codec::Field::PrioSearch3Option3, 0, 1, 7));
    chk_prio14 = check(QStringLiteral("chk_prio14"), QStringLiteral("Priority flag 14"),
                       &ScannerSettings::chk_prio14, 2,
                       imagePlace(codec::Field::PrioSearch3Option3, 0, 1, 6));
    auto* flagsLabel = new QLabel(QStringLiteral("Settings flags:"), advanced);
    boxGrid->addWidget(flagsLabel, 0, 1, 1, 2);
    // Bits 0-3 fill rows 1-4 of grid column 1, and bits 4-6 fill rows 1-3 of column 2. For
    // example, bit 5 goes to row 1 + 5 % 4 = 2, column 1 + 5 / 4 = 2. Row 0 holds the label that
    // spans both columns.
    for (int i = 0; i < 7; ++i) {
        Check6[i] = new QCheckBox(QStringLiteral("bit %1").arg(i), advanced);
        Check6[i]->setObjectName(QStringLiteral("Check6_%1").arg(i));
        Check6[i]->setToolTip(imagePlace(codec::Field::Check6Mask, 0, 1, i));
        boxGrid->addWidget(Check6[i], 1 + i % 4, 1 + i / 4);
        connect(Check6[i], &QCheckBox::toggled, this, [this, i, settings](bool on) {
            edit_(settings, [this, i, on] { doc_.settings().check6[i] = on; });
        });
    }
    outer->addWidget(advanced);
    outer->addStretch();
    // Runs last because refresh dereferences every widget pointer created above.
    refresh();
}

void SettingsPanel::fillToneList(int mode) {
    cmb_tone->clear();
    cmb_tone->addItems(mode == 1 ? lists::dcs() : lists::ctcss());
}

void SettingsPanel::refresh() {
    // The flag stays set for the whole copy so edit_ ignores each signal the setters raise. It
    // must be cleared at the end, or every later user edit would be dropped.
    edit_.refreshing = true;
    const ScannerSettings& s = doc_.settings();
    for (int i = 0; i < 4; ++i)
        txt_welcome[i]->setText(s.welcome[i]);
    cmb_tonemode->setCurrentIndex(s.toneMode == 1 ? 1 : 0);
    // The list is rebuilt before selecting so the tone is looked up in the right kind's list.
    // findText gives -1 when the tone is absent, which leaves the combo with no selection.
    fillToneList(s.toneMode);
    cmb_tone->setCurrentIndex(cmb_tone->findText(s.tone));
    txt_freq3->setText(s.frequency3);
    txt_text2->setText(s.secondText);
    txt_word->setValue(s.settingsWord);
    for (int i = 0; i < 5; ++i)
        txt_numeric[i]->setValue(s.numeric[i]);
    chk_prio12->setChecked(s.chk_prio12);
    chk_prio13->setChecked(s.chk_prio13);
    chk_prio14->setChecked(s.chk_prio14);
    for (int i = 0; i < 7; ++i)
        Check6[i]->setChecked(s.check6[i]);
    edit_.refreshing = false;
}

void SettingsPanel::setDtsModel(bool on) {
    // Blocks toggled so that setting the box from the program does not emit dtsModelChanged back
    // to the caller.
    const QSignalBlocker block(chk_dts96);
    chk_dts96->setChecked(on);
}

bool SettingsPanel::dtsModel() const {
    return chk_dts96->isChecked();
}

} // namespace uvo

/*
 * Builds the Easy Fill form in one of two shapes, a channel bank or trunk talkgroups, and reads it
 * back as an EasyFill value; it fills nothing itself. The talkgroups flag given to the constructor
 * decides the captions, the step choices and which widgets are hidden. fill() consults the same
 * flag again, so options hidden in the talkgroup form are reported as off. restoreDefaults puts
 * back the first/last range handed in, and toggleAll ticks or clears the visible "Fill Range With"
 * boxes that choices() finds.
 */
#include "editing/ui/easy_fill_dialog.h"

#include "document/scanner_document.h"
#include "document/value_lists.h"
#include "editing/formatters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace uvo {

EasyFillDialog::EasyFillDialog(bool talkgroups, int first, int last, QWidget* parent)
    : QDialog(parent), talkgroups_(talkgroups), first_(first), last_(last) {
    setWindowTitle(talkgroups ? QStringLiteral("Easy Fill Trunk:")
                              : QStringLiteral("Easy Fill Current Bank:"));
    setObjectName(QStringLiteral("frm_easyfill"));
    auto* top = new QVBoxLayout(this);

    auto* help = new QLabel(
        talkgroups
            ? QStringLiteral("With Easy Fill you can setup a trunk system with ascending "
                             "talkgroups. Enter a start ID and a step.")
            : QStringLiteral("With Easy Fill you can setup a bank with ascending frequencies. "
                             "Enter a start frequency and a step and UVO will calculate all "
                             "remaining frequencies.\nExample: Start = 88.00 and step = 100 "
                             "kHz will fill the bank with 88.00 - 88.10 - 88.20 - 88.30 etc."));
    help->setWordWrap(true);
    top->addWidget(help);

    auto* range = new QGridLayout;
    // One validator serves both range fields and allows only whole numbers from 0 to 99999, so
    // fill() can read them with toInt; an empty field still reads as 0.
    const auto digits = new QIntValidator(0, 99999, this);
    from_ = new QLineEdit;
    to_ = new QLineEdit;
    from_->setValidator(digits);
    to_->setValidator(digits);
    range->addWidget(
        new QLabel(talkgroups ? QStringLiteral("From row:") : QStringLiteral("From channel:")), 0,
        0);
    range->addWidget(from_, 0, 1);
    range->addWidget(
        new QLabel(talkgroups ? QStringLiteral("To row:") : QStringLiteral("To channel:")), 1, 0);
    range->addWidget(to_, 1, 1);
    auto* defaults = new QPushButton(QStringLiteral("Default"));
    auto* all =
        new QPushButton(talkgroups ? QStringLiteral("All Rows") : QStringLiteral("All Channels"));
    range->addWidget(defaults, 0, 2);
    range->addWidget(all, 1, 2);
    connect(defaults, &QPushButton::clicked, this, &EasyFillDialog::restoreDefaults);
    // "All Rows"/"All Channels" sets the range from 1 to the full count:
    // limits::TalkgroupsPerSystem in the talkgroup form, limits::Channels otherwise.
    connect(all, &QPushButton::clicked, this, [this] {
        from_->setText(QStringLiteral("1"));
        to_->setText(QString::number(talkgroups_ ? limits::TalkgroupsPerSystem : limits::Channels));
    });

    start_ = new QLineEdit;
    // The stop field is built in both forms so fill() can always reach it, but it is laid out only
    // for channels and is hidden for talkgroups.
    stop_ = new QLineEdit(QStringLiteral("406.0000"));
    step_ = new QComboBox;
    step_->setEditable(true);
    // Talkgroup steps are whole ID increments and channel steps are kHz values. The combo is
    // editable, so fill() passes on whatever text is typed, not only these items.
    if (talkgroups)
        step_->addItems(
            {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("16"), QStringLiteral("32")});
    else
        step_->addItems({"5.0", "6.25", "8.33", "9.00", "10.0", "12.5", "15.0", "20.0", "25.0",
                         "30.0", "50.0", "100.0", "3.125", "7.5"});
    step_->setCurrentText(talkgroups ? QStringLiteral("1") : QStringLiteral("12.5"));
    const QString unit = talkgroups ? QString() : QStringLiteral("MHz");
    range->addWidget(new QLabel(QStringLiteral("Start:")), 2, 0);
    range->addWidget(start_, 2, 1);
    range->addWidget(new QLabel(unit), 2, 2);
    if (!talkgroups) {
        range->addWidget(new QLabel(QStringLiteral("Stop:")), 3, 0);
        range->addWidget(stop_, 3, 1);
        range->addWidget(new QLabel(unit), 3, 2);
    } else {
        stop_->hide();
    }
    range->addWidget(new QLabel(QStringLiteral("Step:")), 4, 0);
    range->addWidget(step_, 4, 1);
    range->addWidget(new QLabel(talkgroups ? QString() : QStringLiteral("kHz")), 4, 2);
    top->addLayout(range);
    // The frequency formatter normalises a typed start when the field is left.
    if (!talkgroups)
        for (QLineEdit* e : {start_, stop_})
            connect(e, &QLineEdit::editingFinished, this, [e] {
                // formatFrequency returns an optional; the text is replaced only when it gives a
                // non-empty result, so input it cannot read is left as typed.
                if (const auto f = formatFrequency(e->text()); f && !f->isEmpty()) e->setText(*f);
            });

    auto* box = new QGroupBox(QStringLiteral("Fill Range With:"));
    auto* g = new QGridLayout(box);
    frequency_ =
        new QCheckBox(talkgroups ? QStringLiteral("Talkgroup:") : QStringLiteral("Frequency:"));
    frequency_->setChecked(true);
    alphaTag_ = new QCheckBox(QStringLiteral("Alpha Tag:"));
    tag_ = new QLineEdit;
    tag_->setMaxLength(limits::AlphaTagLength);
    tone_ = new QCheckBox(QStringLiteral("PL/DPL:"));
    toneValue_ = new QComboBox;
    // Both tone lists are joined after the first entry of each is dropped.
    toneValue_->addItems(lists::ctcss().mid(1) + lists::dcs().mid(1));
    mode_ = new QCheckBox(QStringLiteral("Mode:"));
    modeValue_ = new QComboBox;
    modeValue_->addItems(lists::pro96Modes());
    g->addWidget(frequency_, 0, 0);
    g->addWidget(alphaTag_, 1, 0);
    g->addWidget(tag_, 1, 1);
    g->addWidget(tone_, 2, 0);
    g->addWidget(toneValue_, 2, 1);
    g->addWidget(mode_, 3, 0);
    g->addWidget(modeValue_, 3, 1);
    fillSeries_ = new QCheckBox(QStringLiteral("Fill Series"));
    autoIncrease_ = new QCheckBox(QStringLiteral("Auto Increase"));
    frequencyAsTag_ = new QCheckBox(QStringLiteral("Use Frequency As Tag"));
    subtoneAsTag_ = new QCheckBox(QStringLiteral("Use Subtone as Tag"));
    autoIncreaseTone_ = new QCheckBox(QStringLiteral("Auto Increase Tone Setting"));
    lockout_ = new QCheckBox(QStringLiteral("LockOut"));
    delay_ = new QCheckBox(QStringLiteral("Delay On"));
    attenuator_ = new QCheckBox(QStringLiteral("Attenuator"));
    rfAmplifier_ = new QCheckBox(QStringLiteral("RF Amplifier"));
    // The option boxes fill column 2, rows 0 to 4. Lockout, delay and attenuator sit under the
    // data boxes in column 0 from row 4, and the tag-length spin box goes in row 5 of column 2.
    int row = 0;
    for (QCheckBox* c :
         {fillSeries_, autoIncrease_, frequencyAsTag_, subtoneAsTag_, autoIncreaseTone_})
        g->addWidget(c, row++, 2);
    row = 4;
    for (QCheckBox* c : {lockout_, delay_, attenuator_})
        g->addWidget(c, row++, 0);
    // The PRO-96 channels have no RF amplifier column.
    rfAmplifier_->setVisible(false);
    tagLength_ = new QSpinBox;
    // The tag length ranges from 1 to limits::AlphaTagLength, the same maximum as the tag field,
    // and starts at that maximum.
    tagLength_->setRange(1, limits::AlphaTagLength);
    tagLength_->setValue(limits::AlphaTagLength);
    auto* len = new QHBoxLayout;
    len->addWidget(tagLength_);
    len->addWidget(new QLabel(QStringLiteral("number of characters")));
    g->addLayout(len, 5, 2);
    // The talkgroup form hides everything tied to tones, mode, delay and attenuator, and relabels
    // the tag option. fill() forces those same options off, so hidden boxes never reach the
    // EasyFill.
    if (talkgroups) {
        for (QWidget* w :
             {static_cast<QWidget*>(tone_), static_cast<QWidget*>(toneValue_),
              static_cast<QWidget*>(mode_), static_cast<QWidget*>(modeValue_),
              static_cast<QWidget*>(subtoneAsTag_), static_cast<QWidget*>(autoIncreaseTone_),
              static_cast<QWidget*>(delay_), static_cast<QWidget*>(attenuator_)})
            w->setVisible(false);
        frequencyAsTag_->setText(QStringLiteral("Use Talkgroup As Tag"));
    }
    top->addWidget(box);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    selectAll_ = buttons->addButton(QStringLiteral("Select All"), QDialogButtonBox::ActionRole);
    connect(selectAll_, &QPushButton::clicked, this, &EasyFillDialog::toggleAll);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);
    // Called last, after from_ and to_ exist, so the range opens on the first/last values passed
    // in.
    restoreDefaults();
}

// Also the slot of the "Default" button: returns the range fields to the constructor's first/last.
void EasyFillDialog::restoreDefaults() {
    from_->setText(QString::number(first_));
    to_->setText(QString::number(last_));
}

// These are the boxes that "Select All" acts on. A box counts only while it is not hidden, so in
// the talkgroup form tone_, mode_, delay_ and attenuator_, hidden by the constructor, are left
// out. The options in column 2 are never included.
QList<QCheckBox*> EasyFillDialog::choices() const {
    QList<QCheckBox*> out;
    for (QCheckBox* c : {frequency_, alphaTag_, tone_, mode_, lockout_, delay_, attenuator_})
        if (!c->isHidden()) out << c;
    return out;
}

void EasyFillDialog::toggleAll() {
    // The button's caption holds the toggle state. "Select All" ticks every choice and changes the
    // caption to "Unselect All"; the next click clears them and changes it back.
    const bool on = selectAll_->text() == QLatin1String("Select All");
    for (QCheckBox* c : choices())
        c->setChecked(on);
    selectAll_->setText(on ? QStringLiteral("Unselect All") : QStringLiteral("Select All"));
}

EasyFill EasyFillDialog::fill() const {
    EasyFill f;
    // Range text that is empty or not a number gives 0 from toInt.
    f.from = from_->text().toInt();
    f.to = to_->text().toInt();
    f.start = start_->text();
    // The stop is empty for talkgroups, whose stop field is hidden.
    f.stop = talkgroups_ ? QString() : stop_->text();
    f.step = step_->currentText();
    f.frequency = frequency_->isChecked();
    f.alphaTag = alphaTag_->isChecked();
    f.tag = tag_->text();
    f.fillSeries = fillSeries_->isChecked();
    f.autoIncrease = autoIncrease_->isChecked();
    f.frequencyAsTag = frequencyAsTag_->isChecked();
    // Options that exist only for channels are ANDed with !talkgroups_, so they come out false in
    // the talkgroup form whatever their box holds. rfAmplifier is always false because its box is
    // always hidden.
    f.subtoneAsTag = !talkgroups_ && subtoneAsTag_->isChecked();
    f.tagLength = tagLength_->value();
    f.tone = !talkgroups_ && tone_->isChecked();
    // toneValue and modeValue are copied as shown even when their boxes are off; the tone and mode
    // flags decide whether they are used.
    f.toneValue = toneValue_->currentText();
    f.autoIncreaseTone = !talkgroups_ && autoIncreaseTone_->isChecked();
    f.mode = !talkgroups_ && mode_->isChecked();
    f.modeValue = modeValue_->currentText();
    f.lockout = lockout_->isChecked();
    f.delay = !talkgroups_ && delay_->isChecked();
    f.attenuator = !talkgroups_ && attenuator_->isChecked();
    f.rfAmplifier = false;
    return f;
}

} // namespace uvo

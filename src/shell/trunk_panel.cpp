/*
 * Builds the panel that edits one trunk system of the scanner document and keeps it in step with
 * that document. The constructor lays out the widgets, wires their signals, names the image bytes
 * in the tool tips and then fills the widgets from the document. Each user change goes through
 * edit_ with an undo caption and a closure that writes doc_.system(system_) or
 * doc_.bandPlan(system_). refresh() copies the document back into the widgets while
 * edit_.refreshing is set, and the band-plan handler ignores changes made while that flag is up.
 * setSystem() points the same widgets at another system.
 */
#include "shell/trunk_panel.h"

#include "document/band_plans.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"
#include "editing/formatters.h"
#include "shell/flow_layout.h"
#include "shell/image_place.h"
#include "shell/settings_panel.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace uvo {

namespace {

// Band-plan cells take channel numbers (columns 1–3) or decimal MHz / kHz
// values (columns 4–6); the texts are kept as typed.
class BandPlanDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Takes the default editor and adds a validator to it: columns 0 to 2 (First, Last, Offset)
    // accept up to five digits, and the other columns accept up to four whole digits with up to
    // five decimals. When the default editor is not a QLineEdit, no editor is returned.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override {
        auto* e =
            qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
        if (!e) return nullptr;
        // Built once and shared by every editor. For example, "851.0125" passes the decimal
        // pattern, while "12345.1" fails it because it has five whole digits.
        static const QRegularExpression channel(QStringLiteral("\\d{0,5}"));
        static const QRegularExpression decimal(QStringLiteral("\\d{0,4}(\\.\\d{0,5})?"));
        // The validator is parented to the editor, so it is deleted when the editor closes.
        e->setValidator(new QRegularExpressionValidator(index.column() < 3 ? channel : decimal, e));
        return e;
    }
};

// Items are added in list order, so a combo's index is the number that the document stores (for
// example cmb_type = i).
QComboBox* combo(const QString& name, const QStringList& items, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    return c;
}

// Combines a length cap with a pattern; the validator is parented to the box.
QLineEdit* lineEdit(const QString& name, const QString& pattern, int maxLength, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
    return e;
}

} // namespace

// buildLayout runs first, because the connections, the tool tips and refresh all use the widgets
// it creates.
TrunkPanel::TrunkPanel(ScannerDocument& doc, QWidget* parent)
    : QWidget(parent), doc_(doc), edit_(doc) {
    setObjectName(QStringLiteral("trunk_panel"));
    buildLayout();
    connectControls();
    placeTips();
    refresh();
}

void TrunkPanel::buildLayout() {
    // The group boxes flow side by side and wrap when the pane is narrow
    // (Resize GridWidth fits the pane to the talkgroup columns), so the panel
    // never needs a sideways scroll bar.
    auto* outer = new FlowLayout(this);
    // Tight spacing: at the window's usual size the three everyday groups just
    // fit side by side.
    outer->setContentsMargins(2, 2, 2, 2);
    outer->setSpacing(4);

    auto* sysBox = new QGroupBox(QStringLiteral("System"), this);
    auto* sysForm = new QFormLayout(sysBox);
    cmb_type = combo(QStringLiteral("cmb_type"), lists::systemTypes(), sysBox);
    cmb_type->setToolTip(QStringLiteral("Whether the bank is conventional, a Motorola or an "
                                        "EDACS trunk system"));
    // The ID and the offset take digits only, at most five of them.
    txt_idd = lineEdit(QStringLiteral("txt_idd"), QStringLiteral("\\d{0,5}"), 5, sysBox);
    txt_idd->setToolTip(QStringLiteral("The trunk system's ID number"));
    cm_afs = combo(QStringLiteral("cm_afs"), lists::afsDisplay(), sysBox);
    cm_afs->setToolTip(QStringLiteral("Show EDACS talkgroups as decimal IDs or as "
                                      "agency-fleet-subfleet (AFS)"));
    // Same pattern as the band-plan frequency cells: four whole digits, a point and five decimals
    // make the ten-character limit.
    txt_fr =
        lineEdit(QStringLiteral("txt_fr"), QStringLiteral("\\d{0,4}(\\.\\d{0,5})?"), 10, sysBox);
    txt_fr->setToolTip(QStringLiteral("The system's base frequency (MHz)"));
    txt_off = lineEdit(QStringLiteral("txt_off"), QStringLiteral("\\d{0,5}"), 5, sysBox);
    txt_off->setToolTip(QStringLiteral("The system's offset, a number up to 65535"));
    cm_step = combo(QStringLiteral("cm_step"), lists::trunkSteps(), sysBox);
    cm_step->setToolTip(QStringLiteral("Channel spacing of the system"));
    // Each of the three boxes is capped at the width of "0000.000000" plus 16 pixels for frame and
    // padding, so the form does not stretch them.
    for (QLineEdit* e : {txt_idd, txt_fr, txt_off})
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("0000.000000")) + 16);
    sysForm->addRow(QStringLiteral("T&ype:"), cmb_type);
    sysForm->addRow(QStringLiteral("Syste&m ID:"), txt_idd);
    sysForm->addRow(QStringLiteral("EDACS I&Ds:"), cm_afs);
    sysForm->addRow(QStringLiteral("Base (MH&z):"), txt_fr);
    sysForm->addRow(QStringLiteral("Offset:"), txt_off);
    sysForm->addRow(QStringLiteral("Ste&p (kHz):"), cm_step);
    // Keeps the fields at their size hints, so the width caps above hold.
    sysForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    outer->addWidget(sysBox);

    auto* fleetBox = new QGroupBox(QStringLiteral("Fleet Map"), this);
    fleetBox->setToolTip(QStringLiteral("Size code of each of the eight fleet-map blocks"));
    auto* fleetGrid = new QGridLayout(fleetBox);
    fleetGrid->setHorizontalSpacing(4);
    // The eight blocks fill two columns of four, with a label and a combo each. Block i goes to
    // row i % 4 and label column (i / 4) * 2; for example, block 5 lands on row 1 with its label
    // in column 2 and its combo in column 3.
    for (int i = 0; i < 8; ++i) {
        cm_b[i] = combo(QStringLiteral("cm_b%1").arg(i), lists::fleetBlockSizes(), fleetBox);
        cm_b[i]->setToolTip(QStringLiteral("Size code of fleet-map block %1").arg(i));
        const int row = i % 4, col = (i / 4) * 2;
        auto* label = new QLabel(QStringLiteral("Block &%1:").arg(i), fleetBox);
        label->setBuddy(cm_b[i]);
        fleetGrid->addWidget(label, row, col);
        fleetGrid->addWidget(cm_b[i], row, col + 1);
    }
    outer->addWidget(fleetBox);

    auto* planBox = new QGroupBox(QStringLiteral("Band Plan"), this);
    auto* planLayout = new QVBoxLayout(planBox);
    auto* chooser = new QHBoxLayout;
    cmb_plan = new QComboBox(planBox);
    cmb_plan->setObjectName(QStringLiteral("cmb_plan"));
    // Plan names are listed in plan-number order, so currentIndex() is the plan number that
    // applyPlan passes to the document.
    for (int p = 0; p < bandplan::PlanCount; ++p)
        cmb_plan->addItem(bandplan::planName(p));
    cmb_plan->setCurrentIndex(2);
    cmb_plan->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmb_plan->setMinimumContentsLength(14);
    cmb_plan->setToolTip(QStringLiteral("Predefined band plan to put into the table"));
    auto* applyButton = new QPushButton(QStringLiteral("&Apply"), planBox);
    applyButton->setToolTip(QStringLiteral("Replace the six rows by the chosen plan"));
    applyButton->setObjectName(QStringLiteral("cmd_apply_plan"));
    connect(applyButton, &QPushButton::clicked, this, &TrunkPanel::applyPlan);
    auto* planLabel = new QLabel(QStringLiteral("P&lan:"), planBox);
    planLabel->setBuddy(cmb_plan);
    chooser->addWidget(planLabel);
    chooser->addWidget(cmb_plan, 1);
    chooser->addWidget(applyButton);
    planLayout->addLayout(chooser);
    // Widget rows and columns count from 0, while the document's BandPlanTable is read and written
    // from 1 (at(r + 1, c + 1)).
    bandPlan = new QTableWidget(bandplan::PlanRows, 6, planBox);
    bandPlan->setObjectName(QStringLiteral("bandplan"));
    bandPlan->setHorizontalHeaderLabels({QStringLiteral("First"), QStringLiteral("Last"),
                                         QStringLiteral("Offset"), QStringLiteral("Base"),
                                         QStringLiteral("Step"), QStringLiteral("Freq.")});
    bandPlan->setItemDelegate(new BandPlanDelegate(bandPlan));
    bandPlan->verticalHeader()->setDefaultSectionSize(bandPlan->fontMetrics().height() + 6);
    // Wide enough for "65535" and "000.00000" in every column, no scrolling.
    const QFontMetrics fm = bandPlan->fontMetrics();
    const int numberWidth = fm.horizontalAdvance(QStringLiteral("65535")) + 8;
    const int freqWidth = fm.horizontalAdvance(QStringLiteral("000.0000")) + 8;
    int tableWidth = 0;
    for (int c = 0; c < 6; ++c) {
        // Columns 3 and 5 (Base and Freq.) use the frequency width and the others the number
        // width; each column gets the larger of that width and its header text plus 8.
        const int w = std::max(c == 3 || c == 5 ? freqWidth : numberWidth,
                               fm.horizontalAdvance(bandPlan->horizontalHeaderItem(c)->text()) + 8);
        bandPlan->setColumnWidth(c, w);
        tableWidth += w;
    }
    // The minimum width is the column total plus the row header, both frame edges and 2 pixels.
    // With both scroll bars off, this is what keeps all six columns visible.
    bandPlan->setMinimumWidth(tableWidth + bandPlan->verticalHeader()->sizeHint().width() +
                              2 * bandPlan->frameWidth() + 2);
    bandPlan->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bandPlan->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bandPlan->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    for (int r = 0; r < bandplan::PlanRows; ++r)
        for (int c = 0; c < 6; ++c) {
            auto* item = new QTableWidgetItem;
            // Column 6 is kept for row 1 only.
            if (c == 5 && r > 0) item->setFlags(Qt::ItemIsEnabled);
            bandPlan->setItem(r, c, item);
        }
    planLayout->addWidget(bandPlan);
    planLayout->addStretch();
    outer->addWidget(planBox);
    auto* advanced = new QGroupBox(QStringLiteral("Advanced"), this);
    advanced->setObjectName(QStringLiteral("trunk_advanced"));
    auto* advGrid = new QGridLayout(advanced);
    auto* note = new QLabel(advancedNote(), advanced);
    note->setWordWrap(true);
    advGrid->addWidget(note, 0, 0, 1, 2);
    auto* flagsLabel = new QLabel(QStringLiteral("System flags:"), advanced);
    flagsLabel->setToolTip(QStringLiteral("A set box clears its bit in the image"));
    advGrid->addWidget(flagsLabel, 1, 0, Qt::AlignTop);
    auto* flagsGrid = new QGridLayout;
    // The five flag boxes sit in rows of three: bit i goes to row i / 3 and column i % 3, so bit 4
    // lands on row 1, column 1.
    for (int i = 0; i < 5; ++i) {
        chk_sb[i] = new QCheckBox(QStringLiteral("bit %1").arg(i), advanced);
        chk_sb[i]->setObjectName(QStringLiteral("chk_sb%1").arg(i));
        flagsGrid->addWidget(chk_sb[i], i / 3, i % 3);
    }
    advGrid->addLayout(flagsGrid, 1, 1);
    // Buttons are lettered from 'A' and get object names numbered from 1 (opt_3600_1…).
    // Auto-exclusivity is off, so several buttons can show as checked; the one-choice behaviour is
    // set up in connectControls.
    const auto bandRow = [&](const QString& caption, int row, auto& buttons, const QString& name) {
        advGrid->addWidget(new QLabel(caption, advanced), row, 0);
        auto* line = new QHBoxLayout;
        for (int i = 0; i < int(buttons.size()); ++i) {
            buttons[i] = new QRadioButton(QString(QChar(u'A' + i)), advanced);
            buttons[i]->setObjectName(name.arg(i + 1));
            buttons[i]->setAutoExclusive(false);
            line->addWidget(buttons[i]);
        }
        line->addStretch();
        advGrid->addLayout(line, row, 1);
    };
    bandRow(QStringLiteral("Band option (3600):"), 2, opt_3600, QStringLiteral("opt_3600_%1"));
    bandRow(QStringLiteral("Band option (9600):"), 3, opt_9600, QStringLiteral("opt_9600_%1"));
    // Last, so that with room for one row the everyday controls come first.
    outer->addWidget(advanced);
}

// Every handler reads system_ when it runs, so the connections made once keep working after
// setSystem. The combos use activated, which fires only on a user's choice and never on refresh's
// setCurrentIndex.
void TrunkPanel::connectControls() {
    const QString settings = QStringLiteral("Trunk Settings");
    connect(cmb_type, &QComboBox::activated, this, [this, settings](int i) {
        // Only a change of type emits systemEdited, and it does so after the document holds the
        // new type.
        edit_(settings, [this, i] { doc_.system(system_).cmb_type = i; });
        Q_EMIT systemEdited(system_);
    });
    for (int k = 0; k < 8; ++k)
        connect(cm_b[k], &QComboBox::activated, this, [this, k, settings](int i) {
            edit_(settings, [this, k, i] { doc_.system(system_).cm_b[k] = i; });
        });
    connect(cm_afs, &QComboBox::activated, this, [this, settings](int i) {
        edit_(settings, [this, i] { doc_.system(system_).cm_afs = i; });
    });
    // The step is stored as the item's text, not its index; refresh finds it again with findText.
    connect(cm_step, &QComboBox::activated, this, [this, settings](int i) {
        const QString step = cm_step->itemText(i);
        edit_(settings, [this, step] { doc_.system(system_).cm_step = step; });
    });
    // The member pointer picks which QString of TrunkSettings the box writes. editingFinished
    // fires on Return or when the box loses focus.
    const auto textField = [this, settings](QLineEdit* e, QString TrunkSettings::*field) {
        connect(e, &QLineEdit::editingFinished, this, [this, e, field, settings] {
            QString value = e->text().trimmed();
            // Only the base frequency is normalised. When committedFrequency gives no value, the
            // document is left unchanged.
            if (e == txt_fr) {
                const auto f = committedFrequency(e, doc_.system(system_).*field);
                if (!f) return;
                value = *f;
            }
            // Leaving a box without changing its value records no edit.
            if (doc_.system(system_).*field == value) return;
            edit_(settings, [this, field, value] { doc_.system(system_).*field = value; });
        });
    };
    textField(txt_fr, &TrunkSettings::txt_fr);
    textField(txt_off, &TrunkSettings::txt_off);
    textField(txt_idd, &TrunkSettings::txt_idd);
    for (int k = 0; k < 5; ++k)
        connect(chk_sb[k], &QCheckBox::toggled, this, [this, k, settings](bool on) {
            edit_(settings, [this, k, on] { doc_.system(system_).chk_sb[k] = on; });
        });
    // Band option buttons behave as one choice per group, yet show whatever
    // combination a decoded image holds.
    for (int k = 0; k < 3; ++k)
        connect(opt_3600[k], &QRadioButton::clicked, this, [this, k, settings] {
            // A click sets the chosen bit and clears the rest; clicking B gives {false, true,
            // false}. refresh then unchecks the other buttons, because with auto-exclusivity off
            // the widgets would not do it themselves.
            edit_(settings, [this, k] {
                auto& o = doc_.system(system_).opt_3600;
                for (int i = 0; i < 3; ++i)
                    o[i] = (i == k);
            });
            refresh();
        });
    for (int k = 0; k < 2; ++k)
        connect(opt_9600[k], &QRadioButton::clicked, this, [this, k, settings] {
            edit_(settings, [this, k] {
                auto& o = doc_.system(system_).opt_9600;
                for (int i = 0; i < 2; ++i)
                    o[i] = (i == k);
            });
            refresh();
        });
    // cellChanged fires for setText calls from code as well as for typing; bandPlanCellChanged
    // filters those out through edit_.refreshing.
    connect(bandPlan, &QTableWidget::cellChanged, this, &TrunkPanel::bandPlanCellChanged);
}

void TrunkPanel::applyPlan() {
    const int plan = cmb_plan->currentIndex();
    // The document replaces the system's table with the chosen plan, and refresh then shows the
    // new rows.
    edit_(QStringLiteral("Apply Band Plan"), [this, plan] { doc_.applyBandPlan(system_, plan); });
    refresh();
}

void TrunkPanel::bandPlanCellChanged(int row, int column) {
    // Skips the cell writes made by refresh and by this handler itself.
    if (edit_.refreshing) return;
    QString value = bandPlan->item(row, column)->text().trimmed();
    const QString previous = doc_.bandPlan(system_).at(row + 1, column + 1);
    // Base frequencies take the four-decimal form; a refused one comes back.
    if ((column == 3 || column == 5) && !value.isEmpty()) {
        const auto f = formatFrequency(value, FrequencyUse::PlanBase);
        // Writing the cell fires cellChanged again, so the flag is raised around the write. A
        // refused value puts the stored text back, beeps and records no edit.
        edit_.refreshing = true;
        bandPlan->item(row, column)->setText(f ? *f : previous);
        edit_.refreshing = false;
        if (!f) {
            QApplication::beep();
            return;
        }
        value = *f;
    }
    // The comparison runs after formatting, so a value that formats to the stored text records no
    // edit.
    if (previous == value) return;
    edit_(QStringLiteral("Band Plan"),
          [this, row, column, value] { doc_.bandPlan(system_).set(row + 1, column + 1, value); });
}

void TrunkPanel::setSystem(int system) {
    // An out-of-range number is ignored, and the panel keeps showing its current system.
    if (system < 0 || system >= limits::Systems) return;
    system_ = system;
    // The tool tips depend on system_, because each system has its own block in the image.
    placeTips();
    refresh();
}

void TrunkPanel::placeTips() {
    // Offsets in the system's block of the image: the flags byte and the
    // band-option byte.
    constexpr int FlagsAt = 308;
    constexpr int BandOptionsAt = 318;
    constexpr int Bits3600[3] = {0, 1, 3};
    constexpr int Bits9600[2] = {2, 4};
    // Each system's block starts at TrunkBlockLength × system_. The five flag boxes map to bits
    // 0–4 of the flags byte; the 3600 options use bits 0, 1 and 3, and the 9600 options bits 2 and
    // 4, of the band-option byte.
    const int block = codec::TrunkBlockLength * system_;
    for (int i = 0; i < 5; ++i)
        chk_sb[i]->setToolTip(imagePlace(codec::Field::TrunkBlocks, block + FlagsAt, 1, i) +
                              QStringLiteral("; a set box clears the bit"));
    for (int i = 0; i < 3; ++i)
        opt_3600[i]->setToolTip(
            imagePlace(codec::Field::TrunkBlocks, block + BandOptionsAt, 1, Bits3600[i]));
    for (int i = 0; i < 2; ++i)
        opt_9600[i]->setToolTip(
            imagePlace(codec::Field::TrunkBlocks, block + BandOptionsAt, 1, Bits9600[i]));
}

void TrunkPanel::refresh() {
    // Everything below is a write from code; the flag keeps bandPlanCellChanged from treating it
    // as an edit.
    edit_.refreshing = true;
    const TrunkSettings& t = doc_.system(system_);
    cmb_type->setCurrentIndex(t.cmb_type);
    for (int k = 0; k < 8; ++k)
        cm_b[k]->setCurrentIndex(t.cm_b[k]);
    cm_afs->setCurrentIndex(t.cm_afs);
    // A stored step that is not in the list gives -1, which leaves no item selected.
    const int step = cm_step->findText(t.cm_step);
    cm_step->setCurrentIndex(step);
    if (step < 0) cm_step->setEditText(t.cm_step);
    txt_fr->setText(t.txt_fr);
    txt_off->setText(t.txt_off);
    txt_idd->setText(t.txt_idd);
    for (int k = 0; k < 5; ++k)
        chk_sb[k]->setChecked(t.chk_sb[k]);
    for (int k = 0; k < 3; ++k)
        opt_3600[k]->setChecked(t.opt_3600[k]);
    for (int k = 0; k < 2; ++k)
        opt_9600[k]->setChecked(t.opt_9600[k]);
    const BandPlanTable& plan = doc_.bandPlan(system_);
    for (int r = 0; r < bandplan::PlanRows; ++r)
        for (int c = 0; c < 6; ++c)
            bandPlan->item(r, c)->setText(plan.at(r + 1, c + 1));
    edit_.refreshing = false;
}

} // namespace uvo

/*
 * Three small dialogs that only gather input: the alpha tag dialog exposes its radio choices
 * through getters for the caller to read after exec, while the find/replace and check dialogs push
 * requests out through std::function callbacks the caller sets, doing nothing when none is set. A
 * shared helper builds each group of radio buttons so that a button's id equals its caption's
 * position.
 */
#include "editing/ui/tool_dialogs.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace uvo {

namespace {
// Each button gets its caption's index as id and the first is checked, so a group built here holds
// a choice from the start; captions must not be empty, or button(0) is null.
QGroupBox* radios(const QString& title, const QStringList& captions, QButtonGroup* group) {
    auto* box = new QGroupBox(title);
    auto* l = new QVBoxLayout(box);
    for (int i = 0; i < captions.size(); ++i) {
        auto* b = new QRadioButton(captions[i]);
        group->addButton(b, i);
        l->addWidget(b);
    }
    group->button(0)->setChecked(true);
    return box;
}
} // namespace

AlphaTagDialog::AlphaTagDialog(Purpose purpose, QWidget* parent)
    : QDialog(parent), purpose_(purpose) {
    setWindowTitle(purpose == Purpose::Justify ? QStringLiteral("Justify Alpha Tags:")
                                               : QStringLiteral("Convert Alpha Tags:"));
    auto* top = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    align_ = new QButtonGroup(this);
    case_ = new QButtonGroup(this);
    // Both groups are built whatever the purpose and only one is shown, so the hidden one still
    // reports its first button.
    QGroupBox* a =
        radios(QStringLiteral("Alignment:"),
               {QStringLiteral("Left"), QStringLiteral("Center"), QStringLiteral("Right")}, align_);
    QGroupBox* c = radios(QStringLiteral("Convert To:"),
                          {QStringLiteral("Upper case"), QStringLiteral("Lower case"),
                           QStringLiteral("Special ( Sample Text )")},
                          case_);
    a->setVisible(purpose == Purpose::Justify);
    c->setVisible(purpose == Purpose::Convert);
    row->addWidget(a);
    row->addWidget(c);
    // The two scope radios share the group box as parent, so Qt's auto-exclusivity pairs them
    // without a button group; all grids is the default.
    auto* scope = new QGroupBox(QStringLiteral("Grids:"));
    auto* sl = new QVBoxLayout(scope);
    currentOnly_ = new QRadioButton(QStringLiteral("Current Grid"));
    auto* all = new QRadioButton(QStringLiteral("All Grids"));
    all->setChecked(true);
    sl->addWidget(currentOnly_);
    sl->addWidget(all);
    row->addWidget(scope);
    top->addLayout(row);
    auto* buttons = new QDialogButtonBox;
    buttons->addButton(QStringLiteral("Apply"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);
}

// The id is the button's position among Left, Center and Right, cast straight to the enum, so
// position 0, 1 or 2 becomes the enum value with that number.
TagAlignment AlphaTagDialog::alignment() const {
    return TagAlignment(align_->checkedId());
}

// Same mapping by position: 0 upper, 1 lower, 2 special.
TagCase AlphaTagDialog::tagCase() const {
    return TagCase(case_->checkedId());
}

bool AlphaTagDialog::currentGridOnly() const {
    return currentOnly_->isChecked();
}

FindReplaceDialog::FindReplaceDialog(const QStringList& columns, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Find/Replace Data"));
    auto* g = new QGridLayout(this);
    find_ = new QLineEdit;
    replace_ = new QLineEdit;
    column_ = new QComboBox;
    // With an empty column list the combo stays empty and request reports an empty column.
    column_->addItems(columns);
    column_->setCurrentIndex(0);
    auto* findButton = new QPushButton(QStringLiteral("Find >"));
    auto* replaceButton = new QPushButton(QStringLiteral("Replace >"));
    g->addWidget(new QLabel(QStringLiteral("Find:")), 0, 0);
    g->addWidget(find_, 0, 1);
    g->addWidget(findButton, 0, 2);
    g->addWidget(new QLabel(QStringLiteral("Replace By:")), 1, 0);
    g->addWidget(replace_, 1, 1);
    g->addWidget(replaceButton, 1, 2);
    auto* in = new QHBoxLayout;
    in->addWidget(column_);
    in->addWidget(new QLabel(QStringLiteral("column.")));
    g->addWidget(new QLabel(QStringLiteral("In:")), 2, 0);
    g->addLayout(in, 2, 1);
    auto* current = new QRadioButton(QStringLiteral("Current Bank"));
    allBanks_ = new QRadioButton(QStringLiteral("All Banks"));
    current->setChecked(true);
    auto* scope = new QHBoxLayout;
    scope->addWidget(current);
    scope->addWidget(allBanks_);
    g->addLayout(scope, 3, 1);
    auto* done = new QPushButton(QStringLiteral("Done"));
    g->addWidget(done, 3, 2);
    // Each click builds a fresh request from the fields as they are at that moment; with no
    // callback set the click does nothing.
    connect(findButton, &QPushButton::clicked, this, [this] {
        if (onFind) onFind(request());
    });
    connect(replaceButton, &QPushButton::clicked, this, [this] {
        if (onReplace) onReplace(request());
    });
    connect(done, &QPushButton::clicked, this, &QDialog::accept);
}

FindReplaceDialog::Request FindReplaceDialog::request() const {
    // The column travels as its visible text, not its index.
    return {find_->text(), replace_->text(), column_->currentText(), allBanks_->isChecked()};
}

CheckDialog::CheckDialog(std::vector<CheckProblem> problems, QWidget* parent)
    : QDialog(parent), problems_(std::move(problems)) {
    setWindowTitle(QStringLiteral("Check Bank/Channels"));
    auto* top = new QVBoxLayout(this);
    top->addWidget(new QLabel(
        problems_.empty()
            ? QStringLiteral("No problems found: the scanner can take every bank and channel.")
            : QStringLiteral("%1 problem(s); double-click a line to go to the cell.")
                  .arg(problems_.size())));
    list_ = new QListWidget;
    for (const CheckProblem& p : problems_)
        list_->addItem(p.line());
    top->addWidget(list_);
    // Rows were added in problems_ order, so a row number indexes problems_ directly; the range
    // check covers an item not in the list, for which row returns -1.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int i = list_->row(item);
        if (onGoTo && i >= 0 && i < int(problems_.size())) onGoTo(problems_[size_t(i)]);
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);
    // Starts at 640 by 360 so typical problem lines fit without resizing.
    resize(640, 360);
}

} // namespace uvo

/*
 * Builds the Frequencies page: a tab bar with one tab per bank, a header row with the bank's name
 * and its Enabled and Closed flags, and a stacked widget holding one grid view per bank's channel
 * grid, made through the shared GridViewSet. bank_ holds the bank shown, and each header edit
 * writes to that bank as one recorded step and then emits bankEdited. Tab clicks are only reported
 * through bankChosen. The page changes bank when showBank is called.
 */
#include "shell/frequency_page.h"

#include "session/session.h"
#include "shell/grid_view_set.h"
#include "shell/settings_panel.h"
#include "widgets/grid_view.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace uvo {

FrequencyPage::FrequencyPage(Session& session, GridViewSet& views, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("page_frequencies"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("tab_banks"));
    tabs_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The tab index equals the bank index, and the labels count from 1, so index 0 is "Bank 1".
    for (int b = 0; b < limits::Banks; ++b)
        tabs_->addTab(QStringLiteral("Bank %1").arg(b + 1));
    layout->addWidget(tabs_);

    auto* header = new QHBoxLayout;
    txt_bname = new QLineEdit(this);
    txt_bname->setObjectName(QStringLiteral("txt_bname"));
    restrictToTagText(txt_bname, limits::AlphaTagLength);
    // The field is limited to the width of 16 'W' characters in its own font.
    txt_bname->setMaximumWidth(txt_bname->fontMetrics().horizontalAdvance(QString(16, u'W')));
    chk_enabled = new QCheckBox(QStringLiteral("Enabled"), this);
    chk_enabled->setObjectName(QStringLiteral("chk_enabled"));
    chk_closed = new QCheckBox(QStringLiteral("Closed"), this);
    chk_closed->setObjectName(QStringLiteral("chk_closed"));
    auto* nameLabel = new QLabel(QStringLiteral("Bank &name:"), this);
    nameLabel->setBuddy(txt_bname);
    header->addWidget(nameLabel);
    header->addWidget(txt_bname);
    header->addSpacing(12);
    header->addWidget(chk_enabled);
    header->addWidget(chk_closed);
    header->addStretch();
    layout->addLayout(header);

    ScannerDocument& doc = session_.document();
    // The name is cut to AlphaTagLength and then trimmed. An unchanged name records nothing, so
    // leaving the field without a change adds no undo step.
    connect(txt_bname, &QLineEdit::editingFinished, this, [this, &doc] {
        // The bank is copied now, so the recorded step writes to this bank even if bank_ changes
        // later.
        const int b = bank_;
        const QString name = txt_bname->text().left(limits::AlphaTagLength).trimmed();
        if (doc.banks().name[b] == name) return;
        session_.record(QStringLiteral("Bank Name"),
                        [&doc, b, name] { doc.banks().name[b] = name; });
        Q_EMIT bankEdited();
    });
    // clicked is emitted only by user action, not by setChecked, so reloading the header never
    // records a step here.
    connect(chk_enabled, &QCheckBox::clicked, this, [this, &doc](bool on) {
        const int b = bank_;
        session_.record(QStringLiteral("Bank Enabled"),
                        [&doc, b, on] { doc.banks().enabled[b] = on; });
        Q_EMIT bankEdited();
    });
    connect(chk_closed, &QCheckBox::clicked, this, [this, &doc](bool on) {
        const int b = bank_;
        session_.record(QStringLiteral("Bank Closed"),
                        [&doc, b, on] { doc.banks().closed[b] = on; });
        Q_EMIT bankEdited();
    });

    stack_ = new QStackedWidget(this);
    for (int b = 0; b < limits::Banks; ++b) {
        // The stack page index equals the bank index, and the views are named convgrid0, convgrid1
        // and so on; showBank relies on that match.
        views_[b] = views.create(doc.convgrid(b), QStringLiteral("convgrid%1").arg(b), stack_);
        stack_->addWidget(views_[b]);
    }
    layout->addWidget(stack_, 1);
    // Tab changes are forwarded unchanged as bankChosen. Changes made by showBank do not reach it,
    // because the tab's signals are blocked there.
    connect(tabs_, &QTabBar::currentChanged, this, &FrequencyPage::bankChosen);
    connect(tabs_, &QTabBar::customContextMenuRequested, this,
            [this](const QPoint& pos) { Q_EMIT bankTabMenuRequested(tabs_->mapToGlobal(pos)); });
}

void FrequencyPage::showBank(int bank) {
    bank_ = bank;
    {
        // The blocker lasts only for the tab change, so the stack and header updates below are not
        // affected by it.
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(bank);
    }
    stack_->setCurrentIndex(bank);
    refreshHeader();
}

void FrequencyPage::refreshHeader() {
    const BankTable& banks = session_.document().banks();
    // Signals are blocked while the three widgets are set, so reloading does not reach the
    // handlers that record edits.
    const QSignalBlocker a(txt_bname), c(chk_enabled), d(chk_closed);
    txt_bname->setText(banks.name[bank_]);
    chk_enabled->setChecked(banks.enabled[bank_] != 0);
    // Banks at or beyond ClosedFlagSlots always show Closed unchecked.
    chk_closed->setChecked(bank_ < limits::ClosedFlagSlots && banks.closed[bank_] != 0);
}

GridView* FrequencyPage::view(int bank) const {
    // An index outside the banks, such as -1 or Banks, gives null.
    return bank >= 0 && bank < limits::Banks ? views_[bank] : nullptr;
}

} // namespace uvo

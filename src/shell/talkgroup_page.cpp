/*
 * Assembles the TalkGroups page: a tab bar with one tab per bank, a bold heading, and a vertical
 * splitter with a scrolled TrunkPanel above a stack of talkgroup grid views, one per trunk system.
 * Trunk panel edits run through the session's record under their names, and each system edit
 * refreshes the heading and is emitted again. showSystem keeps the tabs, stack, panel and heading
 * on the same system index, while user tab changes only go out as bankChosen.
 */
#include "shell/talkgroup_page.h"

#include "document/value_lists.h"
#include "session/session.h"
#include "shell/grid_view_set.h"
#include "shell/trunk_panel.h"
#include "widgets/grid_view.h"

#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace uvo {

TalkgroupPage::TalkgroupPage(Session& session, GridViewSet& views, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("page_talkgroups"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    tabs_ = new QTabBar(this);
    tabs_->setObjectName(QStringLiteral("tab_trunkbanks"));
    for (int b = 0; b < limits::Banks; ++b)
        tabs_->addTab(QStringLiteral("Bank %1").arg(b + 1));
    layout->addWidget(tabs_);
    // A tab click is only forwarded as bankChosen; the page does not switch itself and waits for
    // showSystem.
    connect(tabs_, &QTabBar::currentChanged, this, &TalkgroupPage::bankChosen);

    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("lbl_trunk"));
    QFont bold = title_->font();
    bold.setBold(true);
    title_->setFont(bold);
    layout->addWidget(title_);

    // Trunk settings above, talkgroups below; the splitter lets the user
    // trade one for the other.
    auto* split = new QSplitter(Qt::Vertical, this);
    split->setObjectName(QStringLiteral("trunk_split"));
    split->setChildrenCollapsible(false);
    // The panel is created without a parent; setWidget on the scroll area below takes ownership of
    // it.
    trunkPanel_ = new TrunkPanel(session_.document());
    trunkPanel_->setEditHook([this](const QString& name, const std::function<void()>& change) {
        session_.record(name, change);
    });
    auto* area = new QScrollArea(split);
    area->setWidget(trunkPanel_);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setMinimumHeight(80);
    connect(trunkPanel_, &TrunkPanel::systemEdited, this, [this] {
        refreshTitle();
        Q_EMIT systemEdited();
    });
    stack_ = new QStackedWidget(split);
    // Every system's view is made up front, so switching systems only flips the stack page.
    for (int s = 0; s < limits::Systems; ++s) {
        views_[s] = views.create(session_.document().trunkgrid(s),
                                 QStringLiteral("trunkgrid%1").arg(s), stack_);
        stack_->addWidget(views_[s]);
    }
    split->addWidget(area);
    split->addWidget(stack_);
    // Extra height goes to the grid; the trunk settings keep their height as the window grows.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    // The panel starts at its size hint and the grid at 400 pixels.
    split->setSizes({trunkPanel_->sizeHint().height(), 400});
    layout->addWidget(split, 1);
}

void TalkgroupPage::showSystem(int system) {
    system_ = system;
    {
        // The blocker keeps setCurrentIndex from emitting currentChanged, so showing a system
        // never sends bankChosen back out.
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(system);
    }
    // Tabs and stack get the same index, so tab b and page b must belong to the same system.
    stack_->setCurrentIndex(system);
    trunkPanel_->setSystem(system);
    refreshTitle();
}

void TalkgroupPage::refreshTitle() {
    const ScannerDocument& doc = session_.document();
    // system_ is zero-based, so the heading shows it plus one.
    title_->setText(QStringLiteral("Bank %1 - %2 (%3)")
                        .arg(system_ + 1)
                        .arg(doc.banks().name[system_],
                             lists::systemTypes().value(doc.system(system_).cmb_type)));
}

// Out-of-range indexes give nullptr instead of reading past the array; callers must check.
GridView* TalkgroupPage::view(int system) const {
    return system >= 0 && system < limits::Systems ? views_[system] : nullptr;
}

} // namespace uvo

/*
 * Builds a vertical splitter with a navigation tree above a labelled message list, and turns tree
 * picks into chosen(view, bank) signals. Each node keeps a key string in its user role: the five
 * top-level nodes carry the view keys, and the first two get one child per bank keyed "BANK-n" or
 * "TRG-n". activate maps a key back to a view index or a 0-based bank. updateNames relabels the
 * bank children from the document and moves the current node without emitting anything. The
 * message list's context menu is passed on as a global position for the owner to show.
 */
#include "shell/browser_pane.h"

#include "document/scanner_document.h"
#include "document/value_lists.h"

#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace uvo {

namespace {
// Role that holds each node's key; activate reads it back.
constexpr int KeyRole = Qt::UserRole;

const QStringList& viewNames() {
    static const QStringList names{"Frequencies", "TalkGroups", "Settings", "Configuration",
                                   "Search Limits"};
    return names;
}
// Runs parallel to viewNames: index v in both lists names the same top-level node, and activate
// takes its view number from this order.
const QStringList& viewKeys() {
    static const QStringList keys{"CNVG-", "TRG-", "SET-", "CFG-00", "LIM-"};
    return keys;
}
} // namespace

BrowserPane::BrowserPane(QWidget* parent) : QSplitter(Qt::Vertical, parent) {
    setObjectName(QStringLiteral("browser_pane"));
    tree_ = new QTreeWidget(this);
    tree_->setObjectName(QStringLiteral("tvw_browser"));
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    // Clicks, activation and changes of the current item all lead to activate, so one pick can
    // emit chosen more than once.
    connect(tree_, &QTreeWidget::itemActivated, this, &BrowserPane::activate);
    connect(tree_, &QTreeWidget::itemClicked, this, &BrowserPane::activate);
    // Arrow keys in the tree move through the views as well.
    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* now) { activate(now); });

    auto* logPane = new QWidget(this);
    auto* logLayout = new QVBoxLayout(logPane);
    logLayout->setContentsMargins(0, 2, 0, 0);
    logLayout->setSpacing(2);
    logLayout->addWidget(new QLabel(QStringLiteral("Messages"), logPane));
    messages_ = new QListWidget(logPane);
    logLayout->addWidget(messages_);
    messages_->setObjectName(QStringLiteral("lst_browser"));
    messages_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    messages_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(messages_, &QListWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // The position arrives in viewport coordinates and is mapped to global ones before the
        // signal is sent.
        Q_EMIT messageMenuRequested(messages_->viewport()->mapToGlobal(pos));
    });
    addWidget(tree_);
    addWidget(logPane);
    // The tree gets three parts of the height for each part the message pane gets.
    setStretchFactor(0, 3);
    setStretchFactor(1, 1);

    for (int v = 0; v < viewNames().size(); ++v) {
        auto* node = new QTreeWidgetItem(tree_, {viewNames()[v]});
        node->setData(0, KeyRole, viewKeys()[v]);
        // Frequencies gets children "BANK-1", "BANK-2" and so on, and TalkGroups gets "TRG-1" and
        // so on. The other views get no children and stay collapsed.
        const QString childKey = v == 0 ? QStringLiteral("BANK-%1") : QStringLiteral("TRG-%1");
        if (v < 2)
            for (int b = 0; b < limits::Banks; ++b)
                (new QTreeWidgetItem(node))->setData(0, KeyRole, childKey.arg(b + 1));
        node->setExpanded(v < 2);
    }
}

void BrowserPane::updateNames(const ScannerDocument& doc, int view, int bank) {
    // Depends on the constructor's order: node 0 holds the bank children and node 1 the system
    // children, with limits::Banks of each.
    QTreeWidgetItem* banks = tree_->topLevelItem(0);
    QTreeWidgetItem* systems = tree_->topLevelItem(1);
    for (int b = 0; b < limits::Banks; ++b) {
        banks->child(b)->setText(0,
                                 QStringLiteral("Bank %1: %2").arg(b + 1).arg(doc.banks().name[b]));
        const int type = doc.system(b).cmb_type;
        // The bank's system type indexes the list of type names. QList::value gives an empty
        // string for an index out of range, so an unknown type shows as "Bank n: ".
        systems->child(b)->setText(
            0, QStringLiteral("Bank %1: %2").arg(b + 1).arg(lists::systemTypes().value(type)));
    }
    // The node of what is on screen is the current one.
    QTreeWidgetItem* current = tree_->topLevelItem(view);
    // For views 0 and 1 the bank's child becomes current instead of the top-level node; bank is
    // 0-based here.
    if (view == 0) current = banks->child(bank);
    if (view == 1) current = systems->child(bank);
    // Blocked so that moving the current item does not fire currentItemChanged into activate,
    // which would send chosen back to the caller.
    const QSignalBlocker block(tree_);
    tree_->setCurrentItem(current);
}

void BrowserPane::activate(QTreeWidgetItem* item) {
    if (!item) return;
    const QString key = item->data(0, KeyRole).toString();
    // Top-level keys are matched whole and checked first. "TRG-" is both the TalkGroups key and a
    // child prefix, so the node keyed "TRG-" gives view 1 with bank -1.
    const int v = viewKeys().indexOf(key);
    if (v >= 0) return Q_EMIT chosen(v, -1);
    const int dash = key.indexOf(QLatin1Char('-'));
    // Child keys split at the dash: "TRG-3" gives kind "TRG-" and number 3, which is emitted as
    // view 1, bank 2.
    const QString kind = key.left(dash + 1);
    const int number = key.mid(dash + 1).toInt();
    if (kind == QLatin1String("BANK-")) Q_EMIT chosen(0, number - 1);
    if (kind == QLatin1String("TRG-")) Q_EMIT chosen(1, number - 1);
}

void BrowserPane::selectAllMessages() {
    messages_->selectAll();
}

QString BrowserPane::selectedMessages() const {
    QStringList lines;
    for (int i = 0; i < messages_->count(); ++i)
        if (messages_->item(i)->isSelected()) lines << messages_->item(i)->text();
    // Lines are joined with CR LF in list order, not in the order they were selected.
    return lines.join(QStringLiteral("\r\n"));
}

void BrowserPane::deleteSelectedMessages() {
    // Deleting a QListWidgetItem also removes it from its list.
    qDeleteAll(messages_->selectedItems());
}

} // namespace uvo

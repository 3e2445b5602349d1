/*
 * Opens one system's band plan in a grid of its own, runs the Edit-menu and pop-up commands on it,
 * and writes it back only on OK. GridEditorModel owns the table being edited. The view and the
 * grid_ops functions work on model_.grid() through state_, whose document pointer is null, so
 * edits there leave the document untouched. Menu actions, pop-up picks from the view and the arrow
 * buttons all go through runCommand or nextCell. accept commits the last cell edit and records the
 * model's bewaar as one undo step.
 */
#include "editing/ui/grid_editor_dialog.h"

#include "document/interaction.h"
#include "editing/grid_ops.h"
#include "session/session.h"
#include "widgets/grid_view.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace uvo {

// One list feeds both the Edit menu and the pop-up, so a caption added here appears in both and
// needs a branch in runCommand; an unknown caption does nothing there.
const QStringList& GridEditorDialog::commandCaptions() {
    static const QStringList c{"Cut",      "Copy",       "Paste",
                               "Shift Up", "Shift Down", "Paste Frequencies",
                               "Delete",   "Fill Down"};
    return c;
}

GridEditorDialog::GridEditorDialog(Session& session, int system, QWidget* parent)
    : QDialog(parent), session_(session), model_(session.document(), system) {
    setObjectName(QStringLiteral("frm_editor"));
    setWindowTitle(model_.caption());
    // The editor grid is not part of the document until OK: its edits leave
    // the document and its modified flag alone.
    state_.ui = &session.ui();
    state_.document = nullptr;
    state_.currentGrid = model_.grid();

    auto* outer = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    for (const QString& c : commandCaptions())
        edit->addAction(c, this, [this, c] { runCommand(c); });
    outer->setMenuBar(bar);

    view_ = new GridView(this);
    view_->setObjectName(QStringLiteral("editorgrid"));
    view_->setEditingState(&state_);
    view_->setGrid(model_.grid());
    // The pop-up only lists captions; a choice comes back through commandRequested to runCommand.
    view_->setPopupFiller([](QMenu* menu) {
        menu->addAction(GridView::EditCaption);
        menu->addSeparator();
        for (const QString& c : commandCaptions())
            menu->addAction(c);
    });
    connect(view_, &GridView::commandRequested, this, &GridEditorDialog::runCommand);
    outer->addWidget(view_);

    auto* row = new QHBoxLayout;
    auto* prev = new QToolButton(this);
    prev->setArrowType(Qt::LeftArrow);
    prev->setToolTip(QStringLiteral("Previous cell"));
    auto* next = new QToolButton(this);
    next->setArrowType(Qt::RightArrow);
    next->setToolTip(QStringLiteral("Next cell"));
    connect(prev, &QToolButton::clicked, this, [this] { nextCell(-1); });
    connect(next, &QToolButton::clicked, this, [this] { nextCell(+1); });
    row->addWidget(prev);
    row->addWidget(next);
    auto* load = new QPushButton(QStringLiteral("Load Reband Table"), this);
    // The reband table loads into the model alone; like other edits, it reaches the document only
    // on OK.
    connect(load, &QPushButton::clicked, this, [this] { model_.loadRebandTable(); });
    row->addWidget(load);
    row->addStretch();
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QDialogButtonBox::Ok);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &GridEditorDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    row->addWidget(buttons);
    outer->addLayout(row);

    // Wide enough for the row header and five 80-pixel columns, and tall enough for all
    // bandplan::PlanRows rows, so the whole plan shows without scrolling.
    const int width =
        view_->verticalHeader()->sizeHint().width() + 5 * 80 + 2 * view_->frameWidth() + 4;
    view_->setMinimumSize(width, view_->horizontalHeader()->sizeHint().height() +
                                     (bandplan::PlanRows)*view_->rowHeight(0) +
                                     2 * view_->frameWidth() + 4);
}

void GridEditorDialog::runCommand(const QString& caption) {
    Grid* g = model_.grid();
    // The open cell edit is committed first, so the command sees the typed value.
    view_->finishEdit(true);
    if (caption == QLatin1String("Cut"))
        g_cut(state_, g);
    else if (caption == QLatin1String("Copy"))
        g_copy(state_, g);
    else if (caption == QLatin1String("Paste"))
        g_paste(state_, g);
    else if (caption.startsWith(QLatin1String("Shift Up")))
        g_shift_up(state_, g);
    else if (caption.startsWith(QLatin1String("Shift Down")))
        g_shift_down(state_, g);
    else if (caption == QLatin1String("Paste Frequencies"))
        model_.pasteFrequencies(session_.ui().clipboardText(), &session_.ui());
    else if (caption == QLatin1String("Delete"))
        g_delete_cells(state_, g);
    else if (caption == QLatin1String("Fill Down"))
        g_fill_down(state_, g);
}

void GridEditorDialog::nextCell(int step) {
    Grid* g = model_.grid();
    // Data cells start at row 1 and column 1; a cursor on row or column 0 is treated as 1.
    const int lastCol = int(GridEditorModel::columns().size());
    int r = std::max(1, g->row()), c = std::max(1, g->col()) + step;
    // Example with 5 columns and rows() of 11: stepping right from row 10, column 5 gives c = 6,
    // so the cursor wraps to row 1, column 1. Stepping left from row 1, column 1 goes to row 10,
    // column 5.
    if (c > lastCol) {
        c = 1;
        r = r + 1 < g->rows() ? r + 1 : 1;
    } else if (c < 1) {
        c = lastCol;
        r = r > 1 ? r - 1 : g->rows() - 1;
    }
    g->setCursor(r, c);
}

void GridEditorDialog::accept() {
    // Commits a pending cell edit before the table is written back.
    view_->finishEdit(true);
    // The undo step is named after the window caption, which the constructor took from
    // model_.caption().
    session_.record(windowTitle(), [this] { model_.bewaar(); });
    QDialog::accept();
}

} // namespace uvo

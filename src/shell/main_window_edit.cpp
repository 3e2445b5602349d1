// Edit, Options and grid pop-up commands on the current grid, and undo/redo.
#include "shell/main_window.h"

#include "document/interaction.h"
#include "editing/document_history.h"
#include "editing/grid_ops.h"
#include "editing/line_tools.h"
#include "shell/trunk_panel.h"

#include <QAction>
#include <QTime>

namespace uvo {

namespace {
// The undo step of a command is named after its caption without the key hint
// ("Shift Up   CTRL-U" → "Shift Up").
QString stepName(const QString& caption) {
    // Three spaces separate a caption from its key hint. With none, indexOf gives -1 and the whole
    // caption is kept, and trimmed() drops trailing blanks, so "Save As " would come back as "Save
    // As".
    const int hint = caption.indexOf(QStringLiteral("   "));
    return (hint < 0 ? caption : caption.left(hint)).trimmed();
}

// Appends the wall-clock time as HH:mm:ss to the text, for example "Cut 14:03:07".
QString stamp(const QString& what) {
    return what + QLatin1Char(' ') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}
} // namespace

// The grid commands in this file reach history_ only through this call, so the name given here is
// the step name that updateUndoActions later reads back from history_.
void MainWindow::record(const QString& name, const std::function<void()>& command) {
    history_->record(name, command);
}

// Binds the command to the grid that has the focus at call time. With no current grid, only the
// prompt is shown and record is never called, so no step is added.
void MainWindow::onGrid(const QString& name, const std::function<void(Grid*)>& command) {
    Grid* grid = editing_.currentGrid;
    if (!grid) {
        ui_->message(QStringLiteral("Please click on a grid first."));
        return;
    }
    record(name, [&] { command(grid); });
}

Grid* MainWindow::channelGridOfCurrentBank() const {
    return doc_.convgrid(currentBank_);
}

// Returns true when the caption names an Edit command it handled, and false so that runGridCommand
// can try optionsCommand next. Undo and Redo match by prefix, so a caption with more text after
// the word still reaches them.
bool MainWindow::editCommand(const QString& caption) {
    const QString name = stepName(caption);
    if (caption.startsWith(QLatin1String("Undo"))) {
        undo();
        return true;
    }
    if (caption.startsWith(QLatin1String("Redo"))) {
        redo();
        return true;
    }
    if (caption == QLatin1String("Cut")) {
        onGrid(name, [this](Grid* g) {
            g_cut(editing_, g);
            ui_->diagnostic(stamp(QStringLiteral("Cut")));
        });
    } else if (caption == QLatin1String("Copy")) {
        onGrid(name, [this](Grid* g) { g_copy(editing_, g); });
    } else if (caption == QLatin1String("Paste")) {
        onGrid(name, [this](Grid* g) {
            g_paste(editing_, g);
            ui_->diagnostic(stamp(QStringLiteral("Paste")));
        });
    } else if (caption == QLatin1String("Delete")) {
        onGrid(name, [this](Grid* g) { g_delete_cells(editing_, g); });
    } else if (caption == QLatin1String("Cut Line")) {
        // Cut Line, Copy Line and Paste Line run g_select_lines first and then the ordinary cell
        // operation, both inside one recorded step.
        onGrid(name, [this](Grid* g) {
            g_select_lines(g);
            g_cut(editing_, g);
            ui_->diagnostic(stamp(QStringLiteral("Cut Line")));
        });
    } else if (caption == QLatin1String("Copy Line")) {
        onGrid(name, [this](Grid* g) {
            g_select_lines(g);
            g_copy(editing_, g);
        });
    } else if (caption == QLatin1String("Paste Line")) {
        onGrid(name, [this](Grid* g) {
            g_select_lines(g);
            g_paste(editing_, g);
            ui_->diagnostic(stamp(QStringLiteral("Paste Line")));
        });
    } else if (caption == QLatin1String("Select All")) {
        onGrid(name, [](Grid* g) { g_select_all(g); });
    } else if (caption == QLatin1String("Paste Frequencies")) {
        // Not routed through onGrid, so no focused grid is needed; the target grid is taken from
        // the bank on screen instead.
        pasteFrequencies();
    } else if (caption == QLatin1String("Shift Up   CTRL-U") ||
               caption == QLatin1String("Shift Up")) {
        // Both the menu caption with its key hint and the bare caption sent by the toolbar land
        // here. Both are recorded under one fixed step name.
        onGrid(QStringLiteral("Shift Up"), [this](Grid* g) { g_shift_up(editing_, g); });
    } else if (caption == QLatin1String("Shift Down   CTRL-D") ||
               caption == QLatin1String("Shift Down")) {
        onGrid(QStringLiteral("Shift Down"), [this](Grid* g) { g_shift_down(editing_, g); });
    } else if (caption == QLatin1String("Copy ID/Freq to Alpha Tag") ||
               caption == QLatin1String("Copy Frequency to Alpha Tag") ||
               caption == QLatin1String("Copy Talkgroup to Alpha Tag")) {
        // Three captions share one step name, so undo shows the same entry whichever of them was
        // used.
        onGrid(QStringLiteral("Copy to Alpha Tag"), [this](Grid* g) { g_copy_alpha(editing_, g); });
    } else if (caption == QLatin1String("Clear Current Grid")) {
        clearCurrentGrid();
    } else {
        return false;
    }
    return true;
}

// Same contract as editCommand: true when handled, false so that the caller falls back.
bool MainWindow::optionsCommand(const QString& caption) {
    if (caption == QLatin1String("Clear Selected Line(s)")) {
        onGrid(caption, [this](Grid* g) { g_clear_lines(editing_, g); });
    } else if (caption == QLatin1String("Remove Line")) {
        onGrid(caption, [this](Grid* g) {
            // g_remove_line gets a local scratch grid that lives only for the duration of this
            // call.
            Grid scratch;
            g_remove_line(editing_, g, &scratch);
        });
    } else if (caption == QLatin1String("Insert Empty Line") ||
               caption == QLatin1String("Insert Line")) {
        // Both insert captions record as "Insert Line". g_band_rows runs after the insert, once
        // the rows have moved.
        onGrid(QStringLiteral("Insert Line"), [this](Grid* g) {
            g_insert_line(editing_, g);
            g_band_rows(editing_, g, true);
        });
    } else if (caption == QLatin1String("Remove Empty Line(s)")) {
        onGrid(caption, [this](Grid* g) {
            Grid scratch;
            // Fixed banks keep their 50 (or 150) lines.
            g_r_elines(editing_, g, &scratch, false, true);
        });
    } else if (caption == QLatin1String("Fill Down")) {
        onGrid(caption, [this](Grid* g) { g_fill_down(editing_, g); });
    } else if (caption == QLatin1String("Fill Series")) {
        fillSeries();
    } else {
        return false;
    }
    return true;
}

void MainWindow::fillSeries() {
    Grid* g = editing_.currentGrid;
    if (!g) {
        ui_->message(QStringLiteral("Please click on a grid first."));
        return;
    }
    // Goes on only when the cursor column's header equals the alpha tag column name, ignoring
    // case, and the selection is one column wide (left equals right). Otherwise the message is
    // shown and nothing is recorded.
    if (g->header(g->col()).compare(editing_.alphaTagColumn, Qt::CaseInsensitive) != 0 ||
        g->selLeft() != g->selRight()) {
        ui_->message(QStringLiteral("Fill series only works in Alpha Tag Columns"));
        return;
    }
    record(QStringLiteral("Fill Series"), [this, g] { g_fill_series(editing_, g); });
}

void MainWindow::clearCurrentGrid() {
    Grid* g = editing_.currentGrid;
    if (!g) {
        ui_->message(QStringLiteral("Please click on a grid first."));
        return;
    }
    // Any answer other than Yes leaves the grid untouched and records nothing.
    if (ui_->question(QStringLiteral("All data in current grid will be lost, Continue?"),
                      QStringLiteral("Data Loss Warning"), Buttons::YesNo,
                      Icon::Critical) != Answer::Yes)
        return;
    record(QStringLiteral("Clear Current Grid"), [g] {
        g->clearData();
        // After the data is cleared, the cursor goes back to the first cell, (1, 1).
        g->setCursor(1, 1);
    });
}

void MainWindow::runGridCommand(const QString& caption) {
    // Order matters here. Pop-up-only captions are tried first; anything left falls through
    // editCommand, then optionsCommand, and only then shows "not defined".
    if (caption == QLatin1String("Edit  (F2)")) return editCell();
    if (caption == QLatin1String("Lower Case") || caption == QLatin1String("Upper Case") ||
        caption == QLatin1String("Special Case (Sample Text)") ||
        caption == QLatin1String("Remove Double Space(s)")) {
        // Upper Case gives mode 0, Lower Case 1, Special Case 2 and Remove Double Space(s) 3. The
        // last arm catches the fourth caption of the outer test.
        const int mode = caption.startsWith(QLatin1String("Upper"))     ? 0
                         : caption.startsWith(QLatin1String("Lower"))   ? 1
                         : caption.startsWith(QLatin1String("Special")) ? 2
                                                                        : 3;
        onGrid(caption, [this, mode](Grid* g) { g_change_case(editing_, g, mode); });
        return;
    }
    if (caption == QLatin1String("Convert Decimal")) return convertTalkgroups(false);
    if (caption == QLatin1String("Convert AFS")) return convertTalkgroups(true);
    if (caption == QLatin1String("Split Comments")) {
        onGrid(caption, [this](Grid* g) { splitComments(g); });
        return;
    }
    // The bank sub-menus carry no action in this edition.
    if (caption == QLatin1String("Copy To") || caption == QLatin1String("Move To")) return;
    // The prefix test catches every numbered bank item, for example "Bank 3".
    if (caption.startsWith(QLatin1String("Bank "))) return;
    if (editCommand(caption) || optionsCommand(caption)) return;
    fallback(QStringLiteral("not defined"));
}

// Undo and redo both refresh the menu texts and enabled states after each step.
void MainWindow::undo() {
    history_->undo();
    updateUndoActions();
}

void MainWindow::redo() {
    history_->redo();
    updateUndoActions();
}

void MainWindow::updateUndoActions() {
    // undoAction_ stays null until buildMenus has run, so a call made before then does nothing.
    // redoAction_ is set alongside it.
    if (!undoAction_) return;
    undoAction_->setText(history_->undoName());
    undoAction_->setEnabled(history_->canUndo());
    redoAction_->setText(history_->redoName());
    redoAction_->setEnabled(history_->canRedo());
}

} // namespace uvo

namespace uvo {

QString MainWindow::shortcutsText() {
    return shortcutsOverview();
}

void MainWindow::pasteFrequencies() {
    // Always into the frequency column of the bank on screen, from its cursor.
    Grid* g = channelGridOfCurrentBank();
    record(QStringLiteral("Paste Frequencies"), [this, g] { g_paste_frequencies(editing_, g); });
}

void MainWindow::splitComments(Grid* grid) {
    g_split_comments(editing_, grid);
}

void MainWindow::convertTalkgroups(bool toAfs) {
    const int s = currentBank_;
    // Only a system whose cmb_type is 2 passes. Any other system shows the EDACS message and
    // records nothing.
    if (doc_.system(s).cmb_type != 2) {
        ui_->message(QStringLiteral("Talkgroups can be converted in an EDACS system only."));
        return;
    }
    // g and s are captured by value, so the recorded command targets this bank's trunk grid and
    // system whichever bank is on screen when it runs.
    Grid* g = doc_.trunkgrid(s);
    record(toAfs ? QStringLiteral("Convert AFS") : QStringLiteral("Convert Decimal"),
           [this, g, s, toAfs] {
               if (toAfs)
                   g_convert_afs(editing_, g);
               else
                   g_convert_decimal(editing_, g);
               // The display follows the form the IDs are now in.
               doc_.system(s).cm_afs = toAfs ? 1 : 0;
           });
    // The trunk panel is refreshed once the command has been recorded.
    trunkPanel_->refresh();
}

} // namespace uvo

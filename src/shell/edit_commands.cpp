/*
 * Binds the captions of the Edit menu, the Options menu and the grid pop-up in a CommandTable to
 * operations on the session's current grid. Most commands go through onGrid, which checks that a
 * grid is current and wraps the operation in session_.record under one name. A few commands first
 * need a check of their own (a confirmation, a column test, the system type) and call record
 * themselves. The bank on screen comes from the currentBank callback. talkgroupsConverted is
 * emitted after a talkgroup conversion.
 */
#include "shell/edit_commands.h"

#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/grid_ops.h"
#include "editing/line_tools.h"
#include "session/session.h"
#include "shell/command_table.h"
#include "shell/grid_view_set.h"
#include "widgets/grid_view.h"

#include <QTime>

namespace uvo {

namespace {
// Appends the current time in 24-hour HH:mm:ss form to the caption for the message list.
QString stamp(const QString& what) {
    return what + QLatin1Char(' ') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}
const QString NoGrid = QStringLiteral("Please click on a grid first.");
} // namespace

EditCommands::EditCommands(Session& session, GridViewSet& views, std::function<int()> currentBank,
                           QObject* parent)
    : QObject(parent), session_(session), views_(views), currentBank_(std::move(currentBank)) {}

Grid* EditCommands::currentGrid() const {
    return session_.editing().currentGrid;
}

void EditCommands::onGrid(const QString& name, const std::function<void(Grid*)>& command) {
    // The grid is looked up once, before recording, so the command runs on the grid that was
    // current when the item was chosen.
    Grid* grid = currentGrid();
    if (!grid) {
        session_.ui().message(NoGrid);
        return;
    }
    session_.record(name, [&] { command(grid); });
}

void EditCommands::registerOn(CommandTable& t) {
    EditingState& st = session_.editing();
    Interaction& ui = session_.ui();
    const auto edit = [&](const char* caption, std::function<void()> run) {
        t.handle(QStringLiteral("Edit"), QString::fromLatin1(caption), std::move(run));
    };
    const auto options = [&](const char* caption, std::function<void()> run) {
        t.handle(QStringLiteral("Options"), QString::fromLatin1(caption), std::move(run));
    };
    // An empty menu name files the caption for the grid pop-up, where Edit and Options file it
    // under those menus.
    const auto popup = [&](const char* caption, std::function<void()> run) {
        t.handle(QString(), QString::fromLatin1(caption), std::move(run));
    };

    edit("Undo", [this] { session_.undo(); });
    edit("Redo", [this] { session_.redo(); });
    // Cut and paste also leave a line in the message list.
    edit("Cut", [this, &st, &ui] {
        onGrid(QStringLiteral("Cut"), [&](Grid* g) {
            g_cut(st, g);
            ui.diagnostic(stamp(QStringLiteral("Cut")));
        });
    });
    edit("Copy", [this, &st] { onGrid(QStringLiteral("Copy"), [&](Grid* g) { g_copy(st, g); }); });
    edit("Paste", [this, &st, &ui] {
        onGrid(QStringLiteral("Paste"), [&](Grid* g) {
            g_paste(st, g);
            ui.diagnostic(stamp(QStringLiteral("Paste")));
        });
    });
    edit("Delete", [this, &st] {
        onGrid(QStringLiteral("Delete"), [&](Grid* g) { g_delete_cells(st, g); });
    });
    // The line commands first widen the selection to whole lines.
    edit("Cut Line", [this, &st, &ui] {
        // The lines are widened inside the same recorded step, before the cut, so the cut takes
        // whole lines.
        onGrid(QStringLiteral("Cut Line"), [&](Grid* g) {
            g_select_lines(g);
            g_cut(st, g);
            ui.diagnostic(stamp(QStringLiteral("Cut Line")));
        });
    });
    edit("Copy Line", [this, &st] {
        onGrid(QStringLiteral("Copy Line"), [&](Grid* g) {
            g_select_lines(g);
            g_copy(st, g);
        });
    });
    edit("Paste Line", [this, &st, &ui] {
        onGrid(QStringLiteral("Paste Line"), [&](Grid* g) {
            g_select_lines(g);
            g_paste(st, g);
            ui.diagnostic(stamp(QStringLiteral("Paste Line")));
        });
    });
    edit("Select All",
         [this] { onGrid(QStringLiteral("Select All"), [](Grid* g) { g_select_all(g); }); });
    edit("Paste Frequencies", [this] { pasteFrequencies(); });
    // The caption carries the shortcut text, while the step name given to onGrid leaves it out.
    edit("Shift Up   CTRL-U",
         [this, &st] { onGrid(QStringLiteral("Shift Up"), [&](Grid* g) { g_shift_up(st, g); }); });
    edit("Shift Down   CTRL-D", [this, &st] {
        onGrid(QStringLiteral("Shift Down"), [&](Grid* g) { g_shift_down(st, g); });
    });
    edit("Copy ID/Freq to Alpha Tag", [this, &st] {
        onGrid(QStringLiteral("Copy to Alpha Tag"), [&](Grid* g) { g_copy_alpha(st, g); });
    });
    edit("Clear Current Grid", [this] { clearCurrentGrid(); });

    options("Clear Selected Line(s)", [this, &st] {
        onGrid(QStringLiteral("Clear Selected Line(s)"), [&](Grid* g) { g_clear_lines(st, g); });
    });
    options("Remove Line", [this, &st] {
        onGrid(QStringLiteral("Remove Line"), [&](Grid* g) {
            // Whatever g_remove_line places in this scratch grid is dropped when the lambda
            // returns.
            Grid scratch;
            g_remove_line(st, g, &scratch);
        });
    });
    // Defined once and registered under both Options and the pop-up, so both captions run the same
    // step: insert, then g_band_rows with true.
    const auto insertLine = [this, &st] {
        onGrid(QStringLiteral("Insert Line"), [&](Grid* g) {
            g_insert_line(st, g);
            g_band_rows(st, g, true);
        });
    };
    options("Insert Empty Line", insertLine);
    popup("Insert Line", insertLine);
    options("Remove Empty Line(s)", [this, &st] {
        onGrid(QStringLiteral("Remove Empty Line(s)"), [&](Grid* g) {
            Grid scratch;
            // Fixed banks keep their 50 (or 150) lines.
            g_r_elines(st, g, &scratch, false, true);
        });
    });
    options("Fill Down", [this, &st] {
        onGrid(QStringLiteral("Fill Down"), [&](Grid* g) { g_fill_down(st, g); });
    });
    options("Fill Series", [this] { fillSeries(); });

    popup("Edit  (F2)", [this] { editCell(); });
    // The position in this array is the mode passed to g_change_case: 0 for Upper Case, 1 for
    // Lower Case, 2 for Special Case, 3 for Remove Double Space(s).
    const char* cases[] = {"Upper Case", "Lower Case", "Special Case (Sample Text)",
                           "Remove Double Space(s)"};
    for (int mode = 0; mode < 4; ++mode) {
        const QString caption = QString::fromLatin1(cases[mode]);
        // The caption and mode are captured by value because both belong to this loop pass and are
        // gone once registerOn returns.
        popup(cases[mode], [this, &st, caption, mode] {
            onGrid(caption, [&](Grid* g) { g_change_case(st, g, mode); });
        });
    }
    popup("Convert Decimal", [this] { convertTalkgroups(false); });
    popup("Convert AFS", [this] { convertTalkgroups(true); });
    popup("Split Comments", [this, &st] {
        onGrid(QStringLiteral("Split Comments"), [&](Grid* g) { g_split_comments(st, g); });
    });
}

void EditCommands::fillSeries() {
    Grid* g = currentGrid();
    if (!g) return session_.ui().message(NoGrid);
    EditingState& st = session_.editing();
    // Allowed only when the cursor column's header equals the alpha tag column name (ignoring
    // case) and the selection spans one column. For example, selLeft 3 with selRight 3 passes,
    // while 3 with 4 is refused.
    if (g->header(g->col()).compare(st.alphaTagColumn, Qt::CaseInsensitive) != 0 ||
        g->selLeft() != g->selRight()) {
        session_.ui().message(QStringLiteral("Fill series only works in Alpha Tag Columns"));
        return;
    }
    session_.record(QStringLiteral("Fill Series"), [&st, g] { g_fill_series(st, g); });
}

void EditCommands::clearCurrentGrid() {
    Grid* g = currentGrid();
    if (!g) return session_.ui().message(NoGrid);
    // Any answer other than Yes returns before anything is recorded, so the grid is left
    // untouched.
    if (session_.ui().question(QStringLiteral("All data in current grid will be lost, Continue?"),
                               QStringLiteral("Data Loss Warning"), Buttons::YesNo,
                               Icon::Critical) != Answer::Yes)
        return;
    // After the data is cleared, the cursor is set to (1, 1).
    session_.record(QStringLiteral("Clear Current Grid"), [g] {
        g->clearData();
        g->setCursor(1, 1);
    });
}

void EditCommands::convertTalkgroups(bool toAfs) {
    const int s = currentBank_();
    ScannerDocument& doc = session_.document();
    // Only a system whose cmb_type is 2 is converted; the message names that kind as EDACS.
    if (doc.system(s).cmb_type != 2) {
        session_.ui().message(
            QStringLiteral("Talkgroups can be converted in an EDACS system only."));
        return;
    }
    // This works on the trunk grid of the bank on screen, not on the current grid, so it needs no
    // clicked grid.
    Grid* g = doc.trunkgrid(s);
    EditingState& st = session_.editing();
    session_.record(toAfs ? QStringLiteral("Convert AFS") : QStringLiteral("Convert Decimal"),
                    [&st, &doc, g, s, toAfs] {
                        if (toAfs)
                            g_convert_afs(st, g);
                        else
                            g_convert_decimal(st, g);
                        // The display follows the form the IDs are now in.
                        doc.system(s).cm_afs = toAfs ? 1 : 0;
                    });
    // Emitted after the step is recorded, with the index of the bank on screen.
    Q_EMIT talkgroupsConverted(s);
}

void EditCommands::editCell() {
    Grid* g = currentGrid();
    if (!g) return session_.ui().message(NoGrid);
    // If no view shows the grid, nothing happens.
    if (GridView* v = views_.viewOf(g)) {
        v->setFocus();
        v->startEdit();
    }
}

void EditCommands::pasteFrequencies() {
    // Always into the frequency column of the bank on screen, from its cursor.
    Grid* g = session_.document().convgrid(currentBank_());
    EditingState& st = session_.editing();
    // Unlike the onGrid commands this never refuses, because it does not look at the current grid.
    session_.record(QStringLiteral("Paste Frequencies"), [&st, g] { g_paste_frequencies(st, g); });
}

} // namespace uvo

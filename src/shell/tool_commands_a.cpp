/*
 * Registers the document-wide Options, Edit and View tool commands in the command table, each as a
 * lambda bound to the main window. Most handlers gather input from a dialog or from the current
 * view and bank, run the change inside the session's record as one named step, and report a count
 * on the status line. The duplicate and lock-out tools share the enhanced find search. The view
 * shown picks between channel and talkgroup kinds, and the dialog's All Banks option switches the
 * scope of the chosen kind. goToCell is the common way dialogs jump back to a found cell.
 */
#include "shell/tool_commands_a.h"

#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/alpha_tags.h"
#include "editing/bank_check.h"
#include "editing/cleanup.h"
#include "editing/duplicates.h"
#include "editing/fill_tools.h"
#include "editing/find_replace.h"
#include "editing/lock_columns.h"
#include "editing/ui/easy_fill_dialog.h"
#include "editing/ui/enhanced_find_dialog.h"
#include "editing/ui/tool_dialogs.h"
#include "shell/command_table.h"
#include "shell/main_window.h"

#include <QAction>

namespace uvo {

namespace {
const QString Options = QStringLiteral("Options");

// Shows the cell of a bank (or trunk system) and makes its grid current.
void goToCell(MainWindow& w, bool talkgroups, int bank, int row, const QString& column) {
    // The view is switched before the bank is selected, so the bank choice applies to the view
    // that is now shown.
    w.selectView(talkgroups ? View::TalkGroups : View::Frequencies);
    w.selectBank(bank);
    Grid* g = talkgroups ? w.document().trunkgrid(bank) : w.document().convgrid(bank);
    // Column numbers below 1 are raised to 1, so the cursor never goes to a column below 1.
    const int c = std::max(1, g->colnum(column));
    g->setCursor(row, c);
    w.setCurrentGrid(g);
    // Focus moves only when the window has a view for that bank; a null view is skipped.
    if (QWidget* v = talkgroups ? w.talkgroupView(bank) : w.channelView(bank)) v->setFocus();
}

bool talkgroupsShown(MainWindow& w) {
    return w.currentView() == View::TalkGroups;
}

// The TalkGroups view wins over the subtone flag, so the "With Subtone" entries run the same
// talkgroup search there.
SearchKind duplicateKind(MainWindow& w, bool all, bool subtone) {
    if (talkgroupsShown(w))
        return all ? SearchKind::DuplicateTalkgroupsAllSystems
                   : SearchKind::DuplicateTalkgroupsCurrentSystem;
    if (subtone)
        return all ? SearchKind::DuplicatesAllBanksSubtone
                   : SearchKind::DuplicatesCurrentBankSubtone;
    return all ? SearchKind::DuplicatesAllBanks : SearchKind::DuplicatesCurrentBank;
}

// The same kind with the other scope, for the dialog's "All Banks" option.
SearchKind withScope(SearchKind k, bool all) {
    switch (k) {
    case SearchKind::DuplicatesCurrentBank:
    case SearchKind::DuplicatesAllBanks:
        return all ? SearchKind::DuplicatesAllBanks : SearchKind::DuplicatesCurrentBank;
    case SearchKind::DuplicatesCurrentBankSubtone:
    case SearchKind::DuplicatesAllBanksSubtone:
        return all ? SearchKind::DuplicatesAllBanksSubtone
                   : SearchKind::DuplicatesCurrentBankSubtone;
    case SearchKind::DuplicateTalkgroupsCurrentSystem:
    case SearchKind::DuplicateTalkgroupsAllSystems:
        return all ? SearchKind::DuplicateTalkgroupsAllSystems
                   : SearchKind::DuplicateTalkgroupsCurrentSystem;
    case SearchKind::LockedOut:
        break;
    }
    return k;
}

void openEnhancedFind(MainWindow& w, SearchKind kind, bool all) {
    Session& s = w.session();
    EnhancedFindDialog d(kind, s.ui(), &w);
    // The search runs again each time the dialog asks, reading the current bank at that moment.
    d.search = [&w, kind](bool allBanks) {
        return enhancedFind(w.document(), withScope(kind, allBanks), w.currentBank());
    };
    // s, and rows inside the recorded lambda, are captured by reference; this holds because the
    // callbacks run only while d.exec() is running in this function.
    d.deleteRows = [&s](const std::vector<FoundRow>& rows) {
        s.record(QStringLiteral("Delete Selected Channels"),
                 [&] { deleteTicked(s.document(), rows); });
    };
    d.unlockRows = [&s](const std::vector<FoundRow>& rows) {
        s.record(QStringLiteral("Unlock Selected Channels"),
                 [&] { unlockTicked(s.document(), rows); });
    };
    d.goTo = [&w](const FoundRow& f) {
        goToCell(w, f.grid == FoundGrid::Talkgroups, f.bank, f.row, QStringLiteral("Frequency"));
    };
    // The lock-out review always starts with All Banks set, whatever `all` is.
    d.setAllBanks(all || kind == SearchKind::LockedOut);
    d.exec();
}

// "Remove Duplicates": the later occurrences go after one question.
void removeDuplicates(MainWindow& w, SearchKind kind) {
    Session& s = w.session();
    std::vector<FoundRow> rows = enhancedFind(w.document(), kind, w.currentBank());
    selectDups(rows);
    // When nothing is ticked, the tool stops with a message before asking any question or
    // recording a step.
    if (tickedCount(rows) == 0) {
        s.ui().message(QStringLiteral("No duplicates found."));
        return;
    }
    if (s.ui().question(
            QStringLiteral(
                "Warning: data will be lost!\nAre you sure you want to delete this data?"),
            QStringLiteral("Warning"), Buttons::YesNo, Icon::Critical) != Answer::Yes)
        return;
    s.record(QStringLiteral("Remove Duplicates"), [&] { deleteTicked(s.document(), rows); });
    s.ui().status(QStringLiteral("%1 duplicate(s) removed").arg(tickedCount(rows)));
}

void easyFill(MainWindow& w, bool talkgroups) {
    const int b = w.currentBank();
    // Channels are numbered from 1 across banks, so bank b covers b·ChannelsPerBank+1 through
    // (b+1)·ChannelsPerBank. For example, b = 2 gives 2·ChannelsPerBank+1 to 3·ChannelsPerBank.
    // Talkgroups always span 1..TalkgroupsPerSystem, because each system has its own grid.
    const int first = talkgroups ? 1 : limits::ChannelsPerBank * b + 1;
    const int last = talkgroups ? limits::TalkgroupsPerSystem : limits::ChannelsPerBank * (b + 1);
    EasyFillDialog d(talkgroups, first, last, &w);
    // Cancelling leaves the document unchanged and records no step.
    if (d.exec() != QDialog::Accepted) return;
    const EasyFill f = d.fill();
    // r is set inside the recorded lambda and read afterwards, so record must run the lambda
    // before it returns.
    FillResult r;
    Session& s = w.session();
    s.record(talkgroups ? QStringLiteral("Easy Fill Trunk") : QStringLiteral("Easy Fill Channels"),
             [&] {
                 r = talkgroups ? easyFillTalkgroups(s.document(), b, f)
                                : easyFillChannels(s.document(), f);
             });
    // Refused frequencies are only reported; the lines that did fit stay filled.
    if (r.refused > 0)
        s.ui().message(
            QStringLiteral("%1 frequencies lie outside the scanner's bands and were left out.")
                .arg(r.refused));
    s.ui().status(QStringLiteral("Easy Fill: %1 line(s) filled").arg(r.filled));
}

// With currentOnly set and no grid clicked, the function shows a message and returns an empty
// list; callers then return without recording a step.
std::vector<Grid*> tagGrids(MainWindow& w, bool currentOnly) {
    if (!currentOnly) return allTagGrids(w.document());
    if (Grid* g = w.editing().currentGrid) return {g};
    w.session().ui().message(QStringLiteral("Please click on a grid first."));
    return {};
}

void justify(MainWindow& w, bool currentOnly, TagAlignment how) {
    const auto grids = tagGrids(w, currentOnly);
    if (grids.empty()) return;
    w.session().record(QStringLiteral("Justify Alpha Tags"),
                       [&] { justifyAlphaTags(w.editing(), grids, how); });
}

void convert(MainWindow& w, bool currentOnly, TagCase how) {
    const auto grids = tagGrids(w, currentOnly);
    if (grids.empty()) return;
    w.session().record(QStringLiteral("Convert Alpha Tags"),
                       [&] { convertAlphaTags(w.editing(), grids, how); });
}

void findReplace(MainWindow& w) {
    const bool talkgroups = talkgroupsShown(w);
    FindReplaceDialog d(findColumns(talkgroups, w.editing().alphaTagColumn), &w);
    // With current bank 3, grids(false) holds only bank 3's grid and grids(true) holds banks 0
    // through Banks-1. In the talkgroup view the bank index is also used as the system index.
    const auto grids = [&w, talkgroups](bool all) {
        std::vector<Grid*> out;
        const int b = w.currentBank();
        for (int i = all ? 0 : b; i <= (all ? limits::Banks - 1 : b); ++i)
            out.push_back(talkgroups ? w.document().trunkgrid(i) : w.document().convgrid(i));
        return out;
    };
    // Find changes no data, so it is not wrapped in record.
    d.onFind = [&](const FindReplaceDialog::Request& r) {
        int hits = 0;
        for (Grid* g : grids(r.allBanks))
            hits += g_find(w.editing(), g, r.column, r.find);
        w.session().ui().status(QStringLiteral("Find: %1 hit(s)").arg(hits));
    };
    d.onReplace = [&](const FindReplaceDialog::Request& r) {
        int changed = 0;
        // Every grid's replacements fall inside one recorded step, so a single undo reverts the
        // whole replace.
        w.session().record(QStringLiteral("Replace"), [&] {
            for (Grid* g : grids(r.allBanks))
                changed += g_replace(w.editing(), g, r.column, r.find, r.replaceBy);
        });
        w.session().ui().status(QStringLiteral("Replace: %1 cell(s) changed").arg(changed));
    };
    d.exec();
}

void check(MainWindow& w) {
    CheckDialog d(checkDocument(w.document()), &w);
    // Going to a problem closes the check dialog so the cell can be seen; d is captured by
    // reference, which holds because the callback runs only during d.exec().
    d.onGoTo = [&w, &d](const CheckProblem& p) {
        goToCell(w, p.grid == CheckedGrid::Talkgroups, p.bank, p.row, p.column);
        d.accept();
    };
    d.exec();
}
} // namespace

void registerToolCommandsA(CommandTable& t, MainWindow& w) {
    // The loop's i picks the entry: odd i means all banks and i of 2 or more means with subtone.
    // For example, i = 3 is "In All Banks With Subtone", so the order of `where` must match.
    const char* where[] = {"In Current Bank", "In All Banks", "In Current Bank With Subtone",
                           "In All Banks With Subtone"};
    for (int i = 0; i < 4; ++i) {
        const bool all = i % 2 == 1;
        const bool subtone = i >= 2;
        t.handle(Options, QStringLiteral("Find Duplicates/") + QString::fromLatin1(where[i]),
                 [&w, all, subtone] { openEnhancedFind(w, duplicateKind(w, all, subtone), all); });
        t.handle(Options, QStringLiteral("Remove Duplicates/") + QString::fromLatin1(where[i]),
                 [&w, all, subtone] { removeDuplicates(w, duplicateKind(w, all, subtone)); });
    }
    t.handle(Options, QStringLiteral("Review LockOut Channels"),
             [&w] { openEnhancedFind(w, SearchKind::LockedOut, true); });
    t.handle(Options, QStringLiteral("Unlock All Channels"), [&w] {
        int n = 0;
        w.session().record(QStringLiteral("Unlock All Channels"),
                           [&] { n = unlockAllChannels(w.document()); });
        w.session().ui().status(QStringLiteral("%1 channel(s) unlocked").arg(n));
    });
    t.handle(Options, QStringLiteral("Easy Fill Channels"), [&w] { easyFill(w, false); });
    t.handle(Options, QStringLiteral("Easy Fill Trunk"), [&w] { easyFill(w, true); });

    for (const char* grids : {"Current Grid", "All Grids"}) {
        // The comparison is done as QByteArray so it compares text, not pointers.
        const bool currentOnly = QByteArray(grids) == "Current Grid";
        const QString path =
            QStringLiteral("Justify Alpha Tags/") + QString::fromLatin1(grids) + '/';
        t.handle(Options, path + QStringLiteral("Center"),
                 [&w, currentOnly] { justify(w, currentOnly, TagAlignment::Center); });
        t.handle(Options, path + QStringLiteral("Left"),
                 [&w, currentOnly] { justify(w, currentOnly, TagAlignment::Left); });
    }
    t.handle(Options, QStringLiteral("Justify Alpha Tags/Advanced >"), [&w] {
        AlphaTagDialog d(AlphaTagDialog::Purpose::Justify, &w);
        if (d.exec() == QDialog::Accepted) justify(w, d.currentGridOnly(), d.alignment());
    });
    t.handle(Options, QStringLiteral("Alpha Tags/All Lower Case"),
             [&w] { convert(w, false, TagCase::Lower); });
    t.handle(Options, QStringLiteral("Alpha Tags/All Upper Case"),
             [&w] { convert(w, false, TagCase::Upper); });
    t.handle(Options, QStringLiteral("Alpha Tags/Advanced >"), [&w] {
        AlphaTagDialog d(AlphaTagDialog::Purpose::Convert, &w);
        if (d.exec() == QDialog::Accepted) convert(w, d.currentGridOnly(), d.tagCase());
    });

    t.handle(Options, QStringLiteral("Cleanup Grid"), [&w] {
        Grid* g = w.editing().currentGrid;
        // With no current grid the handler returns after the message and records nothing.
        if (!g) return w.session().ui().message(QStringLiteral("Please click on a grid first."));
        // r is set inside the recorded step and read for the status line afterwards.
        CleanupResult r;
        w.session().record(QStringLiteral("Cleanup Grid"),
                           [&] { r = g_cleanup_grid(w.editing(), g); });
        w.session().ui().status(
            QStringLiteral("Cleanup Grid: %1 cell(s) cleaned, %2 left for the check")
                .arg(r.changed)
                .arg(r.refused));
    });
    t.handle(Options, QStringLiteral("Check Bank/Channels"), [&w] { check(w); });

    t.handle(QStringLiteral("Edit"), QStringLiteral("Find"), [&w] { findReplace(w); });
    t.handle(QStringLiteral("Edit"), QStringLiteral("Replace"), [&w] { findReplace(w); });

    t.handle(QStringLiteral("View"), QStringLiteral("Lock Special"), [&w] {
        EditingState& st = w.editing();
        // The flag is flipped first and the checkable menu action is then synced to it, if the
        // action is found, so the menu matches however the command was triggered.
        st.lockSpecial = !st.lockSpecial;
        if (QAction* a = w.findAction(QStringLiteral("View"), QStringLiteral("Lock Special")))
            a->setChecked(st.lockSpecial);
        w.session().ui().status(st.lockSpecial ? QStringLiteral("Lock Special on: ") +
                                                     specialColumns().join(QStringLiteral(", ")) +
                                                     QStringLiteral(" cannot be edited")
                                               : QStringLiteral("Lock Special off"));
    });
}

} // namespace uvo

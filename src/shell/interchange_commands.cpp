/*
 * Registers the File menu's CSV export, HTML page and print handlers on a command table. Each
 * handler reads the window's document, current bank, editing state and interaction, then opens a
 * dialog or a save chooser, and ends the command without output when that step is cancelled or
 * empty. The HTML command takes the grid shown on the Frequencies or TalkGroups tab; on the other
 * tabs it uses the last grid that had the focus.
 */
#include "shell/interchange_commands.h"

#include "document/file_commands.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/csv_export.h"
#include "editing/export_file.h"
#include "editing/html_export.h"
#include "editing/ui/csv_export_dialog.h"
#include "editing/ui/print_dialog.h"
#include "shell/command_table.h"
#include "shell/main_window.h"

#include <QFileInfo>

namespace uvo {

namespace {
void exportCsvCommand(MainWindow& w) {
    CsvExportDialog dialog(w.document(), w.currentBank(), &w);
    // A rejected dialog ends the command before any file name is asked for.
    if (dialog.exec() != QDialog::Accepted) return;
    const QString file = csvFileName(
        w.interaction().chooseSaveFile(QStringLiteral("Export To Csv:"), csv::FileFilter));
    // An empty name ends the command without writing anything.
    if (file.isEmpty()) return;
    // The status line is set only when exportCsv returns true.
    if (exportCsv(csvGrids(w.document(), dialog.choice(), w.currentBank()), file, w.interaction()))
        w.interaction().status(QStringLiteral("Exported to ") + file);
}

// The grid on screen: the current bank's channels or its trunk system's
// talkgroups; on the other views the grid that last had the focus.
std::optional<HtmlSource> htmlSource(MainWindow& w) {
    const ScannerDocument& doc = w.document();
    if (w.currentView() == View::Frequencies) return htmlSourceForBank(doc, w.currentBank());
    if (w.currentView() == View::TalkGroups) return htmlSourceForSystem(doc, w.currentBank());
    // Reached only on the Settings, Configuration and Search Limits tabs. With no current grid the
    // loop does not run, and the empty result makes the caller show html::NoGrid.
    const Grid* current = w.editing().currentGrid;
    for (int b = 0; current && b < limits::Banks; ++b) {
        if (doc.convgrid(b) == current) return htmlSourceForBank(doc, b);
        if (doc.trunkgrid(b) == current) return htmlSourceForSystem(doc, b);
    }
    return std::nullopt;
}

void createHtmlCommand(MainWindow& w) {
    Interaction& ui = w.interaction();
    std::optional<HtmlSource> source = htmlSource(w);
    if (!source) {
        ui.message(html::NoGrid);
        return;
    }
    const QString file = ui.chooseSaveFile(html::SaveCaption, html::FileFilter);
    // An empty name, or one with no dot in its file part, ends the command silently: "page" stops
    // here, while "page.htm" goes on.
    if (file.isEmpty() || !QFileInfo(file).fileName().contains(QLatin1Char('.'))) return;
    // The page takes the current auto-extend setting and the window's file title. Both are read
    // only after a file has been chosen.
    source->autoExtend = w.editing().autoExtend;
    source->fileName = w.files().title();
    const ExportFileResult r = writeExportFile(file, htmlPage(*source));
    if (!r.ok) {
        // A denied-access failure gets the shared csv::NoAccess text; any other failure shows the
        // path and the writer's error.
        ui.message(r.accessDenied ? csv::NoAccess
                                  : QStringLiteral("Problem writing %1: %2").arg(file, r.error));
        return;
    }
    ui.status(QStringLiteral("Web page written: ") + file);
}

void printCommand(MainWindow& w) {
    PrintContext context;
    context.fileName = w.files().title();
    context.date = QDate::currentDate();
    context.alphaTagColumn = w.editing().alphaTagColumn;
    context.alphaTagWidth = w.editing().alphaTagWidth;
    PrintDialog dialog(w.document(), context, w.currentBank(), w.interaction(), &w);
    dialog.exec();
}
} // namespace

void registerInterchangeCommands(CommandTable& table, MainWindow& window) {
    const QString file = QStringLiteral("File");
    // The handlers capture the window by reference, so the window must outlive the table they are
    // registered on.
    table.handle(file, QStringLiteral("Export CSV"), [&window] { exportCsvCommand(window); });
    table.handle(file, QStringLiteral("Create HTML"), [&window] { createHtmlCommand(window); });
    table.handle(file, QStringLiteral("Print"), [&window] { printCommand(window); });
}

} // namespace uvo

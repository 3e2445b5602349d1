// The check subcommand: what the scanner image cannot hold, one line each.
#include "document/file_commands.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/bank_check.h"
#include "shell/cli_support.h"

namespace uvo::cli {

namespace {
int checkHelp() {
    out(QStringLiteral(
        "Usage: uvo96 check FILE\n"
        "Reads FILE (.bin, .rsf or .p96) and prints every problem the scanner image cannot\n"
        "hold or the scanner would not take, one line each (bank or system, row, column).\n"
        "Exit status 0 when there is none, 1 when there are problems or the file cannot be\n"
        "read, 2 on bad usage."));
    return 0;
}

// Arguments are read in order, so a --help that follows an unknown option is never reached.
int check(const QStringList& args) {
    QStringList files;
    for (const QString& a : args) {
        if (isHelp(a)) return checkHelp();
        if (a.startsWith(QLatin1String("--"))) {
            err(QStringLiteral("uvo96 check: unknown option %1").arg(a));
            return ExitUsage;
        }
        files << a;
    }
    if (files.size() != 1) {
        err(QStringLiteral("uvo96 check: expected one FILE (try --help)"));
        return ExitUsage;
    }
    ScannerDocument doc;
    ScriptedInteraction ui;
    DocumentFiles loader(doc, ui);
    // Load warnings go to stderr. A failed load exits with 1, the same code as finding problems.
    if (!loadDocument(loader, ui, files[0])) return ExitFailure;
    const QStringList lines = checkLines(checkDocument(doc));
    for (const QString& line : lines)
        out(line);
    // Exit 0 only when the check produced no lines at all.
    return lines.isEmpty() ? 0 : ExitFailure;
}
} // namespace

std::vector<Subcommand> checkSubcommands() {
    return {{"check", "FILE",
             "list what the scanner image cannot hold or the scanner would not take", &check}};
}

} // namespace uvo::cli

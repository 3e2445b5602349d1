// Export subcommands: export-csv, html and print.
#include "document/file_commands.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/csv_export.h"
#include "editing/export_file.h"
#include "editing/html_export.h"
#include "editing/print_layout.h"
#include "editing/ui/print_painter.h"
#include "shell/cli_support.h"

#include <QFileInfo>
#include <QHash>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>

namespace uvo::cli {

namespace {

// Options that take a number (a bank or trunk system 1..10).
const QStringList NumberOptions{QStringLiteral("--bank"), QStringLiteral("--talkgroups")};

// Result of parse: the files in order, the number options converted to 0-based values, the flag
// options seen, and only the first error text.
struct Args {
    QStringList files;
    QHash<QString, int> numbers; // option -> 0-based bank or system
    QSet<QString> flags;
    bool help = false;
    QString bad; // the first usage error
};

// `flags` are the options without a value this command knows; `numbers` the
// options with one.
Args parse(const QStringList& args, const QStringList& flags, const QStringList& numbers) {
    Args a;
    // The loop keeps going after an error, so a later --help still sets help and wins over the
    // error in each caller.
    for (int i = 0; i < args.size(); ++i) {
        const QString& s = args[i];
        if (isHelp(s)) {
            a.help = true;
        } else if (numbers.contains(s)) {
            bool ok = false;
            const int n = args.value(i + 1).toInt(&ok);
            // The value must be the next argument and an integer from 1 to limits::Banks. "--bank
            // 3" stores 2, while "--bank x" or a trailing "--bank" sets the error.
            if (i + 1 >= args.size() || !ok || n < 1 || n > limits::Banks) {
                if (a.bad.isEmpty())
                    a.bad =
                        QStringLiteral("%1 needs a number from 1 to %2").arg(s).arg(limits::Banks);
            } else if (a.numbers.contains(s) && a.bad.isEmpty()) {
                a.bad = QStringLiteral("%1 given twice").arg(s);
            }
            a.numbers.insert(s, n - 1);
            // The next argument is consumed as the value in every case.
            ++i;
        } else if (flags.contains(s)) {
            a.flags.insert(s);
        } else if (s.startsWith(QLatin1String("--"))) {
            // Unknown options are recorded only when no earlier error exists.
            if (a.bad.isEmpty()) a.bad = QStringLiteral("unknown option %1").arg(s);
        } else {
            a.files << s;
        }
    }
    // The file count is checked last and only without help, so "--help" alone needs no files.
    if (a.bad.isEmpty() && !a.help && a.files.size() != 2)
        a.bad = QStringLiteral("expected FILE and OUT");
    return a;
}

// Every usage error becomes one stderr line that names the command, and gives exit code ExitUsage.
int usageError(const char* command, const QString& what) {
    err(QStringLiteral("uvo96 %1: %2 (try --help)").arg(QLatin1String(command), what));
    return ExitUsage;
}

// The first message the quiet interaction collected, as the one error line.
int failed(const ScriptedInteraction& ui) {
    // Falls back to a generic text when the export left no message.
    err(QStringLiteral("uvo96: %1")
            .arg(ui.messages.empty() ? QStringLiteral("export failed") : ui.messages.front().text));
    return ExitFailure;
}

int exportCsvHelp() {
    out(QStringLiteral(
        "Usage: uvo96 export-csv FILE OUT.csv [--bank N | --all-banks | --talkgroups N |\n"
        "                                      --all-systems]\n"
        "Reads FILE (.bin, .rsf or .p96) and writes grids as comma-separated text (UTF-8),\n"
        "one block per grid, as File > Export CSV does.\n"
        "  --bank N         the channels of bank N (1-10)\n"
        "  --all-banks      the channels of every bank (the default)\n"
        "  --talkgroups N   the talkgroups of the trunk system of bank N (1-10)\n"
        "  --all-systems    the talkgroups of every trunk system\n"
        "Exit status 0 on success, 1 when a file cannot be read or written (OUT is then\n"
        "left as it was), 2 on bad usage."));
    return 0;
}

int exportCsvRun(const QStringList& args) {
    // Both flags select a scope; neither takes a value.
    const QStringList flags{QStringLiteral("--all-banks"), QStringLiteral("--all-systems")};
    const Args a = parse(args, flags, NumberOptions);
    if (a.help) return exportCsvHelp();
    if (!a.bad.isEmpty()) return usageError("export-csv", a.bad);
    // Number options and flags are counted together, so "--bank 2 --all-systems" is refused.
    // Giving none keeps CsvChoice's defaults.
    if (a.numbers.size() + a.flags.size() > 1)
        return usageError("export-csv", QStringLiteral("choose one of --bank, --all-banks, "
                                                       "--talkgroups and --all-systems"));
    CsvChoice choice;
    // --all-banks sets nothing here; it only counts toward the check for a single choice.
    if (a.numbers.contains(QStringLiteral("--bank")))
        choice.bank = a.numbers.value(QStringLiteral("--bank"));
    // A system number switches the data to talkgroups of that one system; the value is the 0-based
    // bank.
    if (a.numbers.contains(QStringLiteral("--talkgroups"))) {
        choice.data = CsvData::Talkgroups;
        choice.systems = CsvSystems::One;
        choice.system = a.numbers.value(QStringLiteral("--talkgroups"));
    }
    if (a.flags.contains(QStringLiteral("--all-systems"))) {
        choice.data = CsvData::Talkgroups;
        choice.systems = CsvSystems::All;
    }
    ScannerDocument doc;
    ScriptedInteraction ui;
    DocumentFiles files(doc, ui);
    if (!loadDocument(files, ui, a.files[0])) return ExitFailure;
    // Load warnings are already printed. Clearing lets failed report the export's own first
    // message.
    ui.clear();
    if (!exportCsv(csvGrids(doc, choice, 0), a.files[1], ui)) return failed(ui);
    return 0;
}

int htmlHelp() {
    out(QStringLiteral(
        "Usage: uvo96 html FILE OUT.html (--bank N | --talkgroups N)\n"
        "Reads FILE (.bin, .rsf or .p96) and writes one grid as a web page, as\n"
        "File > Create HTML does.\n"
        "  --bank N         the channels of bank N (1-10)\n"
        "  --talkgroups N   the talkgroups of the trunk system of bank N (1-10)\n"
        "Exit status 0 on success, 1 when a file cannot be read or written (OUT is then\n"
        "left as it was), 2 on bad usage."));
    return 0;
}

int htmlRun(const QStringList& args) {
    // html knows no flags, so --all-banks here is an unknown option.
    const Args a = parse(args, {}, NumberOptions);
    if (a.help) return htmlHelp();
    if (!a.bad.isEmpty()) return usageError("html", a.bad);
    // Exactly one of the two number options must be given.
    if (a.numbers.size() != 1)
        return usageError("html", QStringLiteral("choose one of --bank and --talkgroups"));
    ScannerDocument doc;
    ScriptedInteraction ui;
    DocumentFiles files(doc, ui);
    if (!loadDocument(files, ui, a.files[0])) return ExitFailure;
    // When --bank is absent, the single number is --talkgroups.
    const bool bank = a.numbers.contains(QStringLiteral("--bank"));
    std::optional<HtmlSource> source =
        bank ? htmlSourceForBank(doc, a.numbers.value(QStringLiteral("--bank")))
             : htmlSourceForSystem(doc, a.numbers.value(QStringLiteral("--talkgroups")));
    // The page gets only the input's file name, not its folder.
    source->fileName = QFileInfo(a.files[0]).fileName();
    const ExportFileResult r = writeExportFile(a.files[1], htmlPage(*source));
    if (!r.ok) {
        err(QStringLiteral("uvo96: cannot write %1: %2").arg(a.files[1], r.error));
        return ExitFailure;
    }
    return 0;
}

int printHelp() {
    out(QStringLiteral(
        "Usage: uvo96 print FILE OUT.pdf [--bank N | --all-banks] [--frequencies]\n"
        "                   [--talkgroups] [--bank-settings] [--sticker] [--search]\n"
        "Reads FILE (.bin, .rsf or .p96) and prints lists into a PDF file, as File > Print\n"
        "does. Empty banks are left out.\n"
        "  --bank N          the lists of bank N (1-10)\n"
        "  --all-banks       the lists of every bank (the default, unless only --sticker\n"
        "                    or --search is given)\n"
        "  --frequencies     each bank's channels     } none of the three: channels\n"
        "  --talkgroups      each bank's talkgroups   } and talkgroups\n"
        "  --bank-settings   each bank's settings     }\n"
        "  --sticker         the bank-name sticker\n"
        "  --search          the search ranges\n"
        "Exit status 0 on success, 1 when the file cannot be read, nothing is left to\n"
        "print or OUT cannot be written (OUT is then left as it was), 2 on bad usage."));
    return 0;
}

int printRun(const QStringList& args) {
    const QStringList flags{QStringLiteral("--all-banks"),  QStringLiteral("--frequencies"),
                            QStringLiteral("--talkgroups"), QStringLiteral("--bank-settings"),
                            QStringLiteral("--sticker"),    QStringLiteral("--search")};
    // Here --talkgroups is a list switch, not a system number.
    const Args a = parse(args, flags, {QStringLiteral("--bank")});
    if (a.help) return printHelp();
    if (!a.bad.isEmpty()) return usageError("print", a.bad);
    const bool oneBank = a.numbers.contains(QStringLiteral("--bank"));
    const bool allBanks = a.flags.contains(QStringLiteral("--all-banks"));
    // --bank N and --all-banks together are refused; giving neither means all banks unless the
    // case below applies.
    if (oneBank && allBanks)
        return usageError("print", QStringLiteral("choose one of --bank and --all-banks"));
    PrintChoice choice;
    choice.sticker = a.flags.contains(QStringLiteral("--sticker"));
    choice.searchRanges = a.flags.contains(QStringLiteral("--search"));
    choice.frequencies = a.flags.contains(QStringLiteral("--frequencies"));
    choice.talkgroups = a.flags.contains(QStringLiteral("--talkgroups"));
    choice.bankSettings = a.flags.contains(QStringLiteral("--bank-settings"));
    const bool lists = choice.frequencies || choice.talkgroups || choice.bankSettings;
    // With none of the three list switches, both channels and talkgroups are printed.
    if (!lists) choice.frequencies = choice.talkgroups = true;
    choice.banks = oneBank ? PrintBanks::One : PrintBanks::All;
    // a.numbers.value gives 0 when --bank is absent.
    choice.bank = a.numbers.value(QStringLiteral("--bank"));
    // Only --sticker or --search, with no bank choice and no list switch, prints no bank lists.
    // "--sticker" alone gives just the sticker, while adding --all-banks keeps the channel and
    // talkgroup lists.
    if (!oneBank && !allBanks && !lists && (choice.sticker || choice.searchRanges))
        choice.banks = PrintBanks::None;

    ScannerDocument doc;
    ScriptedInteraction ui;
    DocumentFiles files(doc, ui);
    if (!loadDocument(files, ui, a.files[0])) return ExitFailure;
    PrintContext context;
    context.fileName = QFileInfo(a.files[0]).fileName();
    // Today's date goes into the print context.
    context.date = QDate::currentDate();
    const PrintLayout layout = printLayout(doc, choice, context);
    // An empty layout fails before OUT is opened, so OUT is not touched.
    if (layout.empty()) {
        err(QStringLiteral("uvo96: %1").arg(print::NothingToPrint));
        return ExitFailure;
    }
    // QSaveFile writes to a temporary file and replaces OUT only on commit, so a failure below
    // leaves OUT as it was.
    QSaveFile file(a.files[1]);
    if (!file.open(QIODevice::WriteOnly)) {
        err(QStringLiteral("uvo96: cannot write %1: %2").arg(a.files[1], file.errorString()));
        return ExitFailure;
    }
    {
        // The writer lives only inside this block and is destroyed before commit, so its output is
        // in the file first.
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("UVO96"));
        pdf.setTitle(QStringLiteral("UVO96 - ") + context.fileName);
        // A4 portrait with 15 mm margins on every side.
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        // A result of 0 from paintLayout counts as failure, and cancelWriting throws away the
        // temporary file.
        if (paintLayout(pdf, layout) == 0) {
            file.cancelWriting();
            err(QStringLiteral("uvo96: cannot write %1").arg(a.files[1]));
            return ExitFailure;
        }
    }
    // commit can still fail, for example when the temporary file cannot replace OUT.
    if (!file.commit()) {
        err(QStringLiteral("uvo96: cannot write %1: %2").arg(a.files[1], file.errorString()));
        return ExitFailure;
    }
    return 0;
}

} // namespace

// These subcommands paint text and so need a GUI application; needsGui checks the second argument
// against this list.
QStringList paintingSubcommands() {
    return {QStringLiteral("print")};
}

// Each entry is a name, an argument text, a summary and a handler, used for dispatch in run and
// for the usage listing.
std::vector<Subcommand> exportSubcommands() {
    return {
        {"export-csv", "FILE OUT.csv", "write banks or talkgroups as CSV", &exportCsvRun},
        {"html", "FILE OUT.html", "write a bank or talkgroup list as a web page", &htmlRun},
        {"print", "FILE OUT.pdf", "print banks, sticker or search ranges into a PDF", &printRun}};
}

} // namespace uvo::cli

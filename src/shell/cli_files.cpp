// File subcommands: convert and show.
#include "document/file_commands.h"
#include "document/interaction.h"
#include "document/native_files.h"
#include "document/scanner_document.h"
#include "shell/cli_support.h"

#include <cstdio>

namespace uvo::cli {

namespace {
int convertHelp() {
    out(QStringLiteral(
        "Usage: uvo96 convert [--dts96] IN OUT\n"
        "Reads IN (.bin binary image, .rsf text file or .p96 download file) and writes\n"
        "OUT as a .bin binary image or an .rsf text file, chosen by its extension.\n"
        "  --dts96   accepted for older scripts; files always hold the PRO-96 image\n"
        "Exit status 0 on success, 1 when a file cannot be read or written, 2 on bad usage."));
    return 0;
}

int showHelp() {
    out(QStringLiteral(
        "Usage: uvo96 show [--dts96] FILE\n"
        "Reads FILE (.bin, .rsf or .p96) and prints the document as .rsf text on stdout.\n"
        "  --dts96   accepted for older scripts; files always hold the PRO-96 image\n"
        "Exit status 0 on success, 1 when the file cannot be read, 2 on bad usage."));
    return 0;
}

// Messages are kept, not shown: a failure ends in one line on stderr, and
// what the codec warns about on success follows the result.
using QuietInteraction = ScriptedInteraction;

// Parse result shared by convert and show; bad holds the first unknown option.
struct Options {
    bool dts96 = false;
    QStringList files;
    bool help = false;
    QString bad;
};

// Arguments are read in order. Help may appear anywhere, and both callers test it before any
// error.
Options parse(const QStringList& args) {
    Options o;
    for (const QString& a : args) {
        if (isHelp(a))
            o.help = true;
        else if (a == QLatin1String("--dts96"))
            o.dts96 = true;
        else if (a.startsWith(QLatin1String("--")) && o.bad.isEmpty())
            o.bad = a;
        else
            o.files << a;
    }
    return o;
}

int convert(const QStringList& args) {
    const Options o = parse(args);
    if (o.help) return convertHelp();
    // An unknown option is reported before a wrong file count.
    if (!o.bad.isEmpty() || o.files.size() != 2) {
        err(o.bad.isEmpty() ? QStringLiteral("uvo96 convert: expected IN and OUT (try --help)")
                            : QStringLiteral("uvo96 convert: unknown option %1").arg(o.bad));
        return ExitUsage;
    }
    ScannerDocument doc;
    QuietInteraction ui;
    DocumentFiles files(doc, ui);
    // Loading also applies the user's link table and prints any warnings to stderr.
    if (!loadDocument(files, ui, o.files[0])) return ExitFailure;
    // The output format follows OUT's extension, as the help text states.
    const FileResult r = files.saveTo(o.files[1]);
    if (!r.ok) {
        err(QStringLiteral("uvo96: %1").arg(r.error));
        return ExitFailure;
    }
    return 0;
}

int show(const QStringList& args) {
    const Options o = parse(args);
    if (o.help) return showHelp();
    if (!o.bad.isEmpty() || o.files.size() != 1) {
        err(o.bad.isEmpty() ? QStringLiteral("uvo96 show: expected one FILE (try --help)")
                            : QStringLiteral("uvo96 show: unknown option %1").arg(o.bad));
        return ExitUsage;
    }
    ScannerDocument doc;
    QuietInteraction ui;
    DocumentFiles files(doc, ui);
    if (!loadDocument(files, ui, o.files[0])) return ExitFailure;
    // Only the .rsf text goes to stdout, since warnings already went to stderr, so the output can
    // be piped.
    const QByteArray text = files::rsfText(doc);
    // A short write and a failed flush both count as failure, so a closed pipe gives exit 1 rather
    // than a silently cut result.
    if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) != size_t(text.size()) ||
        std::fflush(stdout) != 0) {
        err(QStringLiteral("uvo96: cannot write to standard output"));
        return ExitFailure;
    }
    return 0;
}
} // namespace

// The names, argument texts and summaries here feed both dispatch in run and the usage listing.
std::vector<Subcommand> fileSubcommands() {
    return {{"convert", "IN OUT", "convert a .bin, .rsf or .p96 file into a .bin or .rsf file",
             &convert},
            {"show", "FILE", "print a .bin, .rsf or .p96 file as .rsf text", &show}};
}

} // namespace uvo::cli

#include "shell/cli.h"

#include "document/edition.h"
#include "document/file_commands.h"
#include "document/interaction.h"
#include "document/native_files.h"
#include "document/scanner_document.h"
#include "session/user_settings.h"
#include "settings/settings_store.h"

#include <cstdio>

namespace uvo::cli {

namespace {
void out(const QString& s) {
    std::fputs(qPrintable(s + QLatin1Char('\n')), stdout);
}
void err(const QString& s) {
    std::fputs(qPrintable(s + QLatin1Char('\n')), stderr);
}

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

bool isHelp(const QString& a) {
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

int usage() {
    out(QStringLiteral(
        "Usage: uvo96 [FILE | --version | --help | COMMAND [ARGS]]\n"
        "Without arguments the editor window opens; with one existing FILE it opens\n"
        "that file in the window.\n"
        "Commands:\n"
        "  convert IN OUT   convert a .bin, .rsf or .p96 file into a .bin or .rsf file\n"
        "  show FILE        print a .bin, .rsf or .p96 file as .rsf text\n"
        "  --version        print the program name and version\n"
        "Run 'uvo96 COMMAND --help' for the options of a command."));
    return 0;
}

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

struct Options {
    bool dts96 = false;
    QStringList files;
    bool help = false;
    QString bad;
};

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

// Loads `path` into `doc` through the same commands the window uses.
bool load(DocumentFiles& files, QuietInteraction& ui, const QString& path) {
    const SettingsStore settings(userSettingsFile());
    ui.clear();
    // A malformed link table in the settings is reported with the other warnings.
    files.setLinkTable(linkTableSetting(settings, &ui));
    const FileResult r = files.laad_file(path);
    if (!r.ok) {
        err(QStringLiteral("uvo96: %1").arg(r.error));
        return false;
    }
    for (const Message& m : ui.messages)
        err(QStringLiteral("uvo96: %1").arg(m.text));
    return true;
}

int convert(const QStringList& args) {
    const Options o = parse(args);
    if (o.help) return convertHelp();
    if (!o.bad.isEmpty() || o.files.size() != 2) {
        err(o.bad.isEmpty() ? QStringLiteral("uvo96 convert: expected IN and OUT (try --help)")
                            : QStringLiteral("uvo96 convert: unknown option %1").arg(o.bad));
        return ExitUsage;
    }
    ScannerDocument doc;
    QuietInteraction ui;
    DocumentFiles files(doc, ui);
    if (!load(files, ui, o.files[0])) return ExitFailure;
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
    if (!load(files, ui, o.files[0])) return ExitFailure;
    const QByteArray text = files::rsfText(doc);
    if (std::fwrite(text.constData(), 1, size_t(text.size()), stdout) != size_t(text.size()) ||
        std::fflush(stdout) != 0) {
        err(QStringLiteral("uvo96: cannot write to standard output"));
        return ExitFailure;
    }
    return 0;
}
} // namespace

bool wantsCli(const QStringList& args) {
    return args.size() > 1;
}

int run(const QStringList& args) {
    const QString cmd = args.value(1);
    const QStringList rest = args.mid(2);
    if (cmd == QLatin1String("--version") || cmd == QLatin1String("-v")) {
        const EditionIdentity& id = edition::current();
        out(QStringLiteral("%1 %2 (%3)").arg(id.programName, id.version, id.modelText));
        return 0;
    }
    if (isHelp(cmd)) return usage();
    if (cmd == QLatin1String("convert")) return convert(rest);
    if (cmd == QLatin1String("show")) return show(rest);
    err(QStringLiteral("uvo96: unknown command '%1' (try --help)").arg(cmd));
    return ExitUsage;
}

} // namespace uvo::cli

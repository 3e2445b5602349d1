// V-scanner folder subcommands: uvo96 vfolder read | write | erase | backup | restore.
#include "document/file_commands.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "link/backups.h"
#include "link/folder_set.h"
#include "link/vfolder_frames.h"
#include "shell/cli_link_support.h"
#include "shell/cli_support.h"

#include <QDateTime>
#include <QDir>

namespace uvo::cli {

namespace {

// Printed to standard output by --help; the exit statuses it promises come from usage()
// (ExitUsage) and failure() (ExitFailure).
const char* const Usage =
    "Usage: uvo96 vfolder read PORT N OUT [--trace FILE]\n"
    "       uvo96 vfolder write PORT N IN [--trace FILE]\n"
    "       uvo96 vfolder erase PORT N --yes [--trace FILE]\n"
    "       uvo96 vfolder backup PORT DIR [--trace FILE]\n"
    "       uvo96 vfolder restore PORT DIR --yes [--trace FILE]\n"
    "The V-scanner folders of a PRO-96 / PRO-2096 through PORT (a device path such as\n"
    "/dev/ttyUSB0). N is the folder, 0 to 10; OUT and IN are a .bin image or an .rsf\n"
    "text file (a .bin to write must be a whole 32744-byte image file).\n"
    "  read     folder N into OUT\n"
    "  write    IN into folder N (about 56 s)\n"
    "  erase    empty folder N; refused without --yes\n"
    "  backup   the main memory (start the scanner's send) and all 11 folders into a new\n"
    "           dated folder in DIR: main.bin, V0.bin … V10.bin; its path is printed\n"
    "  restore  the set in DIR back: its folders, then its main memory; needs --yes\n"
    "  --trace FILE   write every byte sent and received to FILE\n"
    "Progress goes to standard error on a terminal. Exit status 0 on success, 1 on any\n"
    "failure (OUT is not written), 2 on bad usage.";

// Positional words are kept in their given order. `bad` keeps only the first option error found,
// so a later error does not replace it.
struct Args {
    QStringList words;
    bool yes = false;
    bool help = false;
    QString trace;
    QString bad;
};

// Flags may come anywhere among the words, and --help does not stop the scan. For example,
// ["read","/dev/ttyUSB0","3","out.bin","--trace","t.log"] gives four words and trace "t.log".
Args parse(const QStringList& args) {
    Args a;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& s = args[i];
        if (isHelp(s)) {
            a.help = true;
        } else if (s == QLatin1String("--yes")) {
            a.yes = true;
        } else if (s == QLatin1String("--trace")) {
            // Takes the next argument as the value whatever it is, even if it starts with "--". A
            // --trace at the very end records "--trace needs a value".
            if (i + 1 < args.size())
                a.trace = args[++i];
            else if (a.bad.isEmpty())
                a.bad = QStringLiteral("--trace needs a value");
        } else if (s.startsWith(QLatin1String("--"))) {
            // Only double-dash words count as options; a single-dash word such as "-x" falls
            // through and becomes a positional word.
            if (a.bad.isEmpty()) a.bad = QStringLiteral("unknown option ") + s;
        } else {
            a.words << s;
        }
    }
    return a;
}

// Prefixes the subcommand name so the message says which command rejected its arguments.
int usage(const QString& why) {
    err(QStringLiteral("uvo96 vfolder: %1").arg(why));
    return ExitUsage;
}

// Flattens the message to one line before printing. loadImage and saveImage call it only to print
// and discard the status.
int failure(const QString& why) {
    err(QStringLiteral("uvo96: %1").arg(oneLine(why)));
    return ExitFailure;
}

// Runs one folder job on the real port with a progress bar on a terminal.
template <typename Job> TransferResult run(const QString& device, const QString& trace, Job job) {
    // The port is built with the trace path given on the command line.
    CliPort port(trace);
    SystemClock clock;
    Transfer transfer(port.port(), clock);
    ProgressBar bar;
    // Each progress signal redraws the terminal bar.
    QObject::connect(&transfer, &Transfer::progress,
                     [&bar](const TransferProgress& p) { bar.show(p); });
    TransferOptions o;
    o.device = device;
    // Every job runs with the PRO-96 image model and a first-byte limit of 60000 ms, which is one
    // minute.
    o.model = ImageModel::Pro96;
    o.key = linkTable();
    o.backupFolder = defaultBackupFolder();
    o.firstByteLimitMs = 60000;
    // Blocks until the coroutine returned by the job finishes. The job gets its own copy of the
    // options and the bar, so it can set a prefix on the bar.
    TransferResult r = QCoro::waitFor(job(transfer, o, bar));
    // Ends the bar before the caller prints its result, so the result does not share the progress
    // line.
    bar.end();
    return r;
}

// The image IN holds: a whole .bin as it is, an .rsf as the window would send it.
bool loadImage(const QString& path, LineData& lines) {
    // The suffix is compared case-insensitively, so "IMG.BIN" is read as an image. Any other
    // suffix (such as .rsf) goes through the document loader.
    if (QFileInfo(path).suffix().toLower() == QLatin1String("bin")) {
        const FileResult r = readFolderFile(path, lines);
        // The error is printed here; the caller only returns ExitFailure.
        if (!r.ok) failure(r.error);
        return r.ok;
    }
    ScannerDocument doc;
    ScriptedInteraction ui;
    DocumentFiles files(doc, ui);
    if (!loadDocument(files, ui, path)) return false;
    ui.clear();
    // Builds the PRO-96 upload image from the loaded document into `lines`, as the window's send
    // would.
    codec::createUploadImage(doc, lines, ImageModel::Pro96, &ui);
    return true;
}

// Mirrors loadImage: a .bin is written as raw lines, and any other suffix is decoded into a fresh
// document and saved at `path` through DocumentFiles.
bool saveImage(const QString& path, const LineData& lines) {
    FileResult saved;
    if (QFileInfo(path).suffix().toLower() == QLatin1String("bin")) {
        saved = files::writeBin(path, lines);
    } else {
        ScannerDocument doc;
        ScriptedInteraction ui;
        codec::decodeImage(lines, doc, ImageModel::Pro96, &ui);
        DocumentFiles files(doc, ui);
        saved = files.saveTo(path);
    }
    if (!saved.ok) failure(saved.error);
    return saved.ok;
}

// Checks run in this order: help, option errors, verb, word count, folder number, file suffix,
// --yes. A bad command line returns 2 before run() is ever called.
int vfolderCommand(const QStringList& args) {
    const Args a = parse(args);
    if (a.help) {
        out(QString::fromUtf8(Usage));
        return 0;
    }
    if (!a.bad.isEmpty()) return usage(a.bad);
    const QString verb = a.words.value(0);
    const bool folderVerb = verb == QLatin1String("read") || verb == QLatin1String("write") ||
                            verb == QLatin1String("erase");
    const bool setVerb = verb == QLatin1String("backup") || verb == QLatin1String("restore");
    if (!folderVerb && !setVerb)
        return usage(QStringLiteral("expected read, write, erase, backup or restore (try --help)"));
    // The counts include the verb: "read PORT N OUT" is 4 words, "erase PORT N" is 3, "backup PORT
    // DIR" is 3.
    const qsizetype want = verb == QLatin1String("erase") ? 3 : setVerb ? 3 : 4;
    if (a.words.size() != want)
        return usage(QStringLiteral("wrong number of arguments for %1 (try --help)").arg(verb));
    const QString device = a.words[1];
    int folder = -1;
    if (folderVerb) {
        bool ok = false;
        // A non-number such as "x" sets ok to false. Either that or a folder validFolder rejects
        // gives the 0-to-10 message.
        folder = a.words[2].toInt(&ok);
        if (!ok || !vfolder::validFolder(folder))
            return usage(QStringLiteral("N must be a folder from 0 to 10"));
    }
    if ((verb == QLatin1String("read") || verb == QLatin1String("write")) &&
        !documentFile(a.words[3]))
        return usage(QStringLiteral("%1 must be a .bin or .rsf file")
                         .arg(verb == QLatin1String("read") ? "OUT" : "IN"));
    // erase and restore overwrite scanner data, so both are refused without --yes.
    if ((verb == QLatin1String("erase") || verb == QLatin1String("restore")) && !a.yes)
        return usage(QStringLiteral("%1 overwrites the scanner's data: give --yes").arg(verb));

    if (verb == QLatin1String("read")) {
        const TransferResult r =
            run(device, a.trace, [&](Transfer& t, TransferOptions o, ProgressBar&) {
                return t.readFolder(folder, o);
            });
        if (!r.ok()) return failure(r.message);
        // OUT is saved only after a successful transfer, so a failed read leaves OUT unwritten.
        if (!saveImage(a.words[3], r.lines)) return ExitFailure;
        out(QStringLiteral("Read folder %1 into %2").arg(folder).arg(a.words[3]));
        return 0;
    }
    if (verb == QLatin1String("write")) {
        LineData lines;
        // IN is loaded and converted before run() is called, so an unreadable file never starts a
        // transfer.
        if (!loadImage(a.words[3], lines)) return ExitFailure;
        const TransferResult r =
            run(device, a.trace, [&](Transfer& t, TransferOptions o, ProgressBar&) {
                return t.writeFolder(folder, lines, o);
            });
        if (!r.ok()) return failure(r.message);
        out(r.message);
        return 0;
    }
    if (verb == QLatin1String("erase")) {
        const TransferResult r =
            run(device, a.trace, [&](Transfer& t, TransferOptions o, ProgressBar&) {
                return t.eraseFolder(folder, o);
            });
        if (!r.ok()) return failure(r.message);
        out(QStringLiteral("Erase OK: folder %1").arg(folder));
        return 0;
    }
    // For backup and restore, the third word is the directory.
    const QString dir = a.words[2];
    if (verb == QLatin1String("backup")) {
        FolderSet set;
        const TransferResult r =
            run(device, a.trace, [&](Transfer& t, TransferOptions o, ProgressBar& bar) {
                // Each step sets the bar's prefix; for example n=3, steps=12, what="V1" gives
                // "3/12 V1 ".
                return readWholeSet(t, o, set, [&bar](int n, int steps, const QString& what) {
                    bar.prefix = QStringLiteral("%1/%2 %3 ").arg(n).arg(steps).arg(what);
                });
            });
        if (!r.ok()) return failure(r.message);
        // The dated target folder is chosen and written only after the whole set was read, so a
        // failed read writes nothing into DIR.
        const QString target = datedSetFolder(dir, QDateTime::currentDateTime());
        if (const FileResult saved = writeFolderSet(target, set); !saved.ok)
            return failure(saved.error);
        // Only the new folder's path goes to standard output, so a script can capture it.
        out(target);
        return 0;
    }
    FolderSet set;
    // The set is read from disk before the port is used, so a bad directory fails before any
    // transfer.
    if (const FileResult read = readFolderSet(dir, set); !read.ok) return failure(read.error);
    const TransferResult r =
        run(device, a.trace, [&](Transfer& t, TransferOptions o, ProgressBar& bar) {
            return writeWholeSet(t, o, set, [&bar](int n, int steps, const QString& what) {
                bar.prefix = QStringLiteral("%1/%2 %3 ").arg(n).arg(steps).arg(what);
            });
        });
    if (!r.ok()) return failure(r.message);
    out(r.message);
    return 0;
}

} // namespace

// Registers the single "vfolder" entry, which dispatches all five verbs through vfolderCommand.
std::vector<Subcommand> vfolderSubcommands() {
    return {
        {"vfolder", "read|write|erase|backup|restore PORT …",
         "read, write or erase a V-scanner folder; back up or restore them all", &vfolderCommand},
    };
}

} // namespace uvo::cli

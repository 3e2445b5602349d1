// Scanner link subcommands: ports, download, upload and the simulated scanner.
#include "document/file_commands.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "link/backups.h"
#include "link/port_list.h"
#include "link/pty_endpoint.h"
#include "link/qt_serial_port.h"
#include "link/scanner_simulator.h"
#include "link/tracing_port.h"
#include "link/transfer.h"
#include "link/vfolder_frames.h"
#include "session/user_settings.h"
#include "settings/settings_store.h"
#include "shell/cli_link_support.h"
#include "shell/cli_support.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace uvo::cli {

namespace {

using namespace uvo::link;

// One option set shared by the link subcommands. Each caller lets through only the flags and
// valued options it passes to parseArgs.
struct LinkArgs {
    QStringList files;
    bool dts96 = false;
    bool slow = false;
    bool fast = false;
    bool help = false;
    QString trace;
    QString image;
    QString save;
    QString fault;
    QString wait;
    QString folders;
    QString bad; // the first argument not understood
};

// Parses the options `allowed` takes (each "--name" or "--name VALUE").
LinkArgs parseArgs(const QStringList& args, const QStringList& flags, const QStringList& valued) {
    // A word counts as an option only if it appears in the caller's lists. For example --slow
    // given to download is not in its flags and becomes "unknown option --slow". Help is noted,
    // parsing carries on, and only the first problem is kept.
    LinkArgs a;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& s = args[i];
        if (isHelp(s)) {
            a.help = true;
        } else if (flags.contains(s)) {
            if (s == QLatin1String("--dts96")) a.dts96 = true;
            if (s == QLatin1String("--slow")) a.slow = true;
            if (s == QLatin1String("--fast")) a.fast = true;
        } else if (valued.contains(s)) {
            // A valued option with nothing after it records "needs a value" and parsing continues
            // with the next word.
            if (i + 1 >= args.size()) {
                if (a.bad.isEmpty()) a.bad = s + QStringLiteral(" needs a value");
                continue;
            }
            // Taking the value with ++i means it is never read as a file or an option, even when
            // it starts with "--".
            const QString v = args[++i];
            if (s == QLatin1String("--trace")) a.trace = v;
            if (s == QLatin1String("--image")) a.image = v;
            if (s == QLatin1String("--save")) a.save = v;
            if (s == QLatin1String("--fault")) a.fault = v;
            if (s == QLatin1String("--wait")) a.wait = v;
            if (s == QLatin1String("--folders")) a.folders = v;
        } else if (s.startsWith(QLatin1String("--"))) {
            if (a.bad.isEmpty()) a.bad = QStringLiteral("unknown option ") + s;
        } else {
            // Non-option words are kept in order as the positional PORT/OUT/IN arguments.
            a.files << s;
        }
    }
    return a;
}

// Runs one transfer on the real port, with the trace the user asked for
// (the option, else the setting).
TransferResult runTransfer(const QString& device, ImageModel model, const QString& traceOption,
                           bool turbo, const LineData* upload, qint64 waitMs = -1) {
    // The port, settings, clock, transfer and bar are locals of this call, so all of them live
    // until waitFor below returns.
    CliPort port(traceOption);
    const SettingsStore settings(userSettingsFile());
    SystemClock clock;
    Transfer transfer(port.port(), clock);
    ProgressBar bar;
    // Each progress signal redraws the terminal bar; ProgressBar ignores these updates when stderr
    // is not a terminal.
    QObject::connect(&transfer, &Transfer::progress,
                     [&bar](const TransferProgress& p) { bar.show(p); });
    TransferOptions o;
    o.device = device;
    o.model = model;
    o.key = linkTableSetting(settings);
    o.turboload = turbo;
    o.backupFolder = defaultBackupFolder();
    // Uploads pass the default -1; downloads pass --wait converted to milliseconds.
    o.firstByteLimitMs = waitMs;
    TransferResult r =
        upload ? QCoro::waitFor(transfer.upload(*upload, o)) : QCoro::waitFor(transfer.download(o));
    // Clearing the bar line before returning lets the caller's result or error start on a clean
    // line.
    bar.end();
    return r;
}

int portsCommand(const QStringList& args) {
    const LinkArgs a = parseArgs(args, {}, {});
    if (a.help) {
        out(QStringLiteral("Usage: uvo96 ports\n"
                           "Lists the serial ports as the transfer window numbers them, with each\n"
                           "device's driver, USB ids and permissions, and what may keep you from\n"
                           "opening them (the dialout group, ModemManager, brltty).\n"
                           "Exit status 0, 2 on bad usage."));
        return 0;
    }
    // Any option or word other than help is a usage error.
    if (!a.bad.isEmpty() || !a.files.isEmpty()) {
        err(QStringLiteral("uvo96 ports: takes no arguments (try --help)"));
        return ExitUsage;
    }
    for (const QString& line : diagnosticsText(diagnosePorts()))
        out(line);
    return 0;
}

int downloadCommand(const QStringList& args) {
    const LinkArgs a = parseArgs(args, {QStringLiteral("--dts96")},
                                 {QStringLiteral("--trace"), QStringLiteral("--wait")});
    if (a.help) {
        out(QStringLiteral(
            "Usage: uvo96 download PORT OUT [--dts96] [--trace FILE] [--wait SECONDS]\n"
            "Reads the scanner's memory through PORT (a device path such as /dev/ttyUSB0) and\n"
            "writes it to OUT, a .bin image or an .rsf text file. Start the scanner's send\n"
            "when asked; progress goes to standard error.\n"
            "  --dts96        the Australian DTS-96\n"
            "  --trace FILE   write every byte sent and received to FILE\n"
            "  --wait SECONDS how long to wait for the scanner to start sending (60)\n"
            "Every download is also kept in the backups folder.\n"
            "Exit status 0 on success, 1 on any failure (OUT is not written), 2 on bad usage."));
        return 0;
    }
    // Errors are reported in order of priority: a parse problem first, then the wrong number of
    // words, then an OUT that is not .bin or .rsf.
    if (!a.bad.isEmpty() || a.files.size() != 2 || !documentFile(a.files[1])) {
        err(!a.bad.isEmpty() ? QStringLiteral("uvo96 download: %1").arg(a.bad)
            : a.files.size() != 2
                ? QStringLiteral("uvo96 download: expected PORT and OUT (try --help)")
                : QStringLiteral("uvo96 download: OUT must be a .bin or .rsf file"));
        return ExitUsage;
    }
    bool waitOk = true;
    // Defaults to 60 seconds. A non-number or a value below 1 is a usage error; --wait 5 becomes
    // 5000 ms at the transfer.
    const int waitS = a.wait.isEmpty() ? 60 : a.wait.toInt(&waitOk);
    if (!waitOk || waitS < 1) {
        err(QStringLiteral("uvo96 download: --wait needs a number of seconds"));
        return ExitUsage;
    }
    const ImageModel model = a.dts96 ? ImageModel::Dts96 : ImageModel::Pro96;
    // Downloads always pass turbo as true. The 1000LL keeps the milliseconds in 64 bits.
    const TransferResult r = runTransfer(a.files[0], model, a.trace, true, nullptr, waitS * 1000LL);
    if (!r.ok()) {
        err(QStringLiteral("uvo96: %1").arg(oneLine(r.message)));
        return ExitFailure;
    }
    ScannerDocument doc;
    ScriptedInteraction ui;
    // The received lines are decoded into a fresh document, and messages from decoding are printed
    // only after the save succeeds.
    codec::decodeImage(r.lines, doc, model, &ui);
    DocumentFiles files(doc, ui);
    const FileResult saved = files.saveTo(a.files[1]);
    if (!saved.ok) {
        err(QStringLiteral("uvo96: %1").arg(saved.error));
        return ExitFailure;
    }
    for (const Message& m : ui.messages)
        err(QStringLiteral("uvo96: %1").arg(oneLine(m.text)));
    // The count comes from codec::lineCount(model), not from the lines received.
    out(QStringLiteral("Downloaded %1 lines into %2").arg(codec::lineCount(model)).arg(a.files[1]));
    return 0;
}

int uploadCommand(const QStringList& args) {
    const LinkArgs a = parseArgs(args, {QStringLiteral("--dts96"), QStringLiteral("--slow")},
                                 {QStringLiteral("--trace")});
    if (a.help) {
        out(QStringLiteral(
            "Usage: uvo96 upload PORT IN [--dts96] [--slow] [--trace FILE]\n"
            "Writes IN (a .bin image or an .rsf text file) into the scanner through PORT (a\n"
            "device path such as /dev/ttyUSB0). Records leave every 0.05 s (Turboload).\n"
            "  --dts96        the Australian DTS-96\n"
            "  --slow         one record every 0.2 s, for scanners that miss records\n"
            "  --trace FILE   write every byte sent and received to FILE\n"
            "The image is kept in the backups folder before it is sent.\n"
            "Exit status 0 on success, 1 on any failure, 2 on bad usage."));
        return 0;
    }
    if (!a.bad.isEmpty() || a.files.size() != 2 || !documentFile(a.files[1])) {
        err(!a.bad.isEmpty() ? QStringLiteral("uvo96 upload: %1").arg(a.bad)
            : a.files.size() != 2
                ? QStringLiteral("uvo96 upload: expected PORT and IN (try --help)")
                : QStringLiteral("uvo96 upload: IN must be a .bin or .rsf file"));
        return ExitUsage;
    }
    const ImageModel model = a.dts96 ? ImageModel::Dts96 : ImageModel::Pro96;
    ScannerDocument doc;
    ScriptedInteraction ui;
    DocumentFiles files(doc, ui);
    // loadDocument prints its own failure; ui.clear then discards what loading recorded before the
    // image is built.
    if (!loadDocument(files, ui, a.files[1])) return ExitFailure;
    ui.clear();
    LineData lines;
    codec::createUploadImage(doc, lines, model, &ui);
    // Turboload is used unless --slow is given; the help gives 0.05 s against 0.2 s per record.
    const TransferResult r = runTransfer(a.files[0], model, a.trace, !a.slow, &lines);
    if (!r.ok()) {
        err(QStringLiteral("uvo96: %1").arg(oneLine(r.message)));
        return ExitFailure;
    }
    // On success the transfer's own message goes to stdout.
    out(r.message);
    return 0;
}

int simulateCommand(const QStringList& args) {
    const LinkArgs a = parseArgs(args, {QStringLiteral("--dts96"), QStringLiteral("--fast")},
                                 {QStringLiteral("--image"), QStringLiteral("--save"),
                                  QStringLiteral("--fault"), QStringLiteral("--folders")});
    if (a.help) {
        out(QStringLiteral(
            "Usage: uvo96 simulate [--image FILE] [--dts96] [--save FILE] [--fast] [--fault KIND]\n"
            "                      [--folders DIR]\n"
            "Plays a scanner on a pseudo-terminal: prints its device path on the first line,\n"
            "then answers downloads and takes uploads until it is ended (Ctrl+C). Give the\n"
            "path to the transfer window (\"Not Listed\") or to download / upload.\n"
            "  --image FILE   what the scanner holds (.bin, .rsf or .p96); blank otherwise\n"
            "  --dts96        play the Australian DTS-96\n"
            "  --save FILE    write each image received by an upload to FILE (.bin or .rsf)\n"
            "  --fast         no 1920 bytes/s pacing\n"
            "  --fault KIND   corrupt[:LINE], stop:BYTES, garbage[:BYTES], silence or slow;\n"
            "                 in V-scanner mode nak, checksum, writeerror, noreply, length[:N]\n"
            "  --folders DIR  the V-scanner folders: V0.bin … V10.bin in DIR are loaded, and\n"
            "                 a folder written or erased is saved there\n"
            "Exit status 0 when ended, 1 when it cannot start, 2 on bad usage."));
        return 0;
    }
    // The default is an empty fault spec. parseSimulatorFault returns an empty optional for an
    // unknown kind, which the check below turns into a usage error.
    std::optional<SimulatorFaultSpec> fault = SimulatorFaultSpec{};
    if (!a.fault.isEmpty()) fault = parseSimulatorFault(a.fault);
    // Checked in this order: option errors, stray words, the fault, then the --save extension; the
    // message chain below follows the same order.
    if (!a.bad.isEmpty() || !a.files.isEmpty() || !fault ||
        (!a.save.isEmpty() && !documentFile(a.save))) {
        err(!a.bad.isEmpty()     ? QStringLiteral("uvo96 simulate: %1").arg(a.bad)
            : !a.files.isEmpty() ? QStringLiteral("uvo96 simulate: unexpected %1").arg(a.files[0])
            : !fault             ? QStringLiteral("uvo96 simulate: unknown fault %1").arg(a.fault)
                     : QStringLiteral("uvo96 simulate: --save needs a .bin or .rsf file"));
        return ExitUsage;
    }
    const ImageModel model = a.dts96 ? ImageModel::Dts96 : ImageModel::Pro96;
    LineData image;
    // Starts blank; with --image, createUploadImage then fills the same LineData from the loaded
    // document.
    codec::buildBlankImage(image, model);
    if (!a.image.isEmpty()) {
        ScannerDocument doc;
        ScriptedInteraction ui;
        DocumentFiles files(doc, ui);
        if (!loadDocument(files, ui, a.image)) return ExitFailure;
        ui.clear();
        codec::createUploadImage(doc, image, model, &ui);
    }
    // The pseudo-terminal is opened before the simulator exists; failing to open it is exit 1.
    PtyEndpoint pty;
    if (!pty.open()) {
        err(QStringLiteral("uvo96: no pseudo-terminal: %1").arg(pty.errorText()));
        return ExitFailure;
    }
    SystemClock clock;
    SimulatorOptions o;
    o.model = model;
    o.key = linkTable();
    o.fast = a.fast;
    o.fault = *fault;
    ScannerSimulator scanner(clock, o, image);
    // Folder files are loaded before any signal is connected; a load error is exit 1.
    if (!a.folders.isEmpty()) {
        QString error;
        if (!scanner.loadFolders(a.folders, &error)) {
            err(QStringLiteral("uvo96: %1").arg(error));
            return ExitFailure;
        }
        // The lambda copies dir and holds the scanner by reference, which is valid because the
        // scanner lives until exec returns.
        const QString dir = a.folders;
        QObject::connect(&scanner, &ScannerSimulator::folderChanged, [dir, &scanner](int n) {
            // mkpath runs on every change, so a folder removed while the simulator runs is created
            // again.
            QDir().mkpath(dir);
            const FileResult f =
                files::writeBin(QDir(dir).filePath(vfolder::folderFileName(n)), scanner.folder(n));
            out(f.ok ? QStringLiteral("saved folder %1").arg(n)
                     : QStringLiteral("folder %1 not saved: %2").arg(n).arg(f.error));
            std::fflush(stdout);
        });
    }
    // Wires the loop: bytes read from the pty go to scanner.receive, and the scanner's send signal
    // goes back to the pty.
    QObject::connect(&pty, &PtyEndpoint::received, &scanner,
                     [&scanner](const QByteArray& b) { scanner.receive(b); });
    QObject::connect(&scanner, &ScannerSimulator::send, &pty, &PtyEndpoint::send);
    // Notes are flushed at once so a reader of stdout sees them while exec is running.
    QObject::connect(&scanner, &ScannerSimulator::note, [](const QString& s) {
        out(s);
        std::fflush(stdout);
    });
    const QString save = a.save;
    QObject::connect(&scanner, &ScannerSimulator::uploaded,
                     [save](const UploadReport& r, const LineData& got) {
                         // Only a complete upload with no bad records is saved. Every such upload
                         // is written to the same --save file.
                         if (save.isEmpty() || !r.complete || r.badRecords > 0) return;
                         ScannerDocument doc;
                         ScriptedInteraction ui;
                         // Decoded with the model the upload report gives, not the one given on
                         // the command line.
                         codec::decodeImage(got, doc, r.model, &ui);
                         DocumentFiles files(doc, ui);
                         const FileResult f = files.saveTo(save);
                         out(f.ok ? QStringLiteral("saved %1").arg(save)
                                  : QStringLiteral("not saved: %1").arg(f.error));
                         std::fflush(stdout);
                     });
    // The device path is printed first and flushed, matching the help's promise of the path on the
    // first line; exec then runs until the process is ended.
    out(pty.devicePath());
    std::fflush(stdout);
    return QCoreApplication::exec();
}

} // namespace

// Entries for the subcommand table: name, argument hint, summary and handler.
std::vector<Subcommand> linkSubcommands() {
    return {
        {"ports", "", "list the serial ports and what may block them", &portsCommand},
        {"download", "PORT OUT", "read the scanner's memory into a .bin or .rsf file",
         &downloadCommand},
        {"upload", "PORT IN", "write a .bin or .rsf file into the scanner", &uploadCommand},
        {"simulate", "", "play a scanner on a pseudo-terminal", &simulateCommand},
    };
}

} // namespace uvo::cli

// RadioReference subcommands: rr-serve (the local endpoint) and rr-import.
#include "document/file_commands.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "import/conversion.h"
#include "import/database.h"
#include "import/local_endpoint.h"
#include "import/password_store.h"
#include "shell/cli_support.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QFile>
#include <QSet>
#include <QTextStream>
#include <QUrl>
#include <cstdio>

namespace uvo::cli {

namespace {

int serveHelp() {
    out(QStringLiteral(
        "Usage: uvo96 rr-serve [--port N] [--data DIR]\n"
        "Serves a local copy of the RadioReference web service on 127.0.0.1 (port 9000\n"
        "by default, 0 for any free port) with built-in test data: the description at\n"
        "/soap2/?wsdl&v=9 and the calls at /soap2/index.php. Its account is user\n"
        "\"uvo-tester\" with password \"Fixture#Pass-96\"; any other password gets the\n"
        "service's AUTH fault. With --data, a file DIR/<operation>-<first parameter>.xml\n"
        "is sent instead of the built-in answer. Runs until stopped.\n"
        "Exit status 1 when the port cannot be opened, 2 on bad usage."));
    return 0;
}

// Parses --port and --data, then listens on the loopback endpoint and hands control to the Qt
// event loop until the process is stopped. The result is the event loop's exit code, 1 when
// listening fails and 2 for a bad argument.
int serve(const QStringList& args) {
    quint16 port = 9000;
    QString data;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Help is honoured only when it is reached, so a bad argument earlier in the list is
        // reported as a usage error instead.
        if (isHelp(a)) return serveHelp();
        bool ok = true;
        // When a valued option is the last word, the size check fails and it drops to the else
        // branch, where it is reported as a bad argument.
        if (a == QLatin1String("--port") && i + 1 < args.size()) {
            const int p = args[++i].toInt(&ok);
            // A value such as 70000 parses but fails the range check; the cast on the next line
            // still runs, but the loop then returns ExitUsage, so the wrapped port is never used.
            ok = ok && p >= 0 && p <= 65535;
            port = quint16(p);
        } else if (a == QLatin1String("--data") && i + 1 < args.size()) {
            data = args[++i];
        } else {
            ok = false;
        }
        if (!ok) {
            err(QStringLiteral("uvo96 rr-serve: bad argument %1 (try --help)").arg(a));
            return ExitUsage;
        }
    }
    rr::LocalEndpoint endpoint;
    // With no --data the folder string is empty.
    endpoint.setDataFolder(data);
    // listen returns the port actually bound, so with --port 0 the printed URL carries the port
    // the system chose; 0 means nothing could be bound.
    const quint16 bound = endpoint.listen(port);
    if (bound == 0) {
        err(QStringLiteral("uvo96 rr-serve: cannot listen on 127.0.0.1:%1").arg(port));
        return ExitFailure;
    }
    out(QStringLiteral("uvo96 rr-serve: listening on %1").arg(endpoint.baseUrl()));
    // Flushing makes the listening line reach a pipe before exec blocks, so a script can read the
    // URL from the first line.
    std::fflush(stdout);
    return QCoreApplication::exec();
}

int importHelp() {
    out(QStringLiteral(
        "Usage: uvo96 rr-import --endpoint URL --user NAME --password-stdin --bank N\n"
        "         [--start CH] [--upper] [--short-tags] [--keep-short] [--no-spaces] [--afs]\n"
        "         [--bank-name TEXT] (--subcat SCID | --system SID [--site SITEID]...\n"
        "         [--tg-cat CID]... [--primary] [--alternate] [--all-control])\n"
        "         [--into FILE] OUT\n"
        "Imports RadioReference data into bank N (1 to 10) of a new document, or of FILE,\n"
        "and writes OUT (.bin or .rsf).\n"
        "  --endpoint URL    the service (default https://api.radioreference.com/soap2/);\n"
        "                    plain http:// only to a local endpoint\n"
        "  --password-stdin  read the password from standard input; without it the\n"
        "                    password comes from the keyring\n"
        "  --subcat SCID     conventional frequencies of a subcategory\n"
        "  --system SID      a trunk system; --site and --tg-cat pick sites and talkgroup\n"
        "                    categories (all when none is given)\n"
        "  --start CH        \"Starting at channel:\" (counted from 0)\n"
        "  --upper           \"Convert To Upper Case\"\n"
        "  --short-tags      \"Use short Alpha Tag (if available)\"\n"
        "  --keep-short      \"Do not modify tags smaller than 16 characters\"\n"
        "  --no-spaces       \"Automatically Remove Spaces from Tags\"\n"
        "  --afs             \"Convert Edacs To AFS\"\n"
        "  --primary, --alternate, --all-control\n"
        "                    \"Import Primary/Alternate/All Control Channels\"\n"
        "  --bank-name TEXT  name the bank\n"
        "Exit status 0 on success, 1 on failure (OUT is not written), 2 on bad usage."));
    return 0;
}

// Collected rr-import options. A zero bank, subcat or system means the option was not given, and
// parseImport's required checks rely on that. Empty sites or cats later mean every site or
// category.
struct ImportArgs {
    QString endpoint = QString::fromLatin1(rr::ServiceEndpoint);
    QString user;
    bool passwordStdin = false;
    int bank = 0;
    int subcat = 0;
    int system = 0;
    QSet<int> sites;
    QSet<int> cats;
    QString into;
    QString out;
    rr::ImportOptions options;
};

// Empty when fine, else the usage error.
QString parseImport(const QStringList& args, ImportArgs& a) {
    // Parses text as an int and accepts it only inside the inclusive range [low, high], writing
    // into only on success. For example "0" for --bank fails the low bound of 1 and leaves bank at
    // 0.
    const auto number = [](const QString& text, int low, int high, int& into) {
        bool ok = false;
        const int v = text.toInt(&ok);
        if (!ok || v < low || v > high) return false;
        into = v;
        return true;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString& k = args[i];
        // A valued option that is the last word fails every hasValue test and ends at the "--"
        // branch. For example a trailing --bank is reported as "unknown option --bank".
        const bool hasValue = i + 1 < args.size();
        const QString v = hasValue ? args[i + 1] : QString();
        int n = 0;
        if (k == QLatin1String("--endpoint") && hasValue) {
            a.endpoint = v;
            ++i;
        } else if (k == QLatin1String("--user") && hasValue) {
            a.user = v;
            ++i;
        } else if (k == QLatin1String("--password-stdin")) {
            a.passwordStdin = true;
        } else if (k == QLatin1String("--bank") && hasValue) {
            // The bank stays 1-based here and is turned into the 0-based options.bank only after
            // every check has passed.
            if (!number(v, 1, limits::Banks, a.bank)) return QStringLiteral("--bank takes 1 to 10");
            ++i;
        } else if (k == QLatin1String("--start") && hasValue) {
            if (!number(v, 0, 9999, a.options.startChannel)) return QStringLiteral("bad --start");
            ++i;
        } else if (k == QLatin1String("--subcat") && hasValue) {
            if (!number(v, 1, INT_MAX, a.subcat)) return QStringLiteral("bad --subcat");
            ++i;
        } else if (k == QLatin1String("--system") && hasValue) {
            if (!number(v, 1, INT_MAX, a.system)) return QStringLiteral("bad --system");
            ++i;
        } else if (k == QLatin1String("--site") && hasValue) {
            // Repeated --site values go into a set, so duplicates collapse. Unlike --subcat and
            // --system, 0 is accepted here.
            if (!number(v, 0, INT_MAX, n)) return QStringLiteral("bad --site");
            a.sites.insert(n);
            ++i;
        } else if (k == QLatin1String("--tg-cat") && hasValue) {
            if (!number(v, 0, INT_MAX, n)) return QStringLiteral("bad --tg-cat");
            a.cats.insert(n);
            ++i;
        } else if (k == QLatin1String("--bank-name") && hasValue) {
            // Any --bank-name switches the naming choice to Custom; a later --bank-name replaces
            // the text.
            a.options.bankName = rr::BankNameChoice::Custom;
            a.options.bankNameText = v;
            ++i;
        } else if (k == QLatin1String("--into") && hasValue) {
            a.into = v;
            ++i;
        } else if (k == QLatin1String("--upper")) {
            a.options.upperCase = true;
        } else if (k == QLatin1String("--short-tags")) {
            a.options.shortTags = true;
        } else if (k == QLatin1String("--keep-short")) {
            a.options.keepShort = true;
        } else if (k == QLatin1String("--no-spaces")) {
            a.options.removeSpaces = true;
        } else if (k == QLatin1String("--afs")) {
            a.options.edacsAfs = true;
        } else if (k == QLatin1String("--primary")) {
            a.options.ccPrimary = true;
        } else if (k == QLatin1String("--alternate")) {
            a.options.ccAlternate = true;
        } else if (k == QLatin1String("--all-control")) {
            a.options.ccAll = true;
        } else if (k == QLatin1String("--password")) {
            return QStringLiteral("the password is never taken from the command line; use "
                                  "--password-stdin");
        } else if (k.startsWith(QLatin1String("--"))) {
            return QStringLiteral("unknown option %1").arg(k);
        } else if (a.out.isEmpty()) {
            a.out = k;
        } else {
            return QStringLiteral("more than one OUT");
        }
    }
    // The required checks run in this order once the loop ends, so only the first missing item is
    // reported.
    if (a.user.isEmpty()) return QStringLiteral("--user is required");
    if (a.bank == 0) return QStringLiteral("--bank is required");
    // Comparing the two zero tests rejects both "neither given" and "both given". For example
    // --subcat 5 --system 7 gives false == false and is refused.
    if ((a.subcat == 0) == (a.system == 0))
        return QStringLiteral("give exactly one of --subcat and --system");
    if (a.out.isEmpty()) return QStringLiteral("expected OUT");
    if (!QUrl(a.endpoint).isValid() || !a.endpoint.endsWith(QLatin1Char('/')))
        return QStringLiteral("--endpoint must be a URL ending in /");
    // Converts to the 0-based bank the import options use: --bank 3 gives options.bank 2.
    a.options.bank = a.bank - 1;
    return {};
}

// The first message the run gave, as the one failure line.
QString firstMessage(const ScriptedInteraction& ui, const QString& fallback) {
    // Skips empty messages and turns newlines into spaces, so the failure stays a single stderr
    // line. The fallback is used only when no message has text.
    for (const Message& m : ui.messages)
        if (!m.text.isEmpty()) return QString(m.text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return fallback;
}

// Coroutine that configures the SOAP client, loads the service description, user data and lookups,
// then builds the document and saves it. Every failure returns 1 before saveTo, so OUT is written
// only on success.
QCoro::Task<int> runImport(ImportArgs a, QString password) {
    ScriptedInteraction ui;
    rr::SoapClient client(ui);
    rr::ClientSettings& s = client.settings();
    s.endpoint = a.endpoint;
    // An https endpoint gives DBaseIndex 0 and anything else gives 1; only index 0 fetches the
    // user data below.
    s.DBaseIndex = QUrl(a.endpoint).scheme() == QLatin1String("https") ? 0 : 1;
    s.auth.username = a.user;
    s.auth.password = password;
    rr::Database db(client);
    // fail prints the first message the run recorded in ui, falling back to the given text.
    const auto fail = [&ui](const QString& fallback) {
        err(QStringLiteral("uvo96 rr-import: ") + firstMessage(ui, fallback));
        return ExitFailure;
    };
    // The transport check comes before any request is made.
    if (!rr::transportAllowed(QUrl(a.endpoint)))
        co_return fail(QStringLiteral("plain HTTP is only used with a local endpoint"));
    if (!co_await client.InitSoap())
        co_return fail(QStringLiteral("cannot load the service description"));
    if (s.DBaseIndex == 0 && !(co_await db.getUserData()))
        co_return fail(QStringLiteral("INIT not ok, can't read user data."));
    if (!co_await db.loadLookups())
        co_return fail(QStringLiteral("no response from the web service: ") + db.last().detail);

    ScannerDocument doc;
    ScriptedInteraction fileUi;
    DocumentFiles files(doc, fileUi);
    // The file is loaded with its own fileUi, and loadDocument reports its failure itself, so this
    // path returns without fail().
    if (!a.into.isEmpty() && !loadDocument(files, fileUi, a.into)) co_return ExitFailure;
    // Drops the messages from the connection steps, so later fail() calls and the closing warnings
    // cover only the import itself.
    ui.messages.clear();
    if (a.subcat != 0) {
        const auto freqs = co_await db.getSubcatFreqs(a.subcat);
        if (!freqs) co_return fail(db.last().detail);
        const std::vector<rr::ConvLine> lines = rr::convLines(*freqs);
        // The empty fallback means the reported line comes from whatever checkConventional
        // recorded in ui.
        if (!rr::checkConventional(lines, ui)) co_return fail(QString());
        rr::maak_detemp(doc, a.options, lines);
    } else {
        auto system = co_await db.getSystem(a.system);
        if (!system) co_return fail(db.last().detail);
        std::vector<rr::TrsSite> sites;
        // An empty --site set keeps every site of the system.
        for (const rr::TrsSite& site : system->sites)
            if (a.sites.isEmpty() || a.sites.contains(site.siteId)) sites.push_back(site);
        std::vector<rr::Talkgroup> talkgroups;
        // cats and talkgroups are indexed in step: talkgroups[c] holds the groups of cats[c]. The
        // chosen categories' groups are appended in category order.
        for (size_t c = 0; c < system->cats.size(); ++c)
            if (a.cats.isEmpty() || a.cats.contains(system->cats[c].tgCid))
                talkgroups.insert(talkgroups.end(), system->talkgroups[c].begin(),
                                  system->talkgroups[c].end());
        const rr::Lookups& l = db.lookups();
        const rr::TrunkImport t =
            rr::trunkImport(system->details, sites, talkgroups, l.typeName(system->details.sType),
                            l.flavorName(system->details.sType, system->details.sFlavor));
        if (!rr::checkTrunk(t, a.options, ui)) {
            // The warning about several sites is not the failure; the refusal is.
            err(QStringLiteral("uvo96 rr-import: ") + ui.messages.back().text);
            co_return ExitFailure;
        }
        // Sites are created before the data. Messages that create_data96 leaves in ui are printed
        // as warnings after the save.
        rr::create_site96(doc, a.options, t);
        rr::create_data96(doc, a.options, t, ui);
    }
    // This is the only write of OUT, so every earlier co_return leaves any existing OUT untouched.
    const FileResult r = files.saveTo(a.out);
    if (!r.ok) {
        err(QStringLiteral("uvo96 rr-import: %1").arg(r.error));
        co_return ExitFailure;
    }
    // Warnings follow a successful save, and the exit status stays 0. Here carriage returns, not
    // newlines, are replaced with spaces.
    for (const Message& m : ui.messages)
        err(QStringLiteral("uvo96 rr-import: ") +
            QString(m.text).replace(QLatin1Char('\r'), QLatin1Char(' ')));
    co_return 0;
}

// A help word anywhere wins before any parsing, unlike rr-serve.
int import(const QStringList& args) {
    for (const QString& a : args)
        if (isHelp(a)) return importHelp();
    ImportArgs a;
    const QString bad = parseImport(args, a);
    if (!bad.isEmpty()) {
        err(QStringLiteral("uvo96 rr-import: %1 (try --help)").arg(bad));
        return ExitUsage;
    }
    QString password;
    if (a.passwordStdin) {
        QTextStream in(stdin);
        // Reads a single line without its line ending. An empty line yields an empty password,
        // which is not rejected here.
        password = in.readLine();
    } else {
        // Blocks until the keyring read finishes. A missing entry and an empty one both end with
        // exit status 1.
        const auto stored = QCoro::waitFor(rr::readPassword(a.user));
        if (!stored || stored->isEmpty()) {
            err(QStringLiteral("uvo96 rr-import: no password in the keyring for %1; use "
                               "--password-stdin")
                    .arg(a.user));
            return ExitFailure;
        }
        password = *stored;
    }
    // Runs the import coroutine to completion on this thread and returns its exit code.
    return QCoro::waitFor(runImport(std::move(a), std::move(password)));
}

} // namespace

// Entries for the subcommand table: name, argument hint, summary and handler.
std::vector<Subcommand> importSubcommands() {
    return {
        {"rr-serve", "[--port N]", "serve the local RadioReference endpoint with test data",
         &serve},
        {"rr-import", "... OUT", "import RadioReference data into a bank and write OUT", &import},
    };
}

} // namespace uvo::cli

/*
 * Dispatches the command line. run handles --version and help itself, then looks up the first
 * argument among the subcommands gathered from every area and passes it the remaining arguments.
 * loadDocument is the shared start of each file-reading subcommand: it applies the link table from
 * the user's settings, loads the file and writes load warnings to stderr. out and err each write
 * one line, to stdout and stderr respectively.
 */
#include "shell/cli.h"

#include "document/edition.h"
#include "document/file_commands.h"
#include "document/interaction.h"
#include "session/user_settings.h"
#include "settings/settings_store.h"
#include "shell/cli_support.h"

#include <cstdio>

namespace uvo::cli {

void out(const QString& s) {
    std::fputs(qPrintable(s + QLatin1Char('\n')), stdout);
}

void err(const QString& s) {
    std::fputs(qPrintable(s + QLatin1Char('\n')), stderr);
}

bool isHelp(const QString& a) {
    return a == QLatin1String("--help") || a == QLatin1String("-h");
}

bool loadDocument(DocumentFiles& files, ScriptedInteraction& ui, const QString& path) {
    // The settings are read fresh from the user's file on every load.
    const SettingsStore settings(userSettingsFile());
    // Cleared first so that only messages from this load, including any link-table warning, get
    // printed.
    ui.clear();
    // A malformed link table in the settings is reported with the other warnings.
    files.setLinkTable(linkTableSetting(settings, &ui));
    const FileResult r = files.laad_file(path);
    if (!r.ok) {
        err(QStringLiteral("uvo96: %1").arg(r.error));
        return false;
    }
    // After a successful load the collected warnings still go to stderr, one per line, which
    // leaves stdout for results.
    for (const Message& m : ui.messages)
        err(QStringLiteral("uvo96: %1").arg(m.text));
    return true;
}

namespace {

// The order of the areas sets the order of commands in the usage text. Where names repeat, it also
// decides which one run matches first.
std::vector<Subcommand> allSubcommands() {
    std::vector<Subcommand> all;
    for (auto area : {&fileSubcommands, &checkSubcommands, &linkSubcommands, &vfolderSubcommands,
                      &exportSubcommands, &importSubcommands})
        for (const Subcommand& c : area())
            all.push_back(c);
    return all;
}

int usage() {
    QString text = QStringLiteral(
        "Usage: uvo96 [FILE | --version | --help | COMMAND [ARGS]]\n"
        "Without arguments the editor window opens; with one existing FILE it opens\n"
        "that file in the window.\n"
        "Commands:\n");
    // Summaries line up after the longest "name arguments".
    QList<QPair<QString, QString>> rows;
    for (const Subcommand& c : allSubcommands())
        rows.append(
            {QStringLiteral("  %1 %2").arg(QLatin1String(c.name), QLatin1String(c.arguments)),
             QLatin1String(c.summary)});
    rows.append(
        {QStringLiteral("  --version"), QStringLiteral("print the program name and version")});
    // Width of the longest head. Each head is padded to that width plus two, so with heads of 10
    // and 14 characters every summary starts at column 16.
    qsizetype width = 0;
    for (const auto& [head, summary] : rows)
        width = std::max(width, head.size());
    for (const auto& [head, summary] : rows)
        text += head.leftJustified(width + 2) + summary + QLatin1Char('\n');
    text += QStringLiteral("Run 'uvo96 COMMAND --help' for the options of a command.");
    out(text);
    return 0;
}

} // namespace

bool wantsCli(const QStringList& args) {
    // Any argument after the program name counts, including a lone FILE.
    return args.size() > 1;
}

bool needsGui(const QStringList& args) {
    // args.value(1) is empty when there is no argument, and that matches no painting subcommand.
    return paintingSubcommands().contains(args.value(1));
}

int run(const QStringList& args) {
    const QString cmd = args.value(1);
    const QStringList rest = args.mid(2);
    // -v is also accepted, though the usage text lists only --version.
    if (cmd == QLatin1String("--version") || cmd == QLatin1String("-v")) {
        const EditionIdentity& id = edition::current();
        out(QStringLiteral("%1 %2 (%3)").arg(id.programName, id.version, id.modelText));
        return 0;
    }
    if (isHelp(cmd)) return usage();
    for (const Subcommand& c : allSubcommands())
        if (cmd == QLatin1String(c.name)) return c.run(rest);
    err(QStringLiteral("uvo96: unknown command '%1' (try --help)").arg(cmd));
    return ExitUsage;
}

} // namespace uvo::cli

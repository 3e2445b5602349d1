#include "shell/cli.h"

#include "document/edition.h"

#include <cstdio>

namespace uvo::cli {

namespace {
void out(const QString& s) { std::fputs(qPrintable(s + QLatin1Char('\n')), stdout); }
void err(const QString& s) { std::fputs(qPrintable(s + QLatin1Char('\n')), stderr); }

int usage() {
    out(QStringLiteral("Usage: uvo96 [--version | --help | COMMAND [ARGS]]\n"
                       "Without arguments the editor window opens.\n"
                       "Commands:\n"
                       "  --version   print the program name and version"));
    return 0;
}
} // namespace

bool wantsCli(const QStringList& args) { return args.size() > 1; }

int run(const QStringList& args) {
    const QString cmd = args.value(1);
    const EditionIdentity& id = edition::current();
    if (cmd == QLatin1String("--version") || cmd == QLatin1String("-v")) {
        out(QStringLiteral("%1 %2 (%3)").arg(id.programName, id.version, id.modelText));
        return 0;
    }
    if (cmd == QLatin1String("--help") || cmd == QLatin1String("-h")) return usage();
    err(QStringLiteral("uvo96: unknown command '%1' (try --help)").arg(cmd));
    return 2;
}

} // namespace uvo::cli

#pragma once
// What every command-line subcommand shares: output, exit codes, loading a
// file as the window does, and the table the subcommands are listed in.
// Each area keeps its subcommands in a file of its own (cli_files.cpp …)
// and adds them in allSubcommands() (cli.cpp).

#include <QString>
#include <QStringList>
#include <vector>

namespace uvo {
class DocumentFiles;
class ScriptedInteraction;
} // namespace uvo

namespace uvo::cli {

constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

struct Subcommand {
    const char* name;
    // "IN OUT", shown after the name in the usage list.
    const char* arguments;
    const char* summary;
    int (*run)(const QStringList& args);
};

void out(const QString& line);
void err(const QString& line);
[[nodiscard]] bool isHelp(const QString& arg);

// Loads `path` through the same commands the window uses (the link table from
// the user's settings); a failure is one line on stderr, warnings follow it.
bool loadDocument(DocumentFiles& files, ScriptedInteraction& ui, const QString& path);

// The subcommands of each area.
[[nodiscard]] std::vector<Subcommand> fileSubcommands();
[[nodiscard]] std::vector<Subcommand> checkSubcommands();
[[nodiscard]] std::vector<Subcommand> linkSubcommands();
[[nodiscard]] std::vector<Subcommand> exportSubcommands();
// Subcommands that paint text (fonts need a GUI application, not a display).
[[nodiscard]] QStringList paintingSubcommands();
[[nodiscard]] std::vector<Subcommand> importSubcommands();
[[nodiscard]] std::vector<Subcommand> vfolderSubcommands();

} // namespace uvo::cli

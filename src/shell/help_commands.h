#pragma once
// The Help and Tools menus: manual, shortcuts, about and the converter.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QWidget;

namespace uvo {

class CommandTable;
class Interaction;

// Where the desktop's viewer opens the manual; tests record it instead.
using UrlOpener = std::function<bool(const QUrl&)>;

// The manual's places, first found wins: beside the program (a build), then
// where the package installs it.
[[nodiscard]] QStringList manualCandidates(const QString& programFolder);

void registerHelpCommands(CommandTable& table, Interaction& ui, QWidget* parent,
                          const QString& programFolder, UrlOpener open);

} // namespace uvo

#pragma once
// The Edit and Options menus and the grid pop-up: commands on the current
// grid, each one undo step.

#include <QObject>
#include <QString>
#include <functional>

namespace uvo {

class CommandTable;
class Grid;
class GridViewSet;
class Session;

class EditCommands : public QObject {
    Q_OBJECT
  public:
    // `currentBank` tells the bank (and trunk system) on screen.
    EditCommands(Session& session, GridViewSet& views, std::function<int()> currentBank,
                 QObject* parent = nullptr);

    void registerOn(CommandTable& table);

  Q_SIGNALS:
    // The talkgroup IDs of a system changed form (decimal / AFS).
    void talkgroupsConverted(int system);

  private:
    // Runs `command` on the current grid as one undo step named `name`;
    // refuses with "Please click on a grid first." when there is none.
    void onGrid(const QString& name, const std::function<void(Grid*)>& command);
    [[nodiscard]] Grid* currentGrid() const;
    void fillSeries();
    void clearCurrentGrid();
    void convertTalkgroups(bool toAfs);
    void editCell();
    void pasteFrequencies();

    Session& session_;
    GridViewSet& views_;
    std::function<int()> currentBank_;
};

} // namespace uvo

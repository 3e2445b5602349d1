#pragma once
// The "TalkGroups" view: bank tabs, the heading of the bank's trunk system,
// its trunk settings above and its talkgroup grid below.

#include "document/scanner_document.h"

#include <QWidget>
#include <array>

class QLabel;
class QStackedWidget;
class QTabBar;

namespace uvo {

class GridView;
class GridViewSet;
class Session;
class TrunkPanel;

class TalkgroupPage : public QWidget {
    Q_OBJECT
  public:
    TalkgroupPage(Session& session, GridViewSet& views, QWidget* parent = nullptr);

    // Shows system 0..9 without reporting it back.
    void showSystem(int system);
    // "Bank 3 - Fire (Motorola)": follows bank names and system types.
    void refreshTitle();
    [[nodiscard]] GridView* view(int system) const;
    [[nodiscard]] TrunkPanel* trunkPanel() const { return trunkPanel_; }

  Q_SIGNALS:
    void bankChosen(int bank);
    void systemEdited();

  private:
    Session& session_;
    int system_ = 0;
    QTabBar* tabs_ = nullptr;
    QLabel* title_ = nullptr;
    TrunkPanel* trunkPanel_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::array<GridView*, limits::Systems> views_{};
};

} // namespace uvo

#pragma once
// The "Frequencies" view: bank tabs, the bank's name and flags, and the
// channel grid of the bank shown.

#include "document/scanner_document.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLineEdit;
class QStackedWidget;
class QTabBar;

namespace uvo {

class GridView;
class GridViewSet;
class Session;

class FrequencyPage : public QWidget {
    Q_OBJECT
  public:
    FrequencyPage(Session& session, GridViewSet& views, QWidget* parent = nullptr);

    // Shows bank 0..9 without reporting it back.
    void showBank(int bank);
    // Re-reads the bank's name and flags from the document.
    void refreshHeader();
    [[nodiscard]] GridView* view(int bank) const;
    [[nodiscard]] QTabBar* bankTabs() const { return tabs_; }

  Q_SIGNALS:
    void bankChosen(int bank);
    // The bank's name or flags changed through this page.
    void bankEdited();
    void bankTabMenuRequested(const QPoint& globalPos);

  private:
    Session& session_;
    int bank_ = 0;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* stack_ = nullptr;
    std::array<GridView*, limits::Banks> views_{};
    QLineEdit* txt_bname = nullptr;
    QCheckBox* chk_enabled = nullptr;
    QCheckBox* chk_closed = nullptr;
};

} // namespace uvo

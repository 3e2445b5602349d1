#pragma once
// The small dialogs of the alpha tag, find/replace and check tools. Each only
// collects what the user chose; the commands do the work on the document.

#include "editing/alpha_tags.h"
#include "editing/bank_check.h"

#include <QDialog>
#include <functional>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QListWidget;
class QRadioButton;

namespace uvo {

// "Justify Alpha Tags:" / "Convert Alpha Tags:" ("Advanced >").
class AlphaTagDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Purpose { Justify, Convert };
    explicit AlphaTagDialog(Purpose purpose, QWidget* parent = nullptr);
    [[nodiscard]] TagAlignment alignment() const;
    [[nodiscard]] TagCase tagCase() const;
    // "Current Grid" rather than every grid.
    [[nodiscard]] bool currentGridOnly() const;

  private:
    Purpose purpose_;
    QButtonGroup* align_;
    QButtonGroup* case_;
    QRadioButton* currentOnly_;
};

// "Find/Replace Data": the buttons call back; the dialog stays open.
class FindReplaceDialog : public QDialog {
    Q_OBJECT
  public:
    struct Request {
        QString find, replaceBy, column;
        bool allBanks = false;
    };
    FindReplaceDialog(const QStringList& columns, QWidget* parent = nullptr);
    std::function<void(const Request&)> onFind;
    std::function<void(const Request&)> onReplace;
    [[nodiscard]] Request request() const;
    QLineEdit* findEdit() const { return find_; }
    QLineEdit* replaceEdit() const { return replace_; }

  private:
    QLineEdit* find_;
    QLineEdit* replace_;
    QComboBox* column_;
    QRadioButton* allBanks_;
};

// "Check Bank/Channels": the list of problems; a double-click goes there.
class CheckDialog : public QDialog {
    Q_OBJECT
  public:
    CheckDialog(std::vector<CheckProblem> problems, QWidget* parent = nullptr);
    std::function<void(const CheckProblem&)> onGoTo;
    QListWidget* list() const { return list_; }

  private:
    std::vector<CheckProblem> problems_;
    QListWidget* list_;
};

} // namespace uvo

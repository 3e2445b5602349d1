#pragma once
// "Enhanced Find:": the results of a duplicate or lock-out search as a list
// with check boxes; the user ticks rows and deletes or unlocks them. The
// dialog asks and reports through Interaction; the document work is the
// callers' (one undo step each).

#include "editing/duplicates.h"

#include <QDialog>
#include <functional>
#include <vector>

class QTreeWidget;
class QRadioButton;

namespace uvo {

class Interaction;

class EnhancedFindDialog : public QDialog {
    Q_OBJECT
  public:
    EnhancedFindDialog(SearchKind kind, Interaction& ui, QWidget* parent = nullptr);

    // Runs the search for the chosen scope ("Active Bank" / "All Banks").
    std::function<std::vector<FoundRow>(bool allBanks)> search;
    // Delete or unlock the ticked rows; the list is searched again after.
    std::function<void(const std::vector<FoundRow>&)> deleteRows;
    std::function<void(const std::vector<FoundRow>&)> unlockRows;
    // A row was double-clicked.
    std::function<void(const FoundRow&)> goTo;

    void refresh();
    void selectDups();
    void setAllBanks(bool on);
    // "Delete Selected Channels": asks first; false when nothing was done.
    bool deleteSelected();
    bool unlockSelected();
    [[nodiscard]] const std::vector<FoundRow>& rows() const { return rows_; }
    [[nodiscard]] QTreeWidget* list() const { return list_; }

  private:
    void readTicks();
    void setTicks(bool on);

    SearchKind kind_;
    Interaction& ui_;
    std::vector<FoundRow> rows_;
    QTreeWidget* list_;
    QRadioButton* active_;
    QRadioButton* all_;
};

} // namespace uvo

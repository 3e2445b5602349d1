#pragma once
// The strip of column-meaning drop-downs above the mapper's grid: one per data
// column, kept over its column as columns are resized and the grid scrolls.
// Choosing a meaning writes it into row 0 of the column; a meaning set in the
// grid (a guess) shows in the drop-down.

#include <QWidget>
#include <vector>

class QComboBox;

namespace uvo {

class GridView;

class CsvMapperHeader : public QWidget {
    Q_OBJECT
  public:
    CsvMapperHeader(GridView& view, QWidget* parent = nullptr);

    // The drop-down of grid column `col` (1..); null when there is none.
    [[nodiscard]] QComboBox* combo(int col) const;
    // One drop-down per column, each showing its column's meaning.
    void sync();

  Q_SIGNALS:
    void meaningChosen(int col, int code);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void place();

    GridView& view_;
    std::vector<QComboBox*> combos_;
    bool syncing_ = false;
};

} // namespace uvo

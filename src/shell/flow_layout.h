#pragma once
// A layout that sets its items side by side and wraps them onto further rows
// when the width runs out, so a panel of group boxes fits a narrow pane
// (the trunk settings above a talkgroup grid that was narrowed to its
// columns) without a sideways scroll bar.

#include <QLayout>
#include <QList>

namespace uvo {

class FlowLayout : public QLayout {
  public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    [[nodiscard]] int count() const override { return int(items_.size()); }
    [[nodiscard]] QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    [[nodiscard]] Qt::Orientations expandingDirections() const override { return {}; }
    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;
    [[nodiscard]] QSize minimumSize() const override;
    // All items in one row: the shape the panel has when there is room.
    [[nodiscard]] QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

  private:
    // Places the items in `rect` (or only measures when `apply` is false);
    // returns the height used.
    int place(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> items_;
};

} // namespace uvo

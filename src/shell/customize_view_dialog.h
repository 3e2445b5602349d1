#pragma once
// "Customize View": which columns the "Custom" column set shows.

#include <QDialog>
#include <QList>
#include <QStringList>

class QCheckBox;

namespace uvo {

class CustomizeViewDialog : public QDialog {
    Q_OBJECT
  public:
    // `hidden` = the headers the custom set hides now.
    explicit CustomizeViewDialog(const QStringList& hidden, QWidget* parent = nullptr);
    // The headers left unticked.
    [[nodiscard]] QStringList hidden() const;

  private:
    QList<QCheckBox*> boxes_;
};

} // namespace uvo

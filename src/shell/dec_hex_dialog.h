#pragma once
// "DEC HEX Converter": a number typed in either box shows in the other.

#include <QDialog>

namespace uvo {

class DecHexDialog : public QDialog {
    Q_OBJECT
  public:
    explicit DecHexDialog(QWidget* parent = nullptr);
};

} // namespace uvo

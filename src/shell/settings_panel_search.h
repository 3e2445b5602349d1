#pragma once
// The "Configuration" view: the service-search option values (three per
// service search 3..7) and the channel digits of the marine, CB and FRS
// searches.

#include "shell/panel_edit.h"

#include <QWidget>
#include <array>

class QLineEdit;
class QSpinBox;

namespace uvo {

class ServiceSearchPanel : public QWidget {
    Q_OBJECT
  public:
    explicit ServiceSearchPanel(ScannerDocument& doc, QWidget* parent = nullptr);

    void setEditHook(EditHook hook) { edit_.setHook(std::move(hook)); }
    void refresh();

    // [search 3..7][value 0..2]
    std::array<std::array<QSpinBox*, 3>, 8> txt_option{};
    QLineEdit* txt_marine = nullptr;
    QLineEdit* txt_cb = nullptr;
    QLineEdit* txt_frs = nullptr;

  private:
    QLineEdit* digitBox(const QString& name, QString ScannerSettings::*field, int length);

    ScannerDocument& doc_;
    PanelEdit edit_;
};

// A typed digit string brought to `length` digits: digits beyond are dropped,
// missing ones are taken from `previous`.
[[nodiscard]] QString fitDigits(const QString& typed, const QString& previous, int length);

} // namespace uvo

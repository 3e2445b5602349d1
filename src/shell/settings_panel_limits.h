#pragma once
// The "Search Limits" view: the limit search's name and its two frequencies.

#include "shell/panel_edit.h"

#include <QWidget>

class QLineEdit;

namespace uvo {

class LimitSearchPanel : public QWidget {
    Q_OBJECT
  public:
    explicit LimitSearchPanel(ScannerDocument& doc, QWidget* parent = nullptr);

    void setEditHook(EditHook hook) { edit_.setHook(std::move(hook)); }
    void refresh();

    QLineEdit* txt_limitname = nullptr;
    QLineEdit* txt_limitlow = nullptr;
    QLineEdit* txt_limithigh = nullptr;

  private:
    QLineEdit* field(const QString& name, QString ScannerSettings::*member, bool frequency);

    ScannerDocument& doc_;
    PanelEdit edit_;
};

} // namespace uvo

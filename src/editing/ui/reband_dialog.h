#pragma once
// "Rebanding:": shifts the channel frequencies of a range in the bank on
// screen or in all banks (Options "Rebanding Calculator").

#include "editing/reband.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace uvo {

class Session;
class SettingsStore;

class RebandDialog : public QDialog {
    Q_OBJECT
  public:
    // The fields start from "rebandstart" in `store` (may be null: 866, 869, -15).
    RebandDialog(Session& session, int currentBank, const SettingsStore* store,
                 QWidget* parent = nullptr);

    // "Apply": one undo step "Rebanding Calculator"; the fields show the
    // normalised values afterwards.
    RebandResult apply();

    QLineEdit* txt_start = nullptr;
    QLineEdit* txt_stop = nullptr;
    QLineEdit* txt_shift = nullptr;
    QRadioButton* opt_current = nullptr;
    QRadioButton* opt_all = nullptr;

  private:
    Session& session_;
    int currentBank_;
    QLabel* result_ = nullptr;
};

} // namespace uvo

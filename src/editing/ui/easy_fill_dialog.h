#pragma once
// "Easy Fill Current Bank:" (channels) and its talkgroup form for
// "Easy Fill Trunk": collects an EasyFill; the command runs it.

#include "editing/fill_tools.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace uvo {

class EasyFillDialog : public QDialog {
    Q_OBJECT
  public:
    // `first`/`last`: the default range (channel numbers, or talkgroup rows).
    EasyFillDialog(bool talkgroups, int first, int last, QWidget* parent = nullptr);
    [[nodiscard]] EasyFill fill() const;

  private:
    void restoreDefaults();
    void toggleAll();
    [[nodiscard]] QList<QCheckBox*> choices() const;

    bool talkgroups_;
    int first_, last_;
    QLineEdit* from_;
    QLineEdit* to_;
    QLineEdit* start_;
    QLineEdit* stop_;
    QComboBox* step_;
    QCheckBox* frequency_;
    QCheckBox* alphaTag_;
    QLineEdit* tag_;
    QCheckBox* tone_;
    QComboBox* toneValue_;
    QCheckBox* mode_;
    QComboBox* modeValue_;
    QCheckBox* fillSeries_;
    QCheckBox* autoIncrease_;
    QCheckBox* frequencyAsTag_;
    QCheckBox* subtoneAsTag_;
    QCheckBox* autoIncreaseTone_;
    QCheckBox* lockout_;
    QCheckBox* delay_;
    QCheckBox* attenuator_;
    QCheckBox* rfAmplifier_;
    QSpinBox* tagLength_;
    QPushButton* selectAll_;
};

} // namespace uvo

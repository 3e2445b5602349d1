#pragma once
// The controls of one trunk system: type, fleet map, ID display, base
// frequency, offset, step, system ID, the band-plan table with its plan
// chooser, and (under "Advanced") the system flag boxes and band options,
// whose effect on the scanner is not known. One panel serves the system of
// the current bank; its widgets carry the control names as object names.

#include "shell/panel_edit.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;

namespace uvo {

class TrunkPanel : public QWidget {
    Q_OBJECT
  public:
    explicit TrunkPanel(ScannerDocument& doc, QWidget* parent = nullptr);

    void setEditHook(EditHook hook) { edit_.setHook(std::move(hook)); }
    void setSystem(int system);
    [[nodiscard]] int system() const { return system_; }
    // Shows the document's values of the current system.
    void refresh();

    QComboBox* cmb_type = nullptr;
    std::array<QComboBox*, 8> cm_b{};
    QComboBox* cm_afs = nullptr;
    QComboBox* cm_step = nullptr;
    QLineEdit* txt_fr = nullptr;
    QLineEdit* txt_off = nullptr;
    QLineEdit* txt_idd = nullptr;
    std::array<QCheckBox*, 5> chk_sb{};
    std::array<QRadioButton*, 3> opt_3600{};
    std::array<QRadioButton*, 2> opt_9600{};
    QComboBox* cmb_plan = nullptr;
    QTableWidget* bandPlan = nullptr;

  Q_SIGNALS:
    // The system name shown in the panel's title changed (type changes).
    void systemEdited(int system);

  private:
    void buildLayout();
    // Tool tips naming the image bytes of the current system's advanced values.
    void placeTips();
    void connectControls();
    void applyPlan();
    void bandPlanCellChanged(int row, int column);

    ScannerDocument& doc_;
    int system_ = 0;
    PanelEdit edit_;
};

} // namespace uvo

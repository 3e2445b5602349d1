#pragma once
// The "Export To Csv:" dialog: what to export. The file name is asked after
// OK by the command that opened it.

#include "editing/csv_export.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QRadioButton;

namespace uvo {

class ScannerDocument;

class CsvExportDialog : public QDialog {
    Q_OBJECT
  public:
    // `currentBank` is preselected in the bank and system lists.
    CsvExportDialog(const ScannerDocument& doc, int currentBank, QWidget* parent = nullptr);

    [[nodiscard]] CsvChoice choice() const;
    void setChoice(const CsvChoice& choice);

  private:
    void updateEnabled();

    QRadioButton* opt_frequencies = nullptr;
    QRadioButton* opt_talkgroups = nullptr;
    QRadioButton* opt_alldata = nullptr;
    QComboBox* cmb_bank = nullptr; // the banks, then "All Banks"
    QGroupBox* frm_export = nullptr;
    QRadioButton* opt_allsystems = nullptr;
    QRadioButton* opt_system = nullptr;
    QRadioButton* opt_activesystem = nullptr;
    QComboBox* cmb_system = nullptr;
};

} // namespace uvo

#pragma once
// "CSV Mapper: Import And Modify CSV Files .104": the window over CsvMapper.
// Loads foreign lists through the acceptance rules, shows them with a
// meaning drop-down over every column, offers the clean-up tools, and hands
// the result on through the clipboard or as a CSV file. Modeless; it never
// touches the scanner document. Its placement is kept in the settings store
// (section "csv").

#include "editing/csv_mapper.h"

#include <QMainWindow>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace uvo {

class CsvMapperHeader;
class GridView;

class CsvMapperWindow : public QMainWindow {
    Q_OBJECT
  public:
    static inline const QString Title =
        QStringLiteral("CSV Mapper: Import And Modify CSV Files .104");

    // `settingsFile`: the settings store's INI file; empty keeps the
    // placement nowhere.
    CsvMapperWindow(Interaction& ui, QString settingsFile, QWidget* parent = nullptr);
    ~CsvMapperWindow() override;

    [[nodiscard]] csv::CsvMapper& mapper() { return mapper_; }
    [[nodiscard]] GridView* view() const { return view_; }
    [[nodiscard]] CsvMapperHeader* meaningStrip() const { return header_; }

    // Runs a menu, button or pop-up command by its caption ("Open", "Copy",
    // "remove empty lines", "Apply" …). False when there is no such command.
    bool runCommand(const QString& caption);
    // The acceptance rules as the check boxes set them.
    [[nodiscard]] csv::AcceptanceRules rulesFromBoxes() const;
    // The filter options as the "Filter Options (selected cells):" frame sets them.
    [[nodiscard]] csv::FilterOptions filterFromBoxes() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* buildRulesTab();
    QWidget* buildFilterTab();
    QWidget* buildToolsPanel();
    void buildMenus();
    void refresh();
    void refreshStatus();
    void refreshColumnChoice();
    void autoSelect();
    void loadPlacement();
    void savePlacement();

    Interaction& ui_;
    QString settingsFile_;
    bool placementSaved_ = false;
    csv::CsvMapper mapper_;
    GridView* view_ = nullptr;
    CsvMapperHeader* header_ = nullptr;

    // Rules tab.
    QCheckBox* chk_comma = nullptr;
    QCheckBox* chk_frequency = nullptr;
    QCheckBox* chk_digits = nullptr;
    QComboBox* cmb_digits = nullptr;
    QCheckBox* chk_dash = nullptr;
    QCheckBox* chk_string = nullptr;
    QLineEdit* txt_string = nullptr;
    QCheckBox* chk_sixteen = nullptr;
    // Filter options.
    QRadioButton* opt_selected_rows = nullptr;
    QRadioButton* opt_entire_row = nullptr;
    QRadioButton* opt_all_columns = nullptr;
    QRadioButton* opt_single_column = nullptr;
    QComboBox* cmb_column = nullptr;
    QCheckBox* chk_autoselect = nullptr;
    QButtonGroup* actions_ = nullptr;
    QLineEdit* txt_replace = nullptr;
    QLineEdit* txt_by = nullptr;
    QLineEdit* txt_remove = nullptr;
    // Clipboard panel.
    QComboBox* cmb_separator = nullptr;
    // Status bar.
    QLabel* selectionLabel_ = nullptr;
    QLabel* cursorLabels_[4] = {};
};

} // namespace uvo

#pragma once
// The "Let's Print..." dialog: which lists to print, then Qt's print dialog
// (printer or PDF file), a preview, and the printer's page set-up.

#include "editing/print_layout.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QPrinter;
class QPrintPreviewDialog;
class QRadioButton;

namespace uvo {

class Interaction;
class ScannerDocument;

class PrintDialog : public QDialog {
    Q_OBJECT
  public:
    PrintDialog(const ScannerDocument& doc, PrintContext context, int currentBank, Interaction& ui,
                QWidget* parent = nullptr);
    ~PrintDialog() override;

    [[nodiscard]] PrintChoice choice() const;
    void setChoice(const PrintChoice& choice);
    // What the current choice prints.
    [[nodiscard]] PrintLayout layout() const;
    [[nodiscard]] QPrinter& printer() { return *printer_; }
    // A preview of the current choice (not yet shown); the caller owns it.
    [[nodiscard]] QPrintPreviewDialog* makePreview();

  private:
    void print();
    void preview();
    void setupPrinter();
    void tickLists(bool on);
    // The layout of the current choice, or nothing after telling the user.
    [[nodiscard]] bool haveSomething(const PrintLayout& layout);

    const ScannerDocument& doc_;
    PrintContext context_;
    Interaction& ui_;
    std::unique_ptr<QPrinter> printer_;

    QRadioButton* opt_allbanks = nullptr;
    QRadioButton* opt_bank = nullptr;
    QRadioButton* opt_sticker = nullptr;
    QRadioButton* opt_searchedge = nullptr;
    QRadioButton* opt_searchranges = nullptr;
    QComboBox* cmb_bank = nullptr;
    QCheckBox* chk_frequencies = nullptr;
    QCheckBox* chk_talkgroups = nullptr;
    QCheckBox* chk_banksettings = nullptr;
};

} // namespace uvo

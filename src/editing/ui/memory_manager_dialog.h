#pragma once
// The memory manager, captioned "Edit Memory Banks": copies, moves or swaps
// the frequencies, talkgroups and trunk settings of one bank into another.
// Its option switches live in the "bankedit" section of the settings store.

#include "editing/bank_tools.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;

namespace uvo {

class Session;
class SettingsStore;

class MemoryManagerDialog : public QDialog {
    Q_OBJECT
  public:
    // `store` may be null (nothing is read or kept then).
    MemoryManagerDialog(Session& session, int currentBank, SettingsStore* store,
                        QWidget* parent = nullptr);
    ~MemoryManagerDialog() override;

    [[nodiscard]] BankTransfer transfer() const;
    void setTransfer(const BankTransfer& t);
    // "Apply": one undo step named after the operation; true when done.
    bool apply();
    // Re-reads the bank lists (after an apply).
    void refreshLists();

    QRadioButton* opt_copy = nullptr;
    QRadioButton* opt_move = nullptr;
    QRadioButton* opt_swap = nullptr;
    QCheckBox* chk_freq = nullptr;
    QCheckBox* chk_talk = nullptr;
    QCheckBox* chk_trunk = nullptr;
    QCheckBox* chk_tag = nullptr;
    QRadioButton* opt_all = nullptr;
    QRadioButton* opt_current = nullptr;
    QComboBox* cmb_from = nullptr;
    QComboBox* cmb_to = nullptr;

  private:
    void loadOptions();
    void saveOptions();
    void scopeChanged();

    Session& session_;
    int currentBank_;
    SettingsStore* store_;
    QLabel* result_ = nullptr;
};

} // namespace uvo

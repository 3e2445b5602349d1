#pragma once
// The "Settings" view: welcome text, the search tone, the "DTS96 model" box (a
// program switch, not part of the document) and, under "Advanced", the values
// whose effect on the scanner is not known: frequency 3, the second text, the
// settings word, the numeric settings, the priority and Check6 boxes.

#include "shell/panel_edit.h"

#include <QWidget>
#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace uvo {

class SettingsPanel : public QWidget {
    Q_OBJECT
  public:
    explicit SettingsPanel(ScannerDocument& doc, QWidget* parent = nullptr);

    void setEditHook(EditHook hook) { edit_.setHook(std::move(hook)); }
    void refresh();
    void setDtsModel(bool on);
    [[nodiscard]] bool dtsModel() const;

    std::array<QLineEdit*, 4> txt_welcome{};
    QCheckBox* chk_prio12 = nullptr;
    QCheckBox* chk_prio13 = nullptr;
    QCheckBox* chk_prio14 = nullptr;
    std::array<QCheckBox*, 7> Check6{};
    QComboBox* cmb_tonemode = nullptr;
    QComboBox* cmb_tone = nullptr;
    QLineEdit* txt_freq3 = nullptr;
    QLineEdit* txt_text2 = nullptr;
    QSpinBox* txt_word = nullptr;
    std::array<QSpinBox*, 5> txt_numeric{};
    QCheckBox* chk_dts96 = nullptr;

  Q_SIGNALS:
    void dtsModelChanged(bool on);

  private:
    void fillToneList(int mode);

    ScannerDocument& doc_;
    PanelEdit edit_;
};

// The frequency typed into a box, in the four-decimal form ("" stays ""). A
// value that is no frequency beeps, puts `previous` back into the box and
// gives nothing.
[[nodiscard]] std::optional<QString> committedFrequency(QLineEdit* box, const QString& previous);

// Text boxes of alpha-tag kind: at most 12 characters, none of the characters
// the scanner cannot show.
void restrictToTagText(QLineEdit* edit, int maxLength = 12);

} // namespace uvo

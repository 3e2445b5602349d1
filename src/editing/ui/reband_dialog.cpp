/*
 * Collects a frequency range and shift, runs reband on them inside one recorded undo step, then
 * shows what reband reports: normalised field values, a count of moved channels and a warning
 * listing channels it refused. The fields are seeded from the settings store, which the dialog
 * only reads.
 */
#include "editing/ui/reband_dialog.h"

#include "document/interaction.h"
#include "session/session.h"
#include "settings/settings_store.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace uvo {

RebandDialog::RebandDialog(Session& session, int currentBank, const SettingsStore* store,
                           QWidget* parent)
    : QDialog(parent), session_(session), currentBank_(currentBank) {
    setObjectName(QStringLiteral("frm_reband"));
    setWindowTitle(QStringLiteral("Rebanding:"));
    auto* outer = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    // Numbers only: digits, a point and (for the shift) a sign.
    const auto box = [this, store](const QString& name, const SettingKey& key, const char* fallback,
                                   bool sign) {
        // With no store every field gets its fallback text; with a store the saved value is used
        // as it is.
        auto* e = new QLineEdit(store ? store->get(key) : QString::fromLatin1(fallback), this);
        e->setObjectName(name);
        // Every part of the pattern is optional, so an empty field, a lone sign or a lone point
        // are all accepted while typing; the validator is parented to its edit.
        e->setValidator(new QRegularExpressionValidator(
            QRegularExpression(sign ? QStringLiteral("[-+]?[0-9]*\\.?[0-9]*")
                                    : QStringLiteral("[0-9]*\\.?[0-9]*")),
            e));
        return e;
    };
    // Start, stop and shift read the first, second and third saved reband values, with fallbacks
    // 866, 869 and -15.
    txt_start = box(QStringLiteral("txt_start"), setting::rebandstart1, "866", false);
    txt_stop = box(QStringLiteral("txt_stop"), setting::rebandstart2, "869", false);
    txt_shift = box(QStringLiteral("txt_shift"), setting::rebandstart3, "-15", true);
    form->addRow(QStringLiteral("Start Frequency:"), txt_start);
    form->addRow(QStringLiteral("Stop Frequency:"), txt_stop);
    form->addRow(QStringLiteral("Shift:"), txt_shift);
    outer->addLayout(form);

    auto* scope = new QGroupBox(QStringLiteral("Apply To:"), this);
    auto* scopeLayout = new QHBoxLayout(scope);
    opt_current = new QRadioButton(QStringLiteral("Current Bank"), scope);
    opt_all = new QRadioButton(QStringLiteral("All Banks"), scope);
    opt_current->setChecked(true);
    scopeLayout->addWidget(opt_current);
    scopeLayout->addWidget(opt_all);
    outer->addWidget(scope);

    result_ = new QLabel(this);
    result_->setObjectName(QStringLiteral("lbl_result"));
    outer->addWidget(result_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* applyButton =
        buttons->addButton(QStringLiteral("Apply"), QDialogButtonBox::ApplyRole);
    buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    // Apply does not close the dialog, so several shifts can be run in a row; only Cancel closes
    // it.
    connect(applyButton, &QPushButton::clicked, this, [this] { apply(); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    outer->addWidget(buttons);
}

RebandResult RebandDialog::apply() {
    RebandInput in;
    in.start = txt_start->text();
    in.stop = txt_stop->text();
    in.shift = txt_shift->text();
    in.bank = currentBank_;
    in.allBanks = opt_all->isChecked();
    RebandResult out;
    // reband runs inside record so its document changes become one undo step; out is captured by
    // reference to carry its result back.
    session_.record(QStringLiteral("Rebanding Calculator"),
                    [&] { out = reband(session_.document(), in); });
    // What the user typed is replaced by the values reband returns.
    txt_start->setText(out.start);
    txt_stop->setText(out.stop);
    txt_shift->setText(out.shift);
    result_->setText(QStringLiteral("%1 channel(s) moved.").arg(out.moved));
    // Refused channels are listed one per line in a single warning, after the moved ones were
    // applied.
    if (!out.refused.isEmpty())
        session_.ui().message(
            QStringLiteral("These channels would leave the scanner's bands and were not moved:\n") +
                out.refused.join(QLatin1Char('\n')),
            QStringLiteral("Rebanding:"), Icon::Warning);
    return out;
}

} // namespace uvo

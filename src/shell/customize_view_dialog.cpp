/*
 * Builds a dialog with one checkbox per channel and talkgroup column header, ticked unless the
 * header is in the given hidden list; hidden() reads back the unticked headers.
 */
#include "shell/customize_view_dialog.h"

#include "document/value_lists.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace uvo {

CustomizeViewDialog::CustomizeViewDialog(const QStringList& hidden, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Customize View"));
    setObjectName(QStringLiteral("frm_customize"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Columns shown in the grids:"), this));
    // Boxes are laid out two per row: header i goes to row i/2, column i%2, so header 5 lands in
    // row 2, column 1.
    const auto group = [&](const QString& title, const QStringList& headers) {
        auto* box = new QGroupBox(title, this);
        auto* grid = new QGridLayout(box);
        for (int i = 0; i < headers.size(); ++i) {
            auto* c = new QCheckBox(headers[i], box);
            // Case-insensitive, the same as ColumnSets::apply.
            c->setChecked(!hidden.contains(headers[i], Qt::CaseInsensitive));
            // The first column says whether a line is empty; it always shows.
            if (i == 0) c->setEnabled(false);
            grid->addWidget(c, i / 2, i % 2);
            boxes_ << c;
        }
        layout->addWidget(box);
    };
    group(QStringLiteral("Frequencies"), lists::channelColumns());
    group(QStringLiteral("TalkGroups"), lists::talkgroupColumns());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

QStringList CustomizeViewDialog::hidden() const {
    QStringList out;
    for (QCheckBox* c : boxes_)
        if (!c->isChecked() && !out.contains(c->text())) out << c->text();
    return out;
}

} // namespace uvo

/*
 * Decides whether in-place editing of a column is refused: a column is locked only while the
 * shared lockSpecial flag is on and its trimmed header matches a special column without regard to
 * case, so " mode " counts.
 */
#include "editing/lock_columns.h"

#include "document/interaction.h"

namespace uvo {

const QStringList& specialColumns() {
    static const QStringList list{QStringLiteral("Mode"),       QStringLiteral("PL/DPL"),
                                  QStringLiteral("Attenuator"), QStringLiteral("Delay"),
                                  QStringLiteral("LockOut"),    QStringLiteral("index"),
                                  QStringLiteral("tindex"),     QStringLiteral("Object_ID")};
    return list;
}

bool columnLocked(const EditingState& st, const QString& header) {
    return st.lockSpecial && specialColumns().contains(header.trimmed(), Qt::CaseInsensitive);
}

bool refuseLocked(const EditingState& st, const QString& header) {
    if (!columnLocked(st, header)) return false;
    // Without a user interface the refusal is silent but still returns true.
    if (st.ui) {
        st.ui->beep();
        st.ui->status(header + QStringLiteral(" is locked (View, Lock Special)"));
    }
    return true;
}

} // namespace uvo

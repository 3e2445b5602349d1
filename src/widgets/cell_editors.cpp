#include "widgets/cell_editors.h"

#include <QAbstractItemView>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace uvo {

void CellList::hidePopup() {
    QComboBox::hidePopup();
    Q_EMIT popupHidden();
}

CellEditors::CellEditors(QWidget* viewport)
    : QObject(viewport), owner_(viewport->parentWidget() ? viewport->parentWidget() : viewport),
      text_(new QLineEdit(viewport)), list_(new CellList(viewport)) {
    text_->setObjectName(QStringLiteral("cell_text"));
    list_->setObjectName(QStringLiteral("cell_list"));
    // Flush with the cell, with a highlight frame so the open edit stands out.
    text_->setFrame(false);
    text_->setStyleSheet(
        QStringLiteral("QLineEdit { border: 2px solid palette(highlight); padding: 0 1px; }"));
    text_->hide();
    list_->hide();
    list_->setMaxVisibleItems(16);
    text_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(text_, &QLineEdit::textChanged, this, &CellEditors::reportLength);
    connect(list_, &QComboBox::activated, this, [this] {
        picked_ = true;
        finish(EditEnd::Commit);
    });
    connect(list_, &CellList::popupHidden, this, [this] {
        // Dismissing the list without a choice ends the edit; a choice
        // arrives (as activated) right after the popup hides.
        QTimer::singleShot(0, this, [this] {
            if (open_ == Open::List && !picked_) finish(EditEnd::Cancel);
        });
    });
}

void CellEditors::openText(const QRect& cell, const QString& text, bool typed, KeyFilter filter,
                           int maxLength) {
    close();
    filter_ = std::move(filter);
    maxLength_ = maxLength;
    open_ = Open::Text;
    text_->setText(text);
    if (typed)
        text_->end(false);
    else
        text_->selectAll();
    place(cell);
    text_->show();
    text_->raise();
    text_->setFocus(Qt::OtherFocusReason);
    reportLength();
}

void CellEditors::openList(const QRect& cell, const QStringList& values, const QString& current) {
    close();
    open_ = Open::List;
    picked_ = false;
    list_->clear();
    list_->addItems(values);
    int at = list_->findText(current, Qt::MatchFixedString);
    list_->setCurrentIndex(at < 0 ? 0 : at);
    place(cell);
    list_->show();
    list_->raise();
    list_->setFocus(Qt::OtherFocusReason);
    list_->showPopup();
}

void CellEditors::close() {
    if (open_ == Open::None) return;
    // Cleared first: hiding moves the focus, which must not commit again.
    open_ = Open::None;
    filter_ = nullptr;
    // Hiding a focused widget passes the focus on as if Tab was pressed, and an
    // item view takes that Tab as a move; hand the focus back first.
    if (text_->hasFocus() || list_->hasFocus()) owner_->setFocus(Qt::OtherFocusReason);
    text_->hide();
    list_->hide();
    Q_EMIT status(QString());
}

void CellEditors::place(const QRect& cell) {
    text_->setGeometry(cell);
    // A list needs a little more height than a line to stay readable.
    QRect r = cell;
    r.setHeight(std::max(cell.height(), list_->minimumSizeHint().height()));
    list_->setGeometry(r);
}

QString CellEditors::value() const {
    switch (open_) {
    case Open::Text:
        return text_->text();
    case Open::List:
        return list_->currentText();
    case Open::None:
        break;
    }
    return {};
}

void CellEditors::finish(EditEnd how) {
    if (open_ == Open::None) return;
    Q_EMIT finished(how);
}

void CellEditors::reportLength() {
    if (open_ == Open::Text && maxLength_ > 0)
        Q_EMIT status(QStringLiteral("Length: %1/%2").arg(text_->text().size()).arg(maxLength_));
}

bool CellEditors::eventFilter(QObject* watched, QEvent* event) {
    if (open_ == Open::None) return false;
    if (event->type() == QEvent::FocusOut && watched == text_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The text box's own context menu or another window taking the focus
        // is no reason to end the edit.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            finish(EditEnd::Commit);
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Tab:
        finish(EditEnd::CommitRight);
        return true;
    case Qt::Key_Backtab:
        finish(EditEnd::Commit);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        finish(watched == text_ ? EditEnd::CommitNext : EditEnd::Commit);
        return true;
    case Qt::Key_Escape:
        finish(EditEnd::Cancel);
        return true;
    default:
        break;
    }
    if (watched != text_ || !filter_ || key->text().isEmpty()) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const int code = key->text().at(0).unicode();
    const int out = filter_(code);
    if (out == code) return false;
    if (out != 0) text_->insert(QString(QChar(out)));
    return true;
}

} // namespace uvo

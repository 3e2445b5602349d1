#include "widgets/cell_editors.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QTimer>

namespace uvo {

namespace {
// Flush with the cell, with a frame so the open edit stands out; red while
// the box holds a refused value.
const QString BoxStyle =
    QStringLiteral("QLineEdit { border: 2px solid palette(highlight); padding: 0 1px; }");
const QString RefusedBoxStyle =
    QStringLiteral("QLineEdit { border: 2px solid #d01010; padding: 0 1px; }");
const QString RefusalStyle = QStringLiteral(
    "QLabel { background: #fff4f0; color: #202020; border: 1px solid #d01010; padding: 2px 4px; }");
// The reason is wrapped beyond this width, so that it stays next to the cell.
constexpr int RefusalMaxWidth = 420;
} // namespace

void CellList::hidePopup() {
    QComboBox::hidePopup();
    Q_EMIT popupHidden();
}

CellEditors::CellEditors(QWidget* viewport)
    : QObject(viewport), owner_(viewport->parentWidget() ? viewport->parentWidget() : viewport),
      text_(new QLineEdit(viewport)), list_(new CellList(viewport)),
      refusalLabel_(new QLabel(viewport)) {
    text_->setObjectName(QStringLiteral("cell_text"));
    list_->setObjectName(QStringLiteral("cell_list"));
    refusalLabel_->setObjectName(QStringLiteral("cell_refusal"));
    text_->setFrame(false);
    text_->setStyleSheet(BoxStyle);
    refusalLabel_->setStyleSheet(RefusalStyle);
    refusalLabel_->setWordWrap(true);
    refusalLabel_->setTextFormat(Qt::PlainText);
    // Only words: clicks go through to the cells beneath.
    refusalLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    refusalLabel_->setFocusPolicy(Qt::NoFocus);
    text_->hide();
    list_->hide();
    refusalLabel_->hide();
    list_->setMaxVisibleItems(16);
    text_->installEventFilter(this);
    list_->installEventFilter(this);
    connect(text_, &QLineEdit::textChanged, this, &CellEditors::reportLength);
    connect(text_, &QLineEdit::textEdited, this, &CellEditors::onTextEdited);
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
                           int maxLength, bool showLength) {
    close();
    filter_ = std::move(filter);
    showLength_ = showLength;
    open_ = Open::Text;
    // QLineEdit's own default stands for "no limit".
    text_->setMaxLength(maxLength > 0 ? maxLength : 32767);
    text_->setText(text);
    before_ = text_->text();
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
    clearRefusal();
    Q_EMIT status(QString());
}

void CellEditors::place(const QRect& cell) {
    text_->setGeometry(cell);
    // A list needs a little more height than a line to stay readable.
    QRect r = cell;
    r.setHeight(std::max(cell.height(), list_->minimumSizeHint().height()));
    list_->setGeometry(r);
    if (!refusal_.isEmpty()) placeRefusal();
}

void CellEditors::showRefusal(const QString& reason) {
    if (open_ != Open::Text) return;
    refusal_ = reason;
    text_->setStyleSheet(RefusedBoxStyle);
    text_->setToolTip(reason);
    text_->selectAll();
    refusalLabel_->setText(reason);
    placeRefusal();
    refusalLabel_->show();
    refusalLabel_->raise();
}

void CellEditors::clearRefusal() {
    if (refusal_.isEmpty()) return;
    refusal_.clear();
    text_->setStyleSheet(BoxStyle);
    text_->setToolTip(QString());
    refusalLabel_->hide();
}

void CellEditors::placeRefusal() {
    // Below the box, or above it when the view has no room below.
    const QWidget* area = refusalLabel_->parentWidget();
    const QRect box = text_->geometry();
    int longest = 0;
    for (const QString& line : refusal_.split(u'\n'))
        longest = std::max(longest, refusalLabel_->fontMetrics().horizontalAdvance(line));
    const QMargins m = refusalLabel_->contentsMargins();
    const int width = std::clamp(longest + m.left() + m.right() + 10, box.width(),
                                 std::max(box.width(), std::min(RefusalMaxWidth, area->width())));
    const int height = refusalLabel_->heightForWidth(width);
    QRect r(box.left(), box.bottom() + 1, width,
            height > 0 ? height : refusalLabel_->sizeHint().height());
    if (r.bottom() >= area->height() && box.top() - r.height() >= 0) r.moveBottom(box.top() - 1);
    if (r.right() >= area->width()) r.moveRight(std::max(area->width() - 1, r.width() - 1));
    refusalLabel_->setGeometry(r);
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
    if (open_ == Open::Text && showLength_)
        Q_EMIT status(
            QStringLiteral("Length: %1/%2").arg(text_->text().size()).arg(text_->maxLength()));
}

void CellEditors::insertTyped(const QString& text) {
    // QLineEdit::insert replaces the selection and stops at the maximum length.
    inserting_ = true;
    text_->insert(text);
    inserting_ = false;
}

void CellEditors::onTextEdited(const QString& now) {
    clearRefusal();
    if (open_ == Open::Text && !inserting_ && filter_) {
        // Something other than a key brought text in (the context menu's
        // Paste, a middle click, a drop): filter what differs from before.
        const qsizetype n = std::min(before_.size(), now.size());
        qsizetype head = 0, tail = 0;
        while (head < n && before_[head] == now[head])
            ++head;
        while (tail < n - head && before_[before_.size() - 1 - tail] == now[now.size() - 1 - tail])
            ++tail;
        const QString came = now.mid(head, now.size() - head - tail);
        QString kept;
        for (QChar ch : came)
            if (ch.unicode() >= 32 && ch.unicode() != 127 && filter_(ch.unicode()) != 0) kept += ch;
        if (kept != came) {
            text_->setText(now.left(head) + kept + now.right(tail));
            text_->setCursorPosition(int(head + kept.size()));
        }
    }
    before_ = text_->text();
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
    if (watched != text_ || !filter_) return false;
    if (key->matches(QKeySequence::Paste)) {
        // Filtered before it goes in, so the maximum length counts kept text.
        QString kept;
        for (QChar ch : QGuiApplication::clipboard()->text())
            if (ch.unicode() >= 32 && ch.unicode() != 127 && filter_(ch.unicode()) != 0) kept += ch;
        if (!kept.isEmpty()) insertTyped(kept);
        return true;
    }
    if (key->text().isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const int code = key->text().at(0).unicode();
    // Delete; the box does the work of Backspace too, when the filter lets it.
    if (code == 127) return false;
    if (code < 32) return filter_(code) == 0;
    // A full box takes no more; the key changes nothing, so it is not filtered.
    if (!text_->hasSelectedText() && text_->text().size() >= text_->maxLength()) return true;
    QString kept;
    for (QChar ch : key->text()) {
        const int out = filter_(ch.unicode());
        if (out != 0) kept += QChar(out);
    }
    if (!kept.isEmpty()) insertTyped(kept);
    return true;
}

} // namespace uvo

/*
 * Implements the widget side of Interaction. It turns pipe-style file filters into Qt filter
 * strings, maps the abstract icons and button sets onto QMessageBox, and sends status, diagnostic
 * and clipboard text to widgets or the system clipboard. Dialogs are parented to parent_. The
 * status bar and the diagnostic list are optional; calls are skipped while either is unset or
 * destroyed, since both are QPointer. Both file dialogs share lastFolder_, which each non-empty
 * choice updates, so the next dialog opens there. question and questionWithOptOut both funnel into
 * ask.
 */
#include "widgets/qt_interaction.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStatusBar>

namespace uvo {

// Parts are read in pairs (description, patterns). For example, "Text|*.txt;*.csv|All|*.*" splits
// into four parts and becomes "Text (*.txt *.csv);;All (*.*)".
QString qtFileFilter(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList entries;
    // The i + 1 bound needs a pattern part for each description, so a trailing odd part is dropped
    // whenever at least one pair exists.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1].trimmed();
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // simplified() collapses the double spaces that "*.a; *.b" leaves after the replace.
        entries << QStringLiteral("%1 (%2)").arg(parts[i].trimmed(), patterns.simplified());
    }
    // A lone description without patterns still offers everything.
    if (entries.isEmpty() && !pipeFilter.trimmed().isEmpty())
        entries << QStringLiteral("%1 (*)").arg(pipeFilter.trimmed());
    return entries.join(QStringLiteral(";;"));
}

QString filterExtension(const QString& qtFilterEntry) {
    // Matches only a single "(*.ext)" at the end of the entry: "(*.a *.b)" fails on the space and
    // "(*.*)" fails because "*" is not alphanumeric.
    static const QRegularExpression one(QStringLiteral("\\(\\*\\.([A-Za-z0-9]+)\\)\\s*$"));
    const auto m = one.match(qtFilterEntry);
    return m.hasMatch() ? m.captured(1) : QString();
}

QtInteraction::QtInteraction(QWidget* parent) : parent_(parent) {}

namespace {
// Icon::None, and any value not listed, give NoIcon.
QMessageBox::Icon qtIcon(Icon icon) {
    switch (icon) {
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

// Shows only an Ok button; an empty title falls back to defaultTitle_.
void QtInteraction::message(const QString& text, const QString& title, Icon icon) {
    QMessageBox box(qtIcon(icon), title.isEmpty() ? defaultTitle_ : title, text, QMessageBox::Ok,
                    parent_);
    box.exec();
}

Answer QtInteraction::question(const QString& text, const QString& title, Buttons buttons,
                               Icon icon) {
    return ask(text, title, buttons, icon, nullptr);
}

Answer QtInteraction::questionWithOptOut(const QString& text, const QString& title, Buttons buttons,
                                         Icon icon, bool* dontAskAgain) {
    if (dontAskAgain) *dontAskAgain = false;
    return ask(text, title, buttons, icon, dontAskAgain);
}

Answer QtInteraction::ask(const QString& text, const QString& title, Buttons buttons, Icon icon,
                          bool* dontAskAgain) {
    // Buttons::Ok, or any other value, keeps the single Ok button.
    QMessageBox::StandardButtons set = QMessageBox::Ok;
    if (buttons == Buttons::YesNo) set = QMessageBox::Yes | QMessageBox::No;
    if (buttons == Buttons::YesNoCancel)
        set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    QMessageBox box(qtIcon(icon), title.isEmpty() ? defaultTitle_ : title, text, set, parent_);
    // Escape means the safe answer: Cancel where offered, else No.
    if (buttons == Buttons::YesNoCancel) box.setEscapeButton(QMessageBox::Cancel);
    if (buttons == Buttons::YesNo) box.setEscapeButton(QMessageBox::No);
    QCheckBox* optOut = nullptr;
    if (dontAskAgain) {
        // The box parents the checkbox, so the checkbox lives until the box is destroyed, after
        // its state has been read.
        optOut = new QCheckBox(QStringLiteral("Don't ask again"), &box);
        box.setCheckBox(optOut);
    }
    const int clicked = box.exec();
    if (optOut) *dontAskAgain = optOut->isChecked();
    switch (clicked) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Cancel:
        return Answer::Cancel;
    default:
        break;
    }
    // Reached when the result matches none of the cases above. For example, clicking Ok in an Ok
    // box returns QMessageBox::Ok, which gives Answer::Ok. For the other button sets this gives
    // Cancel.
    return buttons == Buttons::Ok ? Answer::Ok : Answer::Cancel;
}

void QtInteraction::beep() {
    QApplication::beep();
}

void QtInteraction::status(const QString& text) {
    if (statusBar_) statusBar_->showMessage(text);
}

void QtInteraction::diagnostic(const QString& line) {
    if (!diagnostics_) return;
    diagnostics_->addItem(line);
    // Keep the list from growing without bound over a long session.
    while (diagnostics_->count() > 500)
        delete diagnostics_->takeItem(0);
    diagnostics_->scrollToBottom();
}

QString QtInteraction::clipboardText() {
    return QGuiApplication::clipboard()->text();
}

void QtInteraction::setClipboardText(const QString& text) {
    QClipboard* cb = QGuiApplication::clipboard();
    cb->clear();
    cb->setText(text);
}

void QtInteraction::rememberFolder(const QString& chosenFile) {
    // A cancelled dialog returns an empty path, which leaves the previous folder in place.
    if (!chosenFile.isEmpty()) lastFolder_ = QFileInfo(chosenFile).absolutePath();
}

QString QtInteraction::chooseOpenFile(const QString& caption, const QString& filter) {
    const QString path = QFileDialog::getOpenFileName(
        parent_, caption, fileDialogStartFolder(lastFolder_, dataFolder_), qtFileFilter(filter));
    rememberFolder(path);
    return path;
}

QString QtInteraction::chooseSaveFile(const QString& caption, const QString& filter) {
    QString selected;
    QString path = QFileDialog::getSaveFileName(parent_, caption,
                                                fileDialogStartFolder(lastFolder_, dataFolder_),
                                                qtFileFilter(filter), &selected);
    rememberFolder(path);
    // A name typed without extension takes the one of the chosen file type, so
    // the save command can tell which file kind to write.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        const QString ext = filterExtension(selected);
        if (!ext.isEmpty()) path += QLatin1Char('.') + ext;
    }
    return path;
}

} // namespace uvo

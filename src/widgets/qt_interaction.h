#pragma once
// The window's side of Interaction: message boxes, the beep, the status bar,
// the diagnostic list, the system clipboard and the file dialogs.

#include "document/interaction.h"

#include <QPointer>

class QListWidget;
class QStatusBar;
class QWidget;

namespace uvo {

// "Desc|*.a;*.b|All Files|*.*" → "Desc (*.a *.b);;All Files (*.*)".
[[nodiscard]] QString qtFileFilter(const QString& pipeFilter);
// The pattern's extension of a converted filter entry such as "Desc (*.bin)"
// ("bin"); empty when the entry has several patterns or a wildcard extension.
[[nodiscard]] QString filterExtension(const QString& qtFilterEntry);

class QtInteraction : public Interaction {
  public:
    // `parent` owns the dialogs; the status bar and the list may be set later.
    explicit QtInteraction(QWidget* parent = nullptr);

    void setStatusBar(QStatusBar* bar) { statusBar_ = bar; }
    void setDiagnosticList(QListWidget* list) { diagnostics_ = list; }
    // Title of message boxes that are given none (the program name).
    void setDefaultTitle(const QString& title) { defaultTitle_ = title; }

    void message(const QString& text, const QString& title, Icon icon) override;
    // File dialogs start in the folder used last, else in this one (the data
    // folder start-up creates under Documents).
    void setDataFolder(const QString& folder) { dataFolder_ = folder; }
    [[nodiscard]] const QString& lastFolder() const { return lastFolder_; }

    Answer question(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    Answer questionWithOptOut(const QString& text, const QString& title, Buttons buttons, Icon icon,
                              bool* dontAskAgain) override;
    void beep() override;
    void status(const QString& text) override;
    void diagnostic(const QString& line) override;
    QString clipboardText() override;
    void setClipboardText(const QString& text) override;
    QString chooseOpenFile(const QString& caption, const QString& filter) override;
    QString chooseSaveFile(const QString& caption, const QString& filter) override;

  private:
    Answer ask(const QString& text, const QString& title, Buttons buttons, Icon icon,
               bool* dontAskAgain);
    void rememberFolder(const QString& chosenFile);

    QPointer<QWidget> parent_;
    QPointer<QStatusBar> statusBar_;
    QPointer<QListWidget> diagnostics_;
    QString defaultTitle_;
    QString dataFolder_;
    QString lastFolder_;
};

} // namespace uvo

#pragma once
// Everything the program tells or asks the user goes through this interface:
// the window implements it with Qt dialogs, tests and the command line with
// ScriptedInteraction. Logic code never opens a dialog itself.

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>

namespace uvo {

enum class Icon { None, Information, Warning, Critical, Question };
enum class Buttons { Ok, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Message {
    QString text;
    QString title;
    Icon icon = Icon::None;
};

class Interaction {
  public:
    virtual ~Interaction() = default;
    virtual void message(const QString& text, const QString& title = {},
                         Icon icon = Icon::None) = 0;
    virtual Answer question(const QString& text, const QString& title, Buttons buttons,
                            Icon icon = Icon::Question) = 0;
    // A question with a "Don't ask again" check box; `dontAskAgain` tells
    // whether it was ticked. Without a box of its own an implementation asks
    // the plain question and reports it as not ticked.
    virtual Answer questionWithOptOut(const QString& text, const QString& title, Buttons buttons,
                                      Icon icon, bool* dontAskAgain) {
        if (dontAskAgain) *dontAskAgain = false;
        return question(text, title, buttons, icon);
    }
    virtual void beep() = 0;
    virtual void status(const QString& text) = 0;
    // The main window's diagnostic list (one line per call).
    virtual void diagnostic(const QString& line) = 0;
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    // File choice; an empty result means the user cancelled.
    virtual QString chooseOpenFile(const QString& caption, const QString& filter) = 0;
    virtual QString chooseSaveFile(const QString& caption, const QString& filter) = 0;
};

// The folder a file dialog starts in: the one used last while it still
// exists, else the data folder, else the home folder.
[[nodiscard]] QString fileDialogStartFolder(const QString& lastUsed, const QString& dataFolder);

// Records everything and answers from queues; unanswered questions get
// `defaultAnswer`, unanswered file choices get "".
class ScriptedInteraction : public Interaction {
  public:
    void message(const QString& text, const QString& title, Icon icon) override;
    Answer question(const QString& text, const QString& title, Buttons buttons, Icon icon) override;
    // Answers like question(); the box counts as ticked when `optOuts` says
    // so (front first; none queued: not ticked).
    Answer questionWithOptOut(const QString& text, const QString& title, Buttons buttons, Icon icon,
                              bool* dontAskAgain) override;
    void beep() override { ++beeps; }
    void status(const QString& text) override { statuses << text; }
    void diagnostic(const QString& line) override { diagnostics << line; }
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    QString chooseOpenFile(const QString& caption, const QString& filter) override;
    QString chooseSaveFile(const QString& caption, const QString& filter) override;

    // Queued answers and file names.
    std::deque<Answer> answers;
    std::deque<QString> files;
    std::deque<bool> optOuts;
    Answer defaultAnswer = Answer::No;

    // What happened.
    std::vector<Message> messages;
    std::vector<Message> questions;
    QStringList statuses;
    QStringList diagnostics;
    QStringList fileFilters;
    QString clipboard;
    int beeps = 0;

    [[nodiscard]] QString lastMessage() const {
        return messages.empty() ? QString() : messages.back().text;
    }
    void clear();
};

} // namespace uvo

/*
 * Chooses where file dialogs start and implements the scripted Interaction used by tests and the
 * command line. ScriptedInteraction records every message, question, status, diagnostic and file
 * filter. It answers questions and file choices from its queues, front first. When a queue runs
 * dry it falls back to defaultAnswer or an empty file name.
 */
#include "document/interaction.h"

#include <QDir>
#include <QFileInfo>

namespace uvo {

// Tries the last-used folder, then the data folder, passing over an empty or missing one; the home
// folder is the last resort.
QString fileDialogStartFolder(const QString& lastUsed, const QString& dataFolder) {
    for (const QString& f : {lastUsed, dataFolder})
        if (!f.isEmpty() && QFileInfo(f).isDir()) return f;
    return QDir::homePath();
}

void ScriptedInteraction::message(const QString& text, const QString& title, Icon icon) {
    messages.push_back({text, title, icon});
}

// The button set is ignored, so a queued answer is returned even if it is not among the offered
// buttons.
Answer ScriptedInteraction::question(const QString& text, const QString& title, Buttons,
                                     Icon icon) {
    questions.push_back({text, title, icon});
    if (answers.empty()) return defaultAnswer;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

Answer ScriptedInteraction::questionWithOptOut(const QString& text, const QString& title,
                                               Buttons buttons, Icon icon, bool* dontAskAgain) {
    bool ticked = false;
    // Takes one optOuts entry here and one answers entry in question(), each queue on its own.
    if (!optOuts.empty()) {
        ticked = optOuts.front();
        optOuts.pop_front();
    }
    if (dontAskAgain) *dontAskAgain = ticked;
    // Going through question() records the text in questions, just as a plain question would.
    return question(text, title, buttons, icon);
}

QString ScriptedInteraction::chooseOpenFile(const QString&, const QString& filter) {
    fileFilters << filter;
    if (files.empty()) return {};
    QString f = files.front();
    files.pop_front();
    return f;
}

// Shares the files queue and fileFilters with chooseOpenFile, so open and save choices are
// answered in one combined order.
QString ScriptedInteraction::chooseSaveFile(const QString& caption, const QString& filter) {
    return chooseOpenFile(caption, filter);
}

// Resets only the records. The queued answers, files, optOuts, defaultAnswer and clipboard are
// kept.
void ScriptedInteraction::clear() {
    messages.clear();
    questions.clear();
    statuses.clear();
    diagnostics.clear();
    fileFilters.clear();
    beeps = 0;
}

} // namespace uvo

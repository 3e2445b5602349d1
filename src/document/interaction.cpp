#include "document/interaction.h"

namespace uvo {

void ScriptedInteraction::message(const QString& text, const QString& title, Icon icon) {
    messages.push_back({text, title, icon});
}

Answer ScriptedInteraction::question(const QString& text, const QString& title, Buttons, Icon icon) {
    questions.push_back({text, title, icon});
    if (answers.empty()) return defaultAnswer;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
}

QString ScriptedInteraction::chooseOpenFile(const QString&, const QString& filter) {
    fileFilters << filter;
    if (files.empty()) return {};
    QString f = files.front();
    files.pop_front();
    return f;
}

QString ScriptedInteraction::chooseSaveFile(const QString& caption, const QString& filter) {
    return chooseOpenFile(caption, filter);
}

void ScriptedInteraction::clear() {
    messages.clear();
    questions.clear();
    statuses.clear();
    diagnostics.clear();
    fileFilters.clear();
    beeps = 0;
}

} // namespace uvo

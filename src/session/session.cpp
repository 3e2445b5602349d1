/*
 * Implements the session: it owns the document and wires the history, the file commands and the
 * editing state to it. File commands and fills run inside a depth counter, so a valuesReset signal
 * from the document during them is only noted in resetSeen_. Afterwards one documentReplaced() is
 * sent through finishReplacement(), which also re-bands the grids and clears the undo history.
 * Undo and redo report their own documentReplaced() with the step name and the grids they rewrote.
 * Option slots live in a list of 51 strings, and a change to one is signalled only when its value
 * really changes.
 */
#include "session/session.h"

#include "document/file_commands.h"
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/bank_check.h"
#include "editing/document_history.h"
#include "editing/grid_ops.h"
#include "session/user_settings.h"
#include "settings/settings_store.h"

namespace uvo {

Session::Session(Interaction& ui, QObject* parent)
    : QObject(parent), ui_(ui), doc_(std::make_unique<ScannerDocument>()),
      linkTable_(records::defaultLinkTable()) {
    history_ = new DocumentHistory(doc_.get(), this);
    files_ = new DocumentFiles(*doc_, ui_, this);
    // A .bin save first runs the bank check for the SaveBinFile step, with the user asked through
    // ui_.
    files_->setBinSaveCheck([this] { return checkBeforeStep(*doc_, ui_, CheckStep::SaveBinFile); });
    files_->setLinkTable(linkTable_);
    editing_.ui = &ui_;
    editing_.document = doc_.get();
    editing_.autoExtend = false; // fixed banks
    editing_.alphaTagColumn = QStringLiteral("Alpha Tag");
    editing_.alphaTagWidth = limits::AlphaTagLength;
    for (int i = 0; i < OptionSlotCount; ++i)
        options_ << QString();
    // Banded lines from the start, as after every paste or insert.
    for (Grid* g : doc_->grids())
        g_band_rows(editing_, g, true);
    // "Don't ask again" before a lossy .bin save is an option slot.
    connect(files_, &DocumentFiles::warnBinLossDeclined, this,
            [this] { setOption(OptionSlot::NoBinLossWarning, QStringLiteral("1")); });
    // Keeps the files' lossy-save warning in step with slot 50 whenever that slot changes,
    // including when it is loaded from the settings.
    connect(this, &Session::optionChanged, this, [this](OptionSlot slot) {
        if (slot == OptionSlot::NoBinLossWarning)
            files_->setWarnBinLoss(!optionOn(OptionSlot::NoBinLossWarning));
    });
    // Outside any command (depth 0) a reset is reported at once; inside one it is only flagged,
    // and the command reports it once when it ends.
    connect(doc_.get(), &ScannerDocument::valuesReset, this, [this] {
        if (depth_ > 0)
            resetSeen_ = true;
        else
            Q_EMIT documentReplaced({ReplaceReason::ValuesReset, {}, {}});
    });
}

Session::~Session() {
    // The history and the files refer to the document: they go first.
    delete files_;
    delete history_;
}

// Every model other than Dts96 maps to the PRO-96 line data.
LineData& Session::lineData(ImageModel model) {
    return model == ImageModel::Dts96 ? dts96Lines_ : pro96Lines_;
}

void Session::setDts96Model(bool on) {
    if (dts96_ == on) return;
    dts96_ = on;
    Q_EMIT dts96ModelChanged(on);
}

void Session::setLinkTable(const records::LinkTable& table) {
    linkTable_ = table;
    files_->setLinkTable(table);
}

QString Session::option(OptionSlot slot) const {
    return options_.value(int(slot));
}

// Out-of-range slots and unchanged values are ignored, so optionChanged is emitted only for a real
// change.
void Session::setOption(OptionSlot slot, const QString& value) {
    const int i = int(slot);
    if (i < 0 || i >= OptionSlotCount || options_[i] == value) return;
    options_[i] = value;
    Q_EMIT optionChanged(slot);
}

// Each slot is set through setOption(), so only slots whose stored value differs from the current
// one emit optionChanged.
void Session::loadSettings(const SettingsStore& store) {
    for (int i = 0; i < OptionSlotCount; ++i)
        setOption(OptionSlot(i), store.GetSetting(setting::optionKey(i), setting::optionDefault(i),
                                                  QString::fromLatin1(setting::OptionsSection)));
    setDts96Model(store.dts96Model());
    setLinkTable(linkTableSetting(store, &ui_));
}

void Session::saveSettings(SettingsStore& store) const {
    store.setDts96Model(dts96_);
    for (int i = 0; i < OptionSlotCount; ++i)
        store.SaveSetting(setting::optionKey(i), options_.value(i),
                          QString::fromLatin1(setting::OptionsSection));
}

// Every command except New passes Opened, but the reason is only used when the command actually
// reset the document.
bool Session::run(FileCommand command) {
    switch (command) {
    case FileCommand::New:
        return afterFileCommand(ReplaceReason::New, [this] { return files_->newDocument(); });
    case FileCommand::Open:
        return afterFileCommand(ReplaceReason::Opened, [this] { return files_->open(); });
    case FileCommand::Save:
        return afterFileCommand(ReplaceReason::Opened, [this] { return files_->save(); });
    case FileCommand::SaveAs:
        return afterFileCommand(ReplaceReason::Opened, [this] { return files_->saveAs(); });
    case FileCommand::OpenBinFile:
        return afterFileCommand(ReplaceReason::Opened, [this] { return files_->openBinFile(); });
    case FileCommand::SaveBinFile:
        return afterFileCommand(ReplaceReason::Opened, [this] { return files_->saveBinFile(); });
    }
    // Reached only for a value outside the enum's listed commands.
    return false;
}

bool Session::loadFile(const QString& path) {
    // The lambda captures path by reference, which holds because afterFileCommand() runs it before
    // returning.
    return afterFileCommand(ReplaceReason::Opened,
                            [this, &path] { return files_->laad_file(path).ok; });
}

bool Session::confirmClose() {
    return afterFileCommand(ReplaceReason::Opened, [this] { return files_->confirmExit(); });
}

// Whether a command replaced the document is told by the document's reset
// signal, not by its result: a text file that stops at a bad record replaces
// the document too, though Open fails.
bool Session::afterFileCommand(ReplaceReason reason, const std::function<bool()>& command) {
    // The flag is cleared before the command runs, so only a reset during this command counts.
    resetSeen_ = false;
    ++depth_;
    const bool ok = command();
    --depth_;
    // A reset means the document was replaced and is reported once; otherwise an unmodified
    // document after the command (for example, after Save) marks the current history point as
    // saved.
    if (resetSeen_) {
        finishReplacement({reason, {}, {}});
    } else if (!doc_->modified()) {
        history_->markSaved();
    }
    // The path is stored even when the command failed, as long as the files still have a path.
    if (!files_->path().isEmpty()) setOption(OptionSlot::AutoLoadFile, files_->path());
    return ok;
}

// Unlike afterFileCommand(), the replacement is always reported, whether or not fill() emitted a
// reset.
void Session::replaceDocument(ReplaceReason reason, const std::function<void()>& fill) {
    resetSeen_ = false;
    ++depth_;
    fill();
    --depth_;
    files_->documentReplaced();
    finishReplacement({reason, {}, {}});
}

void Session::finishReplacement(const DocumentReplaced& what) {
    resetSeen_ = false;
    // A loaded document arrives without the line banding the grids start with.
    for (Grid* g : doc_->grids())
        g_band_rows(editing_, g, true);
    // The history is cleared after the re-banding, so the banding itself cannot be undone.
    history_->clear();
    editing_.currentGrid = nullptr;
    Q_EMIT documentReplaced(what);
}

bool Session::record(const QString& name, const std::function<void()>& command) {
    return history_->record(name, command);
}

// Returns false without signalling when there is nothing to undo or the history's undo fails;
// depth_ keeps a reset during the step from being reported on its own.
bool Session::undo() {
    if (!history_->canUndo()) return false;
    // "Undo Paste" names the step "Paste".
    const QString name = history_->undoName().mid(5);
    ++depth_;
    const bool done = history_->undo();
    --depth_;
    if (!done) return false;
    Q_EMIT documentReplaced({ReplaceReason::Undo, name, history_->restoredGrids()});
    return true;
}

bool Session::redo() {
    if (!history_->canRedo()) return false;
    const QString name = history_->redoName().mid(5);
    ++depth_;
    const bool done = history_->redo();
    --depth_;
    if (!done) return false;
    Q_EMIT documentReplaced({ReplaceReason::Redo, name, history_->restoredGrids()});
    return true;
}

} // namespace uvo

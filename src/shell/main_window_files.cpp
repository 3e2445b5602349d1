// File commands: New, Open, Save, Save As, the binary image file, AutoLoad,
// Exit, and the exit question. The work is DocumentFiles'; the window keeps
// undo, the caption and the last-file option in step with it.
#include "shell/main_window.h"

#include "document/file_commands.h"
#include "document/interaction.h"
#include "editing/document_history.h"
#include "editing/grid_ops.h"

#include <QAction>
#include <QFileInfo>

namespace uvo {

void MainWindow::updateCaption() {
    setWindowTitle(files_->caption());
}

// After a file command: a new or loaded document starts a new undo history;
// otherwise an unmodified document is what is on disk now.
void MainWindow::afterFileCommand(bool replaced) {
    if (replaced) {
        // A loaded document arrives without the line banding the grids start with.
        for (Grid* g : doc_.grids())
            g_band_rows(editing_, g, true);
        history_->clear();
        editing_.currentGrid = nullptr;
        refreshViews();
    } else if (!doc_.modified()) {
        history_->markSaved();
    }
    if (!files_->path().isEmpty()) setOption(5, files_->path());
    currentFile_ = files_->path();
    updateCaption();
    updateUndoActions();
}

bool MainWindow::fileCommand(const QString& caption) {
    // Whether the document was replaced is told by its reset signal: a text
    // file that stops at a bad record replaces it too, though Open fails.
    const int resets = resets_;
    if (caption == QLatin1String("New")) {
        files_->newDocument();
    } else if (caption == QLatin1String("Open")) {
        files_->open();
    } else if (caption == QLatin1String("Save")) {
        files_->save();
    } else if (caption == QLatin1String("Save As ")) {
        files_->saveAs();
    } else if (caption == QLatin1String("Open Bin File")) {
        files_->openBinFile();
    } else if (caption == QLatin1String("Save Bin File")) {
        files_->saveBinFile();
    } else if (caption == QLatin1String("AutoLoad Last File")) {
        // The item is checkable and already shows the new state.
        const bool on = autoloadAction_->isChecked();
        setOption(4, on ? QStringLiteral("1") : QString());
        ui_->status(on ? QStringLiteral("AutoLoad on: ") + options_.value(5)
                       : QStringLiteral("AutoLoad off"));
        return true;
    } else if (caption == QLatin1String("Exit")) {
        close();
        return true;
    } else {
        return false;
    }
    afterFileCommand(resets_ != resets);
    return true;
}

bool MainWindow::loadFile(const QString& path) {
    const int resets = resets_;
    const bool ok = files_->laad_file(path).ok;
    afterFileCommand(resets_ != resets);
    return ok;
}

bool MainWindow::confirmClose() {
    const bool close = files_->confirmExit();
    afterFileCommand(false);
    return close;
}

} // namespace uvo

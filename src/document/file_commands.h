#pragma once
// The document's file commands without any widget: the current file and the
// caption, loading by extension (`laad_file`), and New / Open / Save /
// Save As / Open Bin File / Save Bin File / the exit question, asking through
// Interaction. The main window and the command line both drive this class.

#include "document/image_codec.h"
#include "document/line_data.h"
#include "document/line_records.h"
#include "document/native_files.h"

#include <QObject>
#include <QString>
#include <functional>

namespace uvo {

class Interaction;
class ScannerDocument;

class DocumentFiles : public QObject {
    Q_OBJECT
  public:
    // The texts of the questions, as the user sees them.
    static const QString NewQuestion;
    static const QString OpenQuestion;
    static const QString QuestionTitle;
    static const QString ExitQuestion;
    static const QString ExitTitle;
    static const QString BinFilter;
    // The Open dialog's filter: every file kind this program reads first.
    static const QString OpenFilter;
    // The warning before a .bin save that would lose data ("%1": what).
    static const QString BinLossQuestion;
    static const QString BinLossTitle;

    DocumentFiles(ScannerDocument& doc, Interaction& ui, QObject* parent = nullptr);

    // Current file: full path ("" for a new document) and its name.
    [[nodiscard]] const QString& path() const { return path_; }
    [[nodiscard]] const QString& title() const { return title_; }
    // "UVO96 - home.rsf", or the program name alone without a file.
    [[nodiscard]] QString caption() const;

    // The key the .p96 import unscrambles with.
    void setLinkTable(const records::LinkTable& key) { key_ = key; }
    [[nodiscard]] const records::LinkTable& linkTable() const { return key_; }
    // Whether a .bin save that would lose data asks first (the user's
    // "Don't ask again" clears it; the shell keeps it in the settings).
    void setWarnBinLoss(bool on) { warnBinLoss_ = on; }
    [[nodiscard]] bool warnBinLoss() const { return warnBinLoss_; }
    // The document was replaced from outside (download, import): its next
    // lossy .bin save asks again. Open and New do this themselves.
    void documentReplaced() { binLossAccepted_ = false; }
    // Runs before a .bin is written by a command (not by saveTo); false stops
    // the save. The session puts the bank/channel check here.
    void setBinSaveCheck(std::function<bool()> check) { binSaveCheck_ = std::move(check); }
    // The line data last read or built here.
    [[nodiscard]] const LineData& lineData() const { return lijndata_; }

    // Replaces the document with the file's contents, chosen by extension
    // (.p96, .bin, .rsf). A file that cannot be read leaves the document and
    // the current file as they were; an .rsf that stops at a bad record keeps
    // what was read but does not become the current file, so that Save never
    // overwrites the rest of it. Failures are also shown through Interaction.
    FileResult laad_file(const QString& path);
    // Writes the document by the extension of `path` (.rsf, or .bin after
    // Create Upload Image); on success `path` becomes the current file and
    // the modified flag is cleared. Asks nothing and shows nothing.
    FileResult saveTo(const QString& path);

    // Menu commands; false when the user cancelled or the command failed.
    bool newDocument();
    bool open();
    bool save();
    bool saveAs();
    bool openBinFile();
    bool saveBinFile();
    // The exit question: true when the window may close.
    bool confirmExit();

  Q_SIGNALS:
    void captionChanged(const QString& caption);
    // The user ticked "Don't ask again" on the .bin loss warning.
    void warnBinLossDeclined();

  private:
    // Asks `question` when the document is modified; false when the command
    // is to stop (Cancel, or a Save As that did not happen).
    bool askToSave(const QString& question);
    bool openWith(const QString& filter);
    void setCurrent(const QString& path);
    bool report(const FileResult& r);
    // Save through a command: warns about what a .bin would lose, then saves.
    bool saveCommand(const QString& path);
    // False when the user stops a lossy .bin save.
    bool confirmBinLoss();

    ScannerDocument& doc_;
    Interaction& ui_;
    QString path_;
    QString title_;
    records::LinkTable key_;
    LineData lijndata_;
    bool warnBinLoss_ = true;
    bool binLossAccepted_ = false;
    std::function<bool()> binSaveCheck_;
};

} // namespace uvo

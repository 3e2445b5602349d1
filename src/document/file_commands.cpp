/*
 * Drives the document's file commands. Each menu command asks through Interaction whether to save
 * and picks a file. It then loads with laad_file, or writes through saveCommand, which runs the
 * .bin loss warning and the injected check before saveTo. Loading and saving share lijndata_: a
 * .bin or .p96 load keeps the read line data there, and a .bin save rebuilds it from the document
 * before writing. path_ and title_ change only on a successful load, a successful save or New, and
 * each change emits captionChanged.
 */
#include "document/file_commands.h"

#include "document/bin_loss.h"
#include "document/edition.h"
#include "document/interaction.h"
#include "document/scanner_document.h"

#include <QFileInfo>

namespace uvo {

const QString DocumentFiles::NewQuestion =
    QStringLiteral("This will clear your data.\nIf not saved, data is lost!\nSave data?");
const QString DocumentFiles::OpenQuestion =
    QStringLiteral("This will clear your table.\nIf not saved, data is lost!\nSave data?");
const QString DocumentFiles::QuestionTitle = QStringLiteral("Warning");
const QString DocumentFiles::ExitQuestion = QStringLiteral("Data is not saved, Save now?");
const QString DocumentFiles::ExitTitle = QStringLiteral("Save File?");
const QString DocumentFiles::BinFilter = QStringLiteral("UVO96 Binary Files|*.bin|All Files|*.*");
const QString DocumentFiles::OpenFilter =
    QStringLiteral("All UVO96 Files|*.bin;*.rsf;*.p96|UVO96 Binary Files|*.bin|"
                   "RS CSV Data Files|*.rsf|PRO-96 Download Files|*.p96|All Files|*.*");
const QString DocumentFiles::BinLossQuestion =
    QStringLiteral("A binary image cannot hold everything in this document.\n"
                   "It would lose %1.\n"
                   "These are kept only in .rsf files.\n\n"
                   "Save the binary image anyway?");
const QString DocumentFiles::BinLossTitle = QStringLiteral("Save Bin File");

namespace {
// File kinds by suffix; P96 can be read but never written.
enum class Kind { Unknown, P96, Bin, Rsf };

// By the real suffix: "home.bin.rsf" is a text file.
Kind kindOf(const QString& path) {
    const QString s = QFileInfo(path).suffix().toLower();
    if (s == QLatin1String("p96")) return Kind::P96;
    if (s == QLatin1String("bin")) return Kind::Bin;
    if (s == QLatin1String("rsf")) return Kind::Rsf;
    return Kind::Unknown;
}
} // namespace

// The .p96 key starts as the default link table until setLinkTable replaces it.
DocumentFiles::DocumentFiles(ScannerDocument& doc, Interaction& ui, QObject* parent)
    : QObject(parent), doc_(doc), ui_(ui), key_(records::defaultLinkTable()) {}

QString DocumentFiles::caption() const {
    const QString name = edition::current().programName;
    return title_.isEmpty() ? name : name + QStringLiteral(" - ") + title_;
}

void DocumentFiles::setCurrent(const QString& path) {
    path_ = path;
    // title_ holds just the file name, which the caption shows.
    title_ = path.isEmpty() ? QString() : QFileInfo(path).fileName();
    Q_EMIT captionChanged(caption());
}

// Shows the error only on failure and passes on r.ok, so callers can return report(...) directly.
bool DocumentFiles::report(const FileResult& r) {
    if (!r.ok) ui_.message(r.error, edition::current().programName, Icon::Critical);
    return r.ok;
}

FileResult DocumentFiles::laad_file(const QString& path) {
    const int model = edition::current().modelNumber;
    FileResult r;
    switch (kindOf(path)) {
    case Kind::P96:
    case Kind::Bin: {
        // Everything that can fail happens before the document is touched.
        LineData lines;
        const bool p96 = kindOf(path) == Kind::P96;
        r = p96 ? files::readP96(path, lines, key_) : files::readBin(path, lines);
        if (!r.ok) break;
        // Only after a successful read are the stored line data and the document replaced; a
        // failed read breaks out with both intact.
        lijndata_ = lines;
        doc_.clear(model);
        binLossAccepted_ = false;
        // Files always hold the PRO-96 image (a .p96 is a PRO-96 download);
        // the DTS-96 layout exists on the serial link only.
        codec::decodeImage(lijndata_, doc_, ImageModel::Pro96, &ui_);
        setCurrent(path);
        break;
    }
    case Kind::Rsf: {
        QByteArray bytes;
        r = files::readWhole(path, bytes, files::MaxRsfFileLength);
        if (!r.ok) break;
        // The .rsf is parsed into a scratch document, so a read that fails without a partial
        // result leaves doc_ untouched.
        ScannerDocument scratch;
        scratch.clear(model);
        r = files::parseRsf(bytes, scratch, &ui_);
        const bool partly = !r.ok && r.partial;
        if (r.ok || partly) {
            binLossAccepted_ = false;
            doc_.copyFrom(scratch);
            // The scratch document's modified flag is taken over, so the loaded state decides
            // whether the exit question asks.
            doc_.setModified(scratch.modified());
        }
        if (r.ok)
            setCurrent(path);
        else if (partly)
            setCurrent(QString());
        break;
    }
    case Kind::Unknown:
        r = FileResult::failure(
            QStringLiteral("Unknown file type: %1 (open a .bin, .rsf or .p96 file).")
                .arg(QFileInfo(path).fileName()));
        break;
    }
    // Every outcome, the unknown suffix included, is shown here before returning.
    report(r);
    return r;
}

FileResult DocumentFiles::saveTo(const QString& path) {
    FileResult r;
    switch (kindOf(path)) {
    case Kind::Rsf:
        r = files::writeRsf(path, doc_);
        break;
    case Kind::Bin:
        // lijndata_ is rebuilt from the document first, so the .bin holds the current edits and
        // not the last loaded image.
        codec::createUploadImage(doc_, lijndata_, ImageModel::Pro96, &ui_);
        r = files::writeBin(path, lijndata_);
        break;
    case Kind::Unknown:
    case Kind::P96:
        // Returns early, so the modified flag and the current file stay as they were.
        return FileResult::failure(
            QStringLiteral("Cannot save %1: choose a name ending in .bin or .rsf.")
                .arg(QFileInfo(path).fileName()));
    }
    if (r.ok) {
        doc_.setModified(false);
        setCurrent(path);
    }
    return r;
}

bool DocumentFiles::askToSave(const QString& question) {
    if (!doc_.modified()) return true;
    // Yes goes through saveAs, so a cancelled dialog or a failed write returns false and the
    // calling command stops.
    switch (ui_.question(question, QuestionTitle, Buttons::YesNoCancel, Icon::Warning)) {
    case Answer::Yes:
        // Go on only when the data really was saved.
        return saveAs();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

bool DocumentFiles::newDocument() {
    if (!askToSave(NewQuestion)) return false;
    // Clears the line data along with the document and drops the current file, so the caption
    // falls back to the program name.
    doc_.clear(edition::current().modelNumber);
    lijndata_.clear();
    binLossAccepted_ = false;
    setCurrent(QString());
    return true;
}

bool DocumentFiles::openWith(const QString& filter) {
    if (!askToSave(OpenQuestion)) return false;
    // The file is chosen before anything is emptied, so cancelling the dialog
    // loses nothing.
    const QString path = ui_.chooseOpenFile(QStringLiteral("Open"), filter);
    if (path.isEmpty()) return false;
    // laad_file shows its own failure, so only the result is passed on.
    return laad_file(path).ok;
}

bool DocumentFiles::open() {
    return openWith(OpenFilter);
}

bool DocumentFiles::openBinFile() {
    return openWith(BinFilter);
}

bool DocumentFiles::save() {
    QString target = path_;
    // A new document, or one loaded from a .p96 or a file of unknown suffix, cannot be written to
    // its own path, so the user picks a target.
    if (target.isEmpty() || kindOf(target) == Kind::Unknown || kindOf(target) == Kind::P96) {
        target = ui_.chooseSaveFile(QStringLiteral("Save As"), edition::fileFilter());
        if (target.isEmpty()) return false;
    }
    return saveCommand(target);
}

bool DocumentFiles::saveAs() {
    const QString target = ui_.chooseSaveFile(QStringLiteral("Save As"), edition::fileFilter());
    if (target.isEmpty()) return false;
    return saveCommand(target);
}

bool DocumentFiles::saveBinFile() {
    QString target = ui_.chooseSaveFile(QStringLiteral("Save Bin File"), BinFilter);
    if (target.isEmpty()) return false;
    // A name without the .bin suffix gets it appended: "home.rsf" becomes "home.rsf.bin".
    if (kindOf(target) != Kind::Bin) target += QStringLiteral(".bin");
    return saveCommand(target);
}

bool DocumentFiles::saveCommand(const QString& path) {
    // The loss warning comes before the injected check. saveTo itself asks nothing.
    if (kindOf(path) == Kind::Bin && !confirmBinLoss()) return false;
    if (kindOf(path) == Kind::Bin && binSaveCheck_ && !binSaveCheck_()) return false;
    return report(saveTo(path));
}

bool DocumentFiles::confirmBinLoss() {
    // Asked once per document: after "go on", later saves of it stay quiet.
    if (!warnBinLoss_ || binLossAccepted_) return true;
    const QStringList lost = binImageLoss(doc_);
    if (lost.isEmpty()) return true;
    bool optOut = false;
    const Answer a = ui_.questionWithOptOut(BinLossQuestion.arg(lost.join(QStringLiteral(", "))),
                                            BinLossTitle, Buttons::YesNo, Icon::Warning, &optOut);
    // Don't ask again takes effect even when the user then answers No.
    if (optOut) {
        warnBinLoss_ = false;
        Q_EMIT warnBinLossDeclined();
    }
    if (a != Answer::Yes) return false;
    binLossAccepted_ = true;
    return true;
}

bool DocumentFiles::confirmExit() {
    if (!doc_.modified()) return true;
    switch (ui_.question(ExitQuestion, ExitTitle, Buttons::YesNoCancel, Icon::Question)) {
    case Answer::Yes:
        // A save that failed or was cancelled keeps the window open.
        return save();
    case Answer::No:
        return true;
    default:
        return false;
    }
}

} // namespace uvo

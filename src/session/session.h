#pragma once
// The session: what every window shares and none of them shows. It owns the
// scanner document, its undo history, the file commands, the line data of
// both image layouts, the DTS-96 switch, the link table and the software
// option slots. Whatever replaces the document (a file, New, a download, a
// folder read, undo) is reported once through documentReplaced(); the
// transfers and the import talk to the session, never to a window.

#include "document/image_codec.h"
#include "document/line_data.h"
#include "document/line_records.h"
#include "editing/editing_state.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace uvo {

class DocumentFiles;
class DocumentHistory;
class Grid;
class Interaction;
class ScannerDocument;
class SettingsStore;

// The software option slots 0..50 (section "options", keys "optie0" …).
enum class OptionSlot : int {
    Reserved = 0,      // "test"
    UseDataFolder = 1, // "1" when the data folder below is used
    DataFolder = 2,
    BackupFolder = 3,
    AutoLoad = 4,     // "1" when the file below loads at start
    AutoLoadFile = 5, // also the file last opened or saved
    OpenVirtualControl = 6,
    DefaultServiceType = 7,
    // Not one of the dialog's slots: "1" once the user said not to be asked
    // again before a .bin file drops what only a text file keeps.
    NoBinLossWarning = 50,
};
inline constexpr int OptionSlotCount = 51;

enum class ReplaceReason {
    New,
    Opened,
    Downloaded,
    FolderRead,
    Imported,
    Undo,
    Redo,
    // The document's values were reset by a command that runs as an undo
    // step (the history stays).
    ValuesReset,
};

// What documentReplaced() reports.
struct DocumentReplaced {
    ReplaceReason reason = ReplaceReason::Opened;
    // Undo and redo: the step's name and the grids it rewrote.
    QString stepName;
    std::vector<Grid*> grids;
};

enum class FileCommand { New, Open, Save, SaveAs, OpenBinFile, SaveBinFile };

class Session : public QObject {
    Q_OBJECT
  public:
    explicit Session(Interaction& ui, QObject* parent = nullptr);
    ~Session() override;

    [[nodiscard]] ScannerDocument& document() { return *doc_; }
    [[nodiscard]] const ScannerDocument& document() const { return *doc_; }
    [[nodiscard]] DocumentHistory& history() { return *history_; }
    [[nodiscard]] DocumentFiles& files() { return *files_; }
    [[nodiscard]] EditingState& editing() { return editing_; }
    [[nodiscard]] Interaction& ui() { return ui_; }

    // The line data last read, downloaded or built, one per image layout.
    [[nodiscard]] LineData& lineData(ImageModel model);

    // The DTS-96 switch: which layout and transfer the scanner link uses.
    [[nodiscard]] bool dts96Model() const { return dts96_; }
    void setDts96Model(bool on);
    [[nodiscard]] ImageModel linkModel() const {
        return dts96_ ? ImageModel::Dts96 : ImageModel::Pro96;
    }

    [[nodiscard]] const records::LinkTable& linkTable() const { return linkTable_; }
    void setLinkTable(const records::LinkTable& table);

    [[nodiscard]] QString option(OptionSlot slot) const;
    [[nodiscard]] bool optionOn(OptionSlot slot) const {
        return option(slot) == QLatin1String("1");
    }
    void setOption(OptionSlot slot, const QString& value);

    // Reads the option slots, the DTS-96 switch and the link table (telling
    // the user when the table is malformed); writes the first two back.
    void loadSettings(const SettingsStore& store);
    void saveSettings(SettingsStore& store) const;

    // A File menu command through DocumentFiles; false when cancelled or failed.
    bool run(FileCommand command);
    // Opens `path` as Open would, without the file dialog (autoload, the
    // command line argument).
    bool loadFile(const QString& path);
    // The exit question; true when the program may close.
    bool confirmClose();

    // Replaces the document by running `fill` (a download, a folder read):
    // the undo history starts again and documentReplaced() is sent once.
    void replaceDocument(ReplaceReason reason, const std::function<void()>& fill);

    // One undo step named `name`; true when the document changed.
    bool record(const QString& name, const std::function<void()>& command);
    bool undo();
    bool redo();

  Q_SIGNALS:
    void documentReplaced(const uvo::DocumentReplaced& what);
    void dts96ModelChanged(bool on);
    void optionChanged(uvo::OptionSlot slot);

  private:
    // Runs `command`, then brings undo, the last-file option and the views
    // in step with what it did to the document.
    bool afterFileCommand(ReplaceReason reason, const std::function<bool()>& command);
    void finishReplacement(const DocumentReplaced& what);

    Interaction& ui_;
    std::unique_ptr<ScannerDocument> doc_;
    DocumentHistory* history_ = nullptr;
    DocumentFiles* files_ = nullptr;
    EditingState editing_;
    LineData pro96Lines_;
    LineData dts96Lines_;
    bool dts96_ = false;
    records::LinkTable linkTable_;
    QStringList options_;
    // Inside a command that reports its own replacement; a reset announced
    // then is only noted.
    int depth_ = 0;
    bool resetSeen_ = false;
};

} // namespace uvo

Q_DECLARE_METATYPE(uvo::DocumentReplaced)

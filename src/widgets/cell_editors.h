#pragma once
// The in-place editors of a grid view: one text box and one value list, laid
// over the cursor cell while an edit is open and hidden again when it ends.
// They only collect the user's choice; the view commits it to the grid.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <functional>

namespace uvo {

enum class EditEnd {
    Cancel,      // Escape, or the value list closed without a choice
    Commit,      // focus left the editor, or a value was picked
    CommitRight, // Tab
    CommitNext,  // Enter
};

// Value list whose popup reports closing, so that dismissing it ends the edit.
class CellList : public QComboBox {
    Q_OBJECT
  public:
    using QComboBox::QComboBox;
    void hidePopup() override;

  Q_SIGNALS:
    void popupHidden();
};

class CellEditors : public QObject {
    Q_OBJECT
  public:
    // Given a key code, returns it (possibly changed) or 0 to swallow the key.
    using KeyFilter = std::function<int(int code)>;

    // `viewport` is the item view's viewport; the editors become its children.
    explicit CellEditors(QWidget* viewport);

    // Opens the text box over `cell` holding `text` (all selected unless the
    // edit began with a typed key, which then replaces it). Every character
    // typed or pasted goes through `filter`; with `maxLength` above 0 the box
    // takes no more, and with `showLength` every change reports "Length: n/max".
    void openText(const QRect& cell, const QString& text, bool typed, KeyFilter filter,
                  int maxLength, bool showLength);
    // Opens the value list over `cell` with `current` chosen and its popup open.
    void openList(const QRect& cell, const QStringList& values, const QString& current);
    // Hides whatever is open, without reporting.
    void close();
    void place(const QRect& cell);
    // The open text box's value was refused: a red frame and `reason` at the
    // cell, the text selected so that the next keys replace it. Editing the
    // text or closing the box takes the reason away.
    void showRefusal(const QString& reason);
    [[nodiscard]] QString refusal() const { return refusal_; }

    [[nodiscard]] bool isOpen() const { return open_ != Open::None; }
    [[nodiscard]] bool isTextOpen() const { return open_ == Open::Text; }
    [[nodiscard]] bool isListOpen() const { return open_ == Open::List; }
    // The value the editor holds now.
    [[nodiscard]] QString value() const;

    [[nodiscard]] QLineEdit* textBox() const { return text_; }
    [[nodiscard]] CellList* valueList() const { return list_; }

  Q_SIGNALS:
    void finished(uvo::EditEnd how);
    void status(const QString& text);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Open { None, Text, List };
    void finish(EditEnd how);
    void reportLength();
    void insertTyped(const QString& text);
    void onTextEdited(const QString& now);
    void clearRefusal();
    void placeRefusal();

    QWidget* owner_; // the view; gets the focus back when an editor closes
    QLineEdit* text_;
    CellList* list_;
    QLabel* refusalLabel_;
    Open open_ = Open::None;
    KeyFilter filter_;
    bool showLength_ = false;
    bool picked_ = false;
    // The text before the user's last change, to tell what a paste brought in.
    QString before_;
    bool inserting_ = false; // a filtered key is going into the box
    QString refusal_;
};

} // namespace uvo

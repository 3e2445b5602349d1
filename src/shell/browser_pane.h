#pragma once
// The browser pane: a tree of the document's objects ("BANK-", "TRG-",
// "SET-", "CFG-00" …) above the message list.

#include <QSplitter>

class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace uvo {

class ScannerDocument;

class BrowserPane : public QSplitter {
    Q_OBJECT
  public:
    explicit BrowserPane(QWidget* parent = nullptr);

    // Node texts from the document; the node of `view` (and `bank`) is current.
    void updateNames(const ScannerDocument& doc, int view, int bank);

    [[nodiscard]] QTreeWidget* tree() const { return tree_; }
    [[nodiscard]] QListWidget* messages() const { return messages_; }
    // The message list's pop-up commands.
    void selectAllMessages();
    [[nodiscard]] QString selectedMessages() const;
    void deleteSelectedMessages();

  Q_SIGNALS:
    // A node was chosen: a view, and for bank nodes the bank (else -1).
    void chosen(int view, int bank);
    void messageMenuRequested(const QPoint& globalPos);

  private:
    void activate(QTreeWidgetItem* item);

    QTreeWidget* tree_ = nullptr;
    QListWidget* messages_ = nullptr;
};

} // namespace uvo

#pragma once
// How the window's panels change the document: each change runs under a
// name, so the window can record it for undo; without a hook the change is
// applied directly and the document marked modified.

#include "document/scanner_document.h"

#include <QString>
#include <functional>

namespace uvo {

using EditHook = std::function<void(const QString& name, const std::function<void()>& change)>;

class PanelEdit {
  public:
    explicit PanelEdit(ScannerDocument& doc) : doc_(doc) {}
    void setHook(EditHook hook) { hook_ = std::move(hook); }
    // Set while the panel shows document values, so its own signals are not
    // mistaken for user edits.
    bool refreshing = false;

    void operator()(const QString& name, const std::function<void()>& change) {
        if (refreshing) return;
        if (hook_) {
            hook_(name, change);
            return;
        }
        change();
        doc_.setModified(true);
    }

  private:
    ScannerDocument& doc_;
    EditHook hook_;
};

} // namespace uvo

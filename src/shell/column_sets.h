#pragma once
// The column sets of the grids ("Expert", "Standard", "Custom"): which
// columns show, the widths hidden columns had, and fitting widths to content.

#include <QHash>
#include <QString>
#include <QStringList>

namespace uvo {

class GridViewSet;
class Session;

class ColumnSets {
  public:
    ColumnSets(Session& session, GridViewSet& views);

    // "Expert", "Standard" or "Custom" (anything else is "Expert").
    void setSet(const QString& set);
    [[nodiscard]] const QString& set() const { return set_; }
    // Headers the "Custom" set hides.
    [[nodiscard]] const QStringList& customHidden() const { return customHidden_; }
    void setCustomHidden(const QStringList& headers) { customHidden_ = headers; }

    // Default widths for columns that show again without a remembered width.
    void setDefaultWidths(int channel, int talkgroup);
    [[nodiscard]] int channelWidth() const { return channelWidth_; }
    [[nodiscard]] int talkgroupWidth() const { return talkgroupWidth_; }
    // The width a hidden column had (0 = none known).
    [[nodiscard]] int hiddenWidth(bool channel, int column) const;

    void apply();
    // "AutoResize Colwidths".
    void autoResize();

  private:
    Session& session_;
    GridViewSet& views_;
    QString set_ = QStringLiteral("Expert");
    QStringList customHidden_;
    QHash<QString, int> hiddenWidths_;
    int channelWidth_ = 80;
    int talkgroupWidth_ = 80;
};

} // namespace uvo

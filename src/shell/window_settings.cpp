/*
 * Loads and saves the main window's layout through the settings store: geometry and state, the
 * browser pane, the grids' column widths and the column set. Sizes are kept in twips at 15 per
 * pixel. load() applies the defaults even without a store, then overrides them with stored values,
 * applying the same widths to every bank, and finally restores geometry. save() writes the
 * window's restored geometry and reads the widths from bank 0.
 */
#include "shell/window_settings.h"

#include "document/scanner_document.h"
#include "settings/settings_store.h"
#include "shell/browser_pane.h"
#include "shell/column_sets.h"
#include "widgets/grid_columns.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>

namespace uvo {

namespace {
constexpr int TwipsPerPixel = 15;
constexpr QSize DesignedSize(1120, 720);
constexpr int DefaultBrowserTwips = 3200;

// Text that is not a number gives the fallback. Division truncates, so "3200" twips gives 213
// pixels.
int toPixels(const QString& twips, int fallbackPixels) {
    bool ok = false;
    const int t = twips.trimmed().toInt(&ok);
    return ok ? t / TwipsPerPixel : fallbackPixels;
}
QString toTwips(int pixels) {
    return QString::number(pixels * TwipsPerPixel);
}

// The key of a remembered column width: "ccol1"… for the channel grids,
// "tcol1"… for the talkgroup grids.
QString widthKey(bool channel, int column) {
    // For example, widthKey(false, 3) gives "tcol3".
    return QStringLiteral("%1col%2").arg(channel ? QLatin1Char('c') : QLatin1Char('t')).arg(column);
}
const QString WidthSection = QStringLiteral("colwidth");
const QString ViewSection = QStringLiteral("view");

} // namespace

WindowSettings::WindowSettings(QMainWindow& window, QSplitter& splitter, BrowserPane& browser,
                               ColumnSets& columns, ScannerDocument& doc,
                               const EditingState& editing)
    : window_(window), splitter_(splitter), browser_(browser), columns_(columns), doc_(doc),
      editing_(editing) {}

WindowPreferences WindowSettings::load(const SettingsStore* store) {
    WindowPreferences p;
    p.browserWidth = DefaultBrowserTwips / TwipsPerPixel;
    int channelWidth = columns_.channelWidth();
    int talkgroupWidth = columns_.talkgroupWidth();
    QString set = QStringLiteral("Expert");
    if (store) {
        const SettingsStore& s = *store;
        p.autoCheckUpdates = s.get(setting::checkupdates) == QLatin1String("True");
        p.browserShown = s.get(setting::browser_show) != QLatin1String("False");
        // Floors keep a stored value from shrinking the browser below 60 pixels or the default
        // column widths below 20.
        p.browserWidth = std::max(60, toPixels(s.get(setting::browser_left), p.browserWidth));
        channelWidth = std::max(20, toPixels(s.get(setting::ccol_width), channelWidth));
        talkgroupWidth = std::max(20, toPixels(s.get(setting::tcol_width), talkgroupWidth));
        set = s.GetSetting(QStringLiteral("columnset"), QStringLiteral("Expertx"), ViewSection);
        columns_.setCustomHidden(
            s.GetSetting(QStringLiteral("customhidden"), QStringLiteral("x"), ViewSection)
                .split(QLatin1Char(';'), Qt::SkipEmptyParts));
    }
    columns_.setDefaultWidths(channelWidth, talkgroupWidth);

    // Column widths: the remembered width of each column, else the default.
    for (int b = 0; b < limits::Banks; ++b) {
        const auto widths = [&](Grid* g, bool channel, int fallback) {
            // Column 0 is skipped. Every other column starts from a width fitted to its header,
            // which a stored width then replaces; the result is never below 20 pixels.
            for (int c = 1; c < g->cols(); ++c) {
                // Text columns start wide enough for their text.
                int w = defaultColumnWidth(QApplication::font(), g->header(c), editing_, fallback);
                if (store)
                    w = toPixels(
                        store->GetSetting(widthKey(channel, c), QStringLiteral("x"), WidthSection),
                        w);
                g->setColWidth(c, std::max(w, 20));
            }
        };
        widths(doc_.convgrid(b), true, channelWidth);
        widths(doc_.trunkgrid(b), false, talkgroupWidth);
    }
    columns_.setSet(set);
    // Without stored geometry, the splitter divides the designed width of 1120 pixels.
    splitter_.setSizes({p.browserWidth, DesignedSize.width() - p.browserWidth});
    if (store) loadGeometry(*store, p.browserWidth);
    return p;
}

void WindowSettings::loadGeometry(const SettingsStore& s, int browserWidth) {
    // A position that no screen shows any more falls back to the designed place.
    QRect r(QPoint(toPixels(s.get(setting::wleft), 100 / TwipsPerPixel),
                   toPixels(s.get(setting::wtop), 100 / TwipsPerPixel)),
            DesignedSize);
    const int w = toPixels(s.get(setting::wwidth), 0);
    const int h = toPixels(s.get(setting::wheight), 0);
    // A stored size is used only above 200 × 150 pixels; otherwise the designed 1120 × 720 stays.
    if (w > 200 && h > 150) r.setSize(QSize(w, h));
    bool visible = false;
    // The window counts as visible when the left half of its rectangle, minus the bottom 20
    // pixels, touches some screen's available area.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(r.adjusted(0, 0, -r.width() / 2, -20)))
            visible = true;
    // Stored and restored as the client area, so the frame does not creep.
    if (visible)
        window_.setGeometry(r);
    else
        window_.resize(r.size());
    // The grid side of the splitter keeps at least 200 pixels.
    splitter_.setSizes({browserWidth, std::max(200, r.width() - browserWidth)});
    // A window left minimised opens normally.
    if (s.get(setting::wstate) == QLatin1String("2")) window_.setWindowState(Qt::WindowMaximized);
}

void WindowSettings::save(SettingsStore& s, const WindowPreferences& p) const {
    // normalGeometry is used so that a maximised window stores its restored size and not the full
    // screen.
    const QRect g =
        window_.normalGeometry().isValid() ? window_.normalGeometry() : window_.geometry();
    s.save(setting::wleft, toTwips(g.x()));
    s.save(setting::wtop, toTwips(g.y()));
    s.save(setting::wwidth, toTwips(g.width()));
    s.save(setting::wheight, toTwips(g.height()));
    s.save(setting::wstate, window_.isMaximized()   ? QStringLiteral("2")
                            : window_.isMinimized() ? QStringLiteral("1")
                                                    : QStringLiteral("0"));
    s.save(setting::browser_show,
           p.browserShown ? QStringLiteral("True") : QStringLiteral("False"));
    // A hidden browser pane leaves the width stored last unchanged.
    if (p.browserShown) s.save(setting::browser_left, toTwips(splitter_.sizes().value(0)));
    s.save(setting::gridListwidth, toTwips(browser_.sizes().value(1)));
    s.save(setting::checkupdates,
           p.autoCheckUpdates ? QStringLiteral("True") : QStringLiteral("False"));
    // Widths as the first bank shows them (the banks share their widths);
    // a hidden column keeps the width it had.
    const auto widths = [&](Grid* g, bool channel) {
        for (int c = 1; c < g->cols(); ++c) {
            int w = g->colWidth(c);
            // A hidden column shows a width of 0, so its remembered width is saved instead; when
            // that is 0 as well, nothing is written.
            if (w == 0) w = columns_.hiddenWidth(channel, c);
            if (w > 0) s.SaveSetting(widthKey(channel, c), toTwips(w), WidthSection);
        }
    };
    widths(doc_.convgrid(0), true);
    widths(doc_.trunkgrid(0), false);
    s.SaveSetting(QStringLiteral("columnset"), columns_.set(), ViewSection);
    s.SaveSetting(QStringLiteral("customhidden"), columns_.customHidden().join(QLatin1Char(';')),
                  ViewSection);
}

} // namespace uvo

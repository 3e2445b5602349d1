// Window preferences through the settings store: geometry, browser pane,
// column widths, the DTS-96 switch and the software option slots. Sizes are
// stored in twips, as the store has always held them.
#include "shell/main_window.h"

#include "document/file_commands.h"
#include "shell/settings_panel.h"
#include "session/user_settings.h"
#include "settings/settings_store.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QSplitter>

namespace uvo {

namespace {
// Stored sizes are divided by this to get pixels, with integer division: the default 3200 twips
// gives 213 px, the same width resetBrowserPane sets.
constexpr int TwipsPerPixel = 15;
// Pixel size used when no usable stored size exists, and the total width the splitter is first
// divided against, before any stored geometry is applied.
constexpr QSize DesignedSize(1120, 720);
constexpr int DefaultBrowserTwips = 3200;

// The fallback is already in pixels and is returned unchanged when the trimmed text is not a whole
// number, such as an empty or "x" value; "3200" gives 213.
int toPixels(const QString& twips, int fallbackPixels) {
    bool ok = false;
    const int t = twips.trimmed().toInt(&ok);
    return ok ? t / TwipsPerPixel : fallbackPixels;
}
// The round trip is lossy: 3200 twips loads as 213 px and saves back as "3195".
QString toTwips(int pixels) {
    return QString::number(pixels * TwipsPerPixel);
}

// The section and key of remembered column widths: "ccol1"… for the channel
// grids, "tcol1"… for the talkgroup grids.
QString widthKey(bool channel, int column) {
    // For example, channel column 3 gives "ccol3" and talkgroup column 1 gives "tcol1".
    return QStringLiteral("%1col%2").arg(channel ? QLatin1Char('c') : QLatin1Char('t')).arg(column);
}
const QString WidthSection = QStringLiteral("colwidth");

// Text columns start wide enough for a whole 12-character tag.
int textColumnWidth(const QString& header) {
    // Any other header gets 0, so the std::max in loadSettings keeps the caller's default; with an
    // average character of 7 px a tag column gets 7 × 14 + 8 = 106 px.
    if (header != QLatin1String("Alpha Tag") && header != QLatin1String("Comments")) return 0;
    return QFontMetrics(QApplication::font()).averageCharWidth() * 14 + 8;
}
const QString ViewSection = QStringLiteral("view");
} // namespace

void MainWindow::loadSettings() {
    // The option slots get hard-coded values first, so they hold something even when no settings
    // store is used; the store values below replace them.
    for (int i = 0; i < setting::OptionSlots; ++i)
        options_[i] = i == 0 ? QStringLiteral("test") : i == 1 ? QStringLiteral("1") : QString();
    browserWidth_ = DefaultBrowserTwips / TwipsPerPixel;
    bool browserShown = true;
    if (startupOptions_.useSettingsStore) {
        // An explicit settings file wins over the user's own file; when the store is not used,
        // store_ stays null, and both this method and saveSettings test it for that.
        store_ = startupOptions_.settingsFile.isEmpty()
                     ? std::make_unique<SettingsStore>(userSettingsFile())
                     : std::make_unique<SettingsStore>(startupOptions_.settingsFile);
        const SettingsStore& s = *store_;
        for (int i = 0; i < setting::OptionSlots; ++i)
            options_[i] = s.GetSetting(setting::optionKey(i), setting::optionDefault(i),
                                       QString::fromLatin1(setting::OptionsSection));
        setDtsModel(s.dts96Model());
        files_->setLinkTable(linkTableSetting(s, ui_));
        // Only an exact "True" checks the action. The browser pane, by contrast, shows for every
        // stored value except an exact "False".
        autoCheckAction_->setChecked(s.get(setting::checkupdates) == QLatin1String("True"));
        browserShown = s.get(setting::browser_show) != QLatin1String("False");
        // Lower limits: the browser pane gets at least 60 px and the column defaults at least 20
        // px, so a stored "600" twips (40 px) becomes 60 px.
        browserWidth_ = std::max(60, toPixels(s.get(setting::browser_left), browserWidth_));
        channelColWidth_ = std::max(20, toPixels(s.get(setting::ccol_width), channelColWidth_));
        talkgroupColWidth_ = std::max(20, toPixels(s.get(setting::tcol_width), talkgroupColWidth_));
        columnSet_ =
            s.GetSetting(QStringLiteral("columnset"), QStringLiteral("Expertx"), ViewSection);
        // The list is stored joined by ';'; SkipEmptyParts drops empty pieces, so an empty stored
        // value gives an empty list.
        customHidden_ =
            s.GetSetting(QStringLiteral("customhidden"), QStringLiteral("x"), ViewSection)
                .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    // value() yields an empty string when slot 4 does not exist, so the action is checked only
    // when that slot holds exactly "1".
    autoloadAction_->setChecked(options_.value(4) == QLatin1String("1"));

    // Column widths: the remembered width of each column, else the default.
    for (int b = 0; b < limits::Banks; ++b) {
        // Column 0 is skipped. Without a store a column gets the larger of the default and the tag
        // width; with a store, the stored width replaces it, and an unreadable stored value gives
        // the plain default. Either way the result is at least 20 px.
        const auto widths = [&](Grid* g, bool channel, int fallback) {
            for (int c = 1; c < g->cols(); ++c) {
                int w = std::max(fallback, textColumnWidth(g->header(c)));
                if (store_)
                    w = toPixels(
                        store_->GetSetting(widthKey(channel, c), QStringLiteral("x"), WidthSection),
                        fallback);
                g->setColWidth(c, std::max(w, 20));
            }
        };
        widths(doc_.convgrid(b), true, channelColWidth_);
        widths(doc_.trunkgrid(b), false, talkgroupColWidth_);
    }
    // Every value other than "Standard" and "Custom", including the "Expertx" default read above,
    // ends up as "Expert".
    if (columnSet_ != QLatin1String("Standard") && columnSet_ != QLatin1String("Custom"))
        columnSet_ = QStringLiteral("Expert");
    setColumnSet(columnSet_);

    setBrowserShown(browserShown);
    // The split is first made against the designed width; without a store the method ends here and
    // the window keeps this layout.
    splitter_->setSizes({browserWidth_, DesignedSize.width() - browserWidth_});
    if (!store_) return;

    // Geometry; a position that no screen shows any more falls back to the
    // designed place.
    const SettingsStore& s = *store_;
    // A missing or unreadable position gives 100 / 15 = 6 px for both left and top.
    QRect r(QPoint(toPixels(s.get(setting::wleft), 100 / TwipsPerPixel),
                   toPixels(s.get(setting::wtop), 100 / TwipsPerPixel)),
            DesignedSize);
    const int w = toPixels(s.get(setting::wwidth), 0);
    const int h = toPixels(s.get(setting::wheight), 0);
    // A stored size is used only when it is larger than 200 × 150 px; otherwise the designed size
    // stays.
    if (w > 200 && h > 150) r.setSize(QSize(w, h));
    bool visible = false;
    // The test region is the window's left half with its bottom 20 px trimmed. A window stored at
    // x = 3000 on a single 1920 px wide screen meets no screen, so only its size is applied.
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().intersects(r.adjusted(0, 0, -r.width() / 2, -20)))
            visible = true;
    // Stored and restored as the client area, so the frame does not creep.
    if (visible)
        setGeometry(r);
    else
        resize(r.size());
    // The split is redone for the real width, leaving the grid area at least 200 px.
    splitter_->setSizes({browserWidth_, std::max(200, r.width() - browserWidth_)});
    // A window left minimised opens normally.
    if (s.get(setting::wstate) == QLatin1String("2")) setWindowState(Qt::WindowMaximized);
}

void MainWindow::saveSettings() {
    if (!store_) return;
    SettingsStore& s = *store_;
    // While maximised, normalGeometry is the restored size, so maximising does not replace the
    // stored normal size; geometry() is used only when that rectangle is invalid.
    const QRect g = normalGeometry().isValid() ? normalGeometry() : geometry();
    s.save(setting::wleft, toTwips(g.x()));
    s.save(setting::wtop, toTwips(g.y()));
    s.save(setting::wwidth, toTwips(g.width()));
    s.save(setting::wheight, toTwips(g.height()));
    // Maximised is tested first, and the codes match the ones loadSettings reads: "2" maximised,
    // "1" minimised, "0" normal.
    s.save(setting::wstate, isMaximized()   ? QStringLiteral("2")
                            : isMinimized() ? QStringLiteral("1")
                                            : QStringLiteral("0"));
    const bool shown = !splitter_->widget(0)->isHidden();
    s.save(setting::browser_show, shown ? QStringLiteral("True") : QStringLiteral("False"));
    // The width is written only while the pane is shown, so hiding it keeps the last visible width
    // in the store.
    if (shown) s.save(setting::browser_left, toTwips(splitter_->sizes().value(0)));
    s.save(setting::gridListwidth, toTwips(browserSplit_->sizes().value(1)));
    s.save(setting::checkupdates,
           autoCheckAction_->isChecked() ? QStringLiteral("True") : QStringLiteral("False"));
    s.setDts96Model(dtsModel_);
    // Widths as the first bank shows them (the banks share their widths);
    // a hidden column keeps the width it had.
    const auto widths = [&](Grid* g, bool channel) {
        for (int c = 1; c < g->cols(); ++c) {
            int w = g->colWidth(c);
            if (w == 0)
                w = hiddenWidths_.value(QString(channel ? u'c' : u't') + QString::number(c));
            if (w > 0) s.SaveSetting(widthKey(channel, c), toTwips(w), WidthSection);
        }
    };
    widths(doc_.convgrid(0), true);
    widths(doc_.trunkgrid(0), false);
    s.SaveSetting(QStringLiteral("columnset"), columnSet_, ViewSection);
    s.SaveSetting(QStringLiteral("customhidden"), customHidden_.join(QLatin1Char(';')),
                  ViewSection);
    for (int i = 0; i < setting::OptionSlots; ++i)
        s.SaveSetting(setting::optionKey(i), options_.value(i),
                      QString::fromLatin1(setting::OptionsSection));
    // Flushes every value written above to the store.
    s.sync();
}

} // namespace uvo

// The settings, configuration, search-limit and trunk panels as a scanner
// owner reads them: no placeholder captions, the values of unknown effect in
// an "Advanced" group whose controls name their place in the image, and
// keyboard mnemonics that reach a control without clashing.
#include "document/interaction.h"
#include "shell/main_window.h"
#include "shell/trunk_panel.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "shell_test_support.h"

using namespace uvo;
using uvo::test::quietStart;

namespace {

// Object names of the four panels, found as children of the main window.
const char* const kPanels[] = {"settings_panel", "service_search_panel", "limit_search_panel",
                               "trunk_panel"};

// Every caption a panel shows: labels, button texts and group titles.
QStringList captions(const QWidget* panel) {
    QStringList out;
    for (const QLabel* l : panel->findChildren<QLabel*>())
        out << l->text();
    for (const QAbstractButton* b : panel->findChildren<QAbstractButton*>())
        out << b->text();
    for (const QGroupBox* g : panel->findChildren<QGroupBox*>())
        out << g->title();
    return out;
}

QString plain(QString text) {
    // "&&", a literal ampersand, is turned into \x01 first so that removing the single '&' markers
    // leaves it. For example, "&Save && Exit" becomes "Save \x01 Exit".
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&');
}

// The mnemonic letter of a caption, or a null QChar.
QChar mnemonic(const QString& text) {
    // Finds the first '&' that is not doubled. A "&&" is skipped as a literal, so "Fire &&
    // &Rescue" gives 'r'. A trailing '&' is ignored because i + 1 must stay in range. The letter
    // is lowered so "&S" and "&s" count as the same letter.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

// The input controls inside a widget; the line edit inside a spin box or an
// editable combo belongs to that control.
QList<QWidget*> controls(const QWidget* box) {
    QList<QWidget*> out;
    // findChildren searches all descendants. The line edit inside a spin box or combo is skipped,
    // so it is not counted as a control of its own needing a tooltip.
    for (QWidget* w : box->findChildren<QWidget*>()) {
        const bool inner = qobject_cast<QAbstractSpinBox*>(w->parentWidget()) ||
                           qobject_cast<QComboBox*>(w->parentWidget());
        if (inner) continue;
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
            qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            out << w;
    }
    return out;
}

class PanelsTest : public ::testing::Test {
  protected:
    ScriptedInteraction ui;
    MainWindow w{&ui, quietStart()};
    QWidget* panel(const char* name) { return w.findChild<QWidget*>(QLatin1String(name)); }
};

TEST_F(PanelsTest, NoCaptionIsAPlaceholder) {
    // Generic captions. The last pattern matches a caption that is only a number, with an optional
    // colon.
    static const QRegularExpression meaningless[] = {
        QRegularExpression(QStringLiteral("^Setting \\d")),
        QRegularExpression(QStringLiteral("^Option bit \\d")),
        QRegularExpression(QStringLiteral("^Second text")),
        QRegularExpression(QStringLiteral("^Settings word")),
        QRegularExpression(QStringLiteral("^Options:")),
        QRegularExpression(QStringLiteral("^\\s*\\d+\\s*:?\\s*$")),
    };
    for (const char* name : kPanels) {
        QWidget* p = panel(name);
        ASSERT_NE(p, nullptr) << name;
        for (const QString& caption : captions(p))
            for (const QRegularExpression& re : meaningless)
                EXPECT_FALSE(re.match(plain(caption)).hasMatch())
                    << name << ": \"" << caption.toStdString() << "\" matches "
                    << re.pattern().toStdString();
    }
}

TEST_F(PanelsTest, EveryAdvancedControlNamesItsPlaceInTheImage) {
    // A tooltip passes if it holds "Image byte(s) N" or starts with the not-in-image text.
    static const QRegularExpression place(
        QStringLiteral("Image bytes? \\d+|^Not in the scanner's memory image"));
    for (const char* name : {"settings_panel", "service_search_panel", "trunk_panel"}) {
        QGroupBox* advanced = nullptr;
        for (QGroupBox* g : panel(name)->findChildren<QGroupBox*>())
            if (g->title() == QLatin1String("Advanced")) advanced = g;
        ASSERT_NE(advanced, nullptr) << name;
        const QList<QWidget*> inside = controls(advanced);
        EXPECT_FALSE(inside.isEmpty()) << name;
        for (QWidget* c : inside)
            EXPECT_TRUE(place.match(c->toolTip()).hasMatch())
                << name << " " << c->objectName().toStdString() << ": \""
                << c->toolTip().toStdString() << "\"";
    }
}

TEST_F(PanelsTest, AdvancedToolTipsNameTheRightBytes) {
    const struct {
        const char* control;
        int system; // trunk system shown; the block moves with it
        const char* tip;
    } cases[] = {
        {"Check6_3", 0, "Image byte 12672, bit 3 (value 8); the DTS-96 image does not hold it"},
        {"chk_prio12", 0, "Image byte 30982"},
        {"chk_prio13", 0, "Image byte 12670, bit 7"},
        {"chk_prio14", 0, "Image byte 12670, bit 6"},
        {"txt_freq3", 0, "Image bytes 12658–12660 (PRO-96), 12722–12724 (DTS-96)"},
        {"txt_text2", 0, "Image bytes 12341–12352"},
        {"txt_word", 0, "Image bytes 12694–12695 (PRO-96), 12755–12756 (DTS-96)"},
        {"txt_numeric0", 0, "Image byte 12661 (PRO-96), 12725 (DTS-96)"},
        {"txt_numeric2", 0, "Image byte 12663; the DTS-96 image does not hold it"},
        {"txt_numeric4", 0, "Image byte 12667"},
        {"txt_option3_1", 0, "Image byte 12633"},
        {"txt_option7_1", 0, "Image byte 12645"},
        {"txt_option3_3", 0, "Image byte 12670"},
        {"txt_option5_3", 0, "Image byte 12671"},
        {"txt_option6_1", 0, "Not in the scanner's memory image"},
        {"txt_option4_2", 0, "Not in the scanner's memory image"},
        {"txt_cb", 0, "Image bytes 12353–12392"},
        {"txt_marine", 0, "Image bytes 12521–12580"},
        {"txt_frs", 0, "Image bytes 12581–12607"},
        {"chk_sb0", 0, "Image byte 8309, bit 0"},
        {"chk_sb2", 3, "Image byte 9329, bit 2"},
        {"opt_3600_3", 3, "Image byte 9339, bit 3"},
        {"opt_9600_2", 9, "Image byte 11379, bit 4"},
    };
    for (const auto& c : cases) {
        // Trunk tooltips depend on the system shown, so it is set before each lookup. For example,
        // chk_sb0 on system 0 reads byte 8309, while chk_sb2 on system 3 reads byte 9329.
        w.trunkPanel()->setSystem(c.system);
        auto* control = w.findChild<QWidget*>(QLatin1String(c.control));
        ASSERT_NE(control, nullptr) << c.control;
        // startsWith lets a tooltip go on past the quoted part. fromUtf8 keeps the en dash in the
        // byte ranges.
        EXPECT_TRUE(control->toolTip().startsWith(QString::fromUtf8(c.tip)))
            << c.control << ": \"" << control->toolTip().toStdString() << "\"";
    }
}

TEST_F(PanelsTest, MnemonicsReachAControlAndDoNotClash) {
    // The menu bar's mnemonic letters, which no panel caption may reuse, so each Alt+letter
    // reaches one place.
    QSet<QChar> menus;
    for (const QAction* a : w.menuBar()->actions())
        if (const QChar m = mnemonic(a->text()); !m.isNull()) menus.insert(m);
    ASSERT_FALSE(menus.isEmpty());
    for (const char* name : kPanels) {
        // Letters are tracked per panel, so they may repeat across panels but not within one.
        QMap<QChar, QString> seen;
        QWidget* p = panel(name);
        for (const QLabel* l : p->findChildren<QLabel*>()) {
            // A label with a mnemonic needs a buddy, or its key has no control to move focus to.
            if (!mnemonic(l->text()).isNull()) {
                EXPECT_NE(l->buddy(), nullptr) << name << ": " << l->text().toStdString();
            }
        }
        for (const QString& caption : captions(p)) {
            const QChar m = mnemonic(caption);
            if (m.isNull()) continue;
            EXPECT_FALSE(menus.contains(m))
                << name << ": \"" << caption.toStdString() << "\" takes a menu's letter";
            EXPECT_FALSE(seen.contains(m)) << name << ": \"" << caption.toStdString() << "\" and \""
                                           << seen.value(m).toStdString() << "\" share a letter";
            seen.insert(m, caption);
        }
    }
}

} // namespace

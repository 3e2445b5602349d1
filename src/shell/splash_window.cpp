/*
 * Draws a simple splash picture at run time from the current edition's program name, model text
 * and version, and shows it with a status message at the bottom. splashPicture runs in the
 * base-class initializer, so the picture exists before the constructor body adds the message.
 */
#include "shell/splash_window.h"

#include "document/edition.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>

namespace uvo {

namespace {
QPixmap splashPicture() {
    const EditionIdentity& id = edition::current();
    // The picture is 420 by 180 pixels; each text rectangle starts 24 pixels in and is 372 wide,
    // which leaves a 24-pixel margin on the right.
    QPixmap pm(420, 180);
    pm.fill(QColor(0x1F, 0x3A, 0x5F));
    QPainter p(&pm);
    p.setPen(Qt::white);
    QFont big = QGuiApplication::font();
    big.setPointSize(28);
    big.setBold(true);
    p.setFont(big);
    p.drawText(QRect(24, 20, 372, 56), Qt::AlignLeft | Qt::AlignVCenter, id.programName);
    QFont small = QGuiApplication::font();
    small.setPointSize(11);
    p.setFont(small);
    p.drawText(QRect(24, 80, 372, 24), Qt::AlignLeft | Qt::AlignVCenter, id.modelText);
    p.drawText(QRect(24, 104, 372, 24), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Version ") + id.version);
    return pm;
}
} // namespace

SplashWindow::SplashWindow(const QString& message) : QSplashScreen(splashPicture()) {
    setObjectName(QStringLiteral("frm_splash"));
    showMessage(message, Qt::AlignBottom | Qt::AlignLeft, Qt::white);
}

// raise() puts the window above the others; repaint() paints it synchronously instead of waiting
// for a queued paint event.
void SplashWindow::showNow() {
    show();
    raise();
    repaint();
}

} // namespace uvo

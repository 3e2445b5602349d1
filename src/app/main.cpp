// UVO96: the editor window without arguments, the headless command line with them.
#include "shell/cli.h"
#include "shell/main_window.h"
#include "shell/splash_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>

namespace {
// With --quit-after-show (or UVO96_QUIT_AFTER_SHOW=1) the window opens, paints
// once and the program ends, printing how long that took; used to measure
// start-up.
class QuitAfterPaint : public QObject {
  public:
    explicit QuitAfterPaint(const QElapsedTimer& clock) : clock_(clock) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            std::fprintf(stderr, "uvo96: window shown after %lld ms\n",
                         static_cast<long long>(clock_.elapsed()));
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    const QElapsedTimer& clock_;
    bool done_ = false;
};
} // namespace

int main(int argc, char** argv) {
    QElapsedTimer clock;
    clock.start();
    QStringList args;
    bool quitAfterShow = qEnvironmentVariableIntValue("UVO96_QUIT_AFTER_SHOW") == 1;
    for (int i = 0; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        if (a == QLatin1String("--quit-after-show"))
            quitAfterShow = true;
        else
            args << a;
    }
    // A lone existing file (as a file manager passes it) opens in the window.
    QString openPath;
    if (args.size() == 2 && !args[1].startsWith(QLatin1Char('-')) && QFileInfo(args[1]).isFile()) {
        openPath = QFileInfo(args[1]).absoluteFilePath();
        args.removeLast();
    }
    if (uvo::cli::wantsCli(args)) {
        if (uvo::cli::needsGui(args)) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            // Qt's notes about the missing desktop session are no output of the command.
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
                if (type == QtCriticalMsg || type == QtFatalMsg)
                    std::fprintf(stderr, "%s\n", qPrintable(m));
            });
            QGuiApplication app(argc, argv);
            return uvo::cli::run(args);
        }
        QCoreApplication app(argc, argv);
        return uvo::cli::run(args);
    }
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Vorel"));
    uvo::StartupOptions options;
    // The file asked for replaces the autoload file.
    if (!openPath.isEmpty()) options.autoLoad = false;
    uvo::MainWindow window(nullptr, options);
    QuitAfterPaint quitter(clock);
    if (quitAfterShow) window.installEventFilter(&quitter);
    window.show();
    if (!openPath.isEmpty())
        QTimer::singleShot(0, &window, [&window, openPath] { window.loadFile(openPath); });
    // A file loads once the window is up: the splash stays until it is in.
    const bool loading =
        !openPath.isEmpty() || (window.session().optionOn(uvo::OptionSlot::AutoLoad) &&
                                QFileInfo::exists(window.option(uvo::OptionSlot::AutoLoadFile)));
    uvo::SplashWindow splash;
    if (loading && !quitAfterShow) {
        splash.showNow();
        QTimer::singleShot(0, &splash, [&splash, &window] { splash.finish(&window); });
    }
    return app.exec();
}

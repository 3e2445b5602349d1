// UVO96: the editor window without arguments, the headless command line with them.
#include "shell/cli.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (uvo::cli::wantsCli(args)) {
        QCoreApplication app(argc, argv);
        return uvo::cli::run(args);
    }
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("UVO96"));
    label.show();
    return app.exec();
}

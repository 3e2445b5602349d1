#pragma once
// The splash window: the program's name, models and version, shown while
// start-up loads a file (autoload or a file named on the command line), which
// can take longer than a moment; an ordinary start shows the window at once.

#include <QSplashScreen>

namespace uvo {

class SplashWindow : public QSplashScreen {
  public:
    explicit SplashWindow(const QString& message = QStringLiteral("WAIT: Auto Loading File."));
    // Shows and paints at once, before the event loop runs.
    void showNow();
};

} // namespace uvo

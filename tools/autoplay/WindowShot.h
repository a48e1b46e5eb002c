#pragma once

#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace vesrin {

// The screenshot tools' one way of taking a window's picture: shown, given time to lay out
// and paint (half a second is plenty under Xvfb), saved as PNG, its path printed, hidden.

inline void WaitShotMs(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

inline void SaveWindowShot(QWidget& window, const QString& path) {
    window.show();
    WaitShotMs(500);
    if (!window.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    std::printf("%s\n", qPrintable(path));
    window.hide();
}

} // namespace vesrin

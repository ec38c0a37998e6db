// The bare side of bench_startup: a Qt Widgets program that shows one
// window of the splash's size and colour (the screen's whole available area,
// navy #162447) and nothing else. With NAVO_REPORT_FIRST_PAINT set it writes
// the same first-paint line as NAVO, in the event loop turn after its first
// paint.

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        p.fillRect(e->rect(), QColor(0x16, 0x24, 0x47));
        if (m_painted) return;
        m_painted = true;
        if (qEnvironmentVariableIsEmpty("NAVO_REPORT_FIRST_PAINT")) return;
        QTimer::singleShot(0, this, [] {
            const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count();
            std::printf("first_paint_monotonic_ns: %lld\n", ns);
            std::fflush(stdout);
        });
    }

private:
    bool m_painted = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareWindow w;
    w.setWindowTitle(QStringLiteral("bare"));
    if (const QScreen* s = QGuiApplication::primaryScreen()) w.setGeometry(s->availableGeometry());
    w.showMaximized();
    return app.exec();
}

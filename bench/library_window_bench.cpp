// SPDX-License-Identifier: MIT
// The editor's window with a large library, as a player meets it: the window shown, the library
// shown at once (its first read), then a few keystrokes in its filter and further reads. Prints
// one line of figures for bench/library_scale.py:
//   read_ms     the first read, from showing the library to the bots listed
//   stall_ms    the longest the window's event loop did not run while it read (a timer at 5 ms)
//   key_ms      the slowest filter keystroke (from the key to the rows it leaves drawn)
//   key_med_ms  the median keystroke
//   peak_kb     the process's peak memory with the library shown and filtered
//   reread_ms   "Read again", the library already shown; reread_stall_ms its longest stall
//   bots        the bots listed
// The library is the one of the user's data folder ($XDG_DATA_HOME/Zandor/Bots).
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <vector>

#include <sys/resource.h>

#include "roster/roster.h"
#include "ui/library/library_panel.h"
#include "ui/window/application_title.h"
#include "ui/window/main_window.h"

namespace {

using namespace zandor;

// The largest gap between two runs of a timer asked for every 5 ms, from Reset() on.
class StallProbe : public QObject {
public:
    StallProbe() {
        timer_.setInterval(5);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, [this] {
            longest_ = std::max(longest_, clock_.nsecsElapsed());
            clock_.restart();
        });
        timer_.start();
        clock_.start();
    }
    void Reset() {
        longest_ = 0;
        clock_.restart();
    }
    double LongestMs() const {
        return static_cast<double>(std::max(longest_, clock_.nsecsElapsed())) / 1e6;
    }

private:
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 longest_ = 0;
};

// Counts the paint events of the object it filters.
class PaintCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

double Since(const QElapsedTimer& clock) {
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Runs the event loop until the library's read ends (or a minute has passed).
bool AwaitRead(LibraryPanel& panel) {
    return QTest::qWaitFor([&] { return panel.ReadAsked() && !panel.IsReading(); }, 60000);
}

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    Roster roster;
    QApplication application(argc, argv);
    QCoreApplication::setApplicationName(kApplicationTitle);
    MainWindow window(roster);
    window.showMaximized();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "library_window_bench: the window was never shown\n");
        return 1;
    }
    StallProbe probe;
    auto* show = window.findChild<QAction*>("ShowLibrary1");
    QElapsedTimer clock;
    clock.start();
    probe.Reset();
    show->setChecked(true);
    auto* panel = window.findChild<LibraryPanel*>("Library1");
    if (panel == nullptr || !AwaitRead(*panel)) {
        std::fprintf(stderr, "library_window_bench: the library was not read\n");
        return 1;
    }
    const double readMs = Since(clock);
    const double stallMs = probe.LongestMs();
    QTest::qWait(100);  // the rows drawn

    // Typing into the filter, then taking the letters back one by one.
    panel->FilterBox()->setFocus();
    std::vector<double> keys;
    PaintCounter painted;
    panel->View()->viewport()->installEventFilter(&painted);
    // From the key to the rows it leaves drawn: the window's next picture.
    const auto timed = [&](const auto& type) {
        QElapsedTimer keyClock;
        keyClock.start();
        const int paints = painted.count;
        type();
        while (painted.count == paints && keyClock.elapsed() < 1000) {
            QCoreApplication::processEvents();
        }
        keys.push_back(Since(keyClock));
        QTest::qWait(20);  // as apart as a player's keys, never closer
    };
    for (const char letter : {'r', 'a', 'v', 'e', 'n', '1'}) {
        timed([&] { QTest::keyClick(panel->FilterBox(), letter); });
    }
    for (int i = 0; i < 6; ++i) {
        timed([&] { QTest::keyClick(panel->FilterBox(), Qt::Key_Backspace); });
    }
    const long peak = PeakKilobytes();
    std::sort(keys.begin(), keys.end());

    // "Read again" with the library shown: the old bots stay listed until the new are in.
    clock.restart();
    probe.Reset();
    panel->Reload();
    AwaitRead(*panel);
    const double rereadMs = Since(clock);
    const double rereadStallMs = probe.LongestMs();

    std::printf(
        "read_ms=%.1f stall_ms=%.1f key_ms=%.2f key_med_ms=%.2f peak_kb=%ld reread_ms=%.1f "
        "reread_stall_ms=%.1f bots=%zu\n",
        readMs, stallMs, keys.back(), keys[keys.size() / 2], peak, rereadMs, rereadStallMs,
        panel->Model().Library().bots.size());
    return 0;
}

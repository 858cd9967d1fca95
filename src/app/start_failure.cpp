// SPDX-License-Identifier: MIT
#include "app/start_failure.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

// Swaps in a Qt message handler that queues messages while the window system opens, and ends the
// program with one line on stderr if a fatal message comes in that time.
// HoldBackWindowSystemMessages must run before WindowSystemOpened, which reads and frees the queue
// the first call made.
QtMessageHandler previousHandler = nullptr;
QList<QPair<QtMsgType, QString>>* heldBack = nullptr;

void HoldingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray line =
            display.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                ? "zandor: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set); start "
                  "it from a desktop session.\n"
                : "zandor: the display " +
                      (display.isEmpty() ? qgetenv("WAYLAND_DISPLAY") : display) +
                      " could not be opened; start it from a desktop session.\n";
        std::fputs(line.constData(), stderr);
        std::fflush(stderr);
        // _Exit runs no exit handlers or static destructors and need not flush streams, hence the
        // fflush before it.
        std::_Exit(1);
    }
    Q_UNUSED(context);
    heldBack->append({type, message});
}

}  // namespace

void HoldBackWindowSystemMessages() {
    heldBack = new QList<QPair<QtMsgType, QString>>;
    previousHandler = qInstallMessageHandler(HoldingHandler);
}

void WindowSystemOpened() {
    // The old handler returns first, so that replayed messages reach it instead of being queued
    // again.
    qInstallMessageHandler(previousHandler);
    QList<QPair<QtMsgType, QString>>* messages = heldBack;
    heldBack = nullptr;
    for (const auto& [type, message] : *messages) {
        qt_message_output(type, QMessageLogContext(), message);
    }
    delete messages;
}

// SPDX-License-Identifier: MIT
#include "ui/window/status_panels.h"

#include <QCoreApplication>

#include <QLabel>

#include "ui/system/installed_files.h"

namespace zandor {

namespace {

// Shows three labels side by side in a bar of fixed height. The constructor makes the labels and
// fills in their texts, and resizeEvent places them by hand, as no layout is used; the size hints
// follow from the same widths.
constexpr int kHeight = 25;
constexpr int kFirstWidth = 250;
constexpr int kSecondWidth = 300;

// The second and third name the installed README (%1), which says where both are.
constexpr const char* kTexts[3] = {
    QT_TRANSLATE_NOOP("zandor::StatusPanels", "Zandor \u00A9 2000 the Zandor developers"),
    QT_TRANSLATE_NOOP("zandor::StatusPanels", "More downloads: see %1"),
    QT_TRANSLATE_NOOP("zandor::StatusPanels", "Feedback: see %1"),
};

}  // namespace

StatusPanels::StatusPanels(QWidget* parent) : QWidget(parent) {
    setObjectName("StatusBar1");
    setToolTip(QCoreApplication::translate("zandor::StatusPanels", "Status Bar"));
    setFixedHeight(kHeight);
    // With Ignored the bar takes whatever width it is given, so a long README path cannot force
    // the window wider.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (int i = 0; i < 3; ++i) {
        QString text = QCoreApplication::translate("zandor::StatusPanels", kTexts[i]);
        // QString::arg warns about a text without a place marker, so the first text skips it.
        if (text.contains("%1")) {
            text = text.arg(InstalledReadme());
        }
        auto* panel = new QLabel(text, this);
        panel->setToolTip(text);  // the path may be cut in a narrow panel
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i + 1));
        panel->setTextFormat(Qt::PlainText);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panels_[i] = panel;
    }
}

QSize StatusPanels::sizeHint() const {
    return {kFirstWidth + kSecondWidth + panels_[2]->sizeHint().width(), kHeight};
}

QSize StatusPanels::minimumSizeHint() const {
    // A width of 0 lets the window become narrower than the panels' fixed places.
    return {0, kHeight};
}

void StatusPanels::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int h = height();
    panels_[0]->setGeometry(0, 0, kFirstWidth, h);
    panels_[1]->setGeometry(kFirstWidth, 0, kSecondWidth, h);
    // A bar 600 wide leaves the third panel 50; below 550 the rest would be negative, so it is
    // kept at 0.
    panels_[2]->setGeometry(kFirstWidth + kSecondWidth, 0,
                            std::max(0, width() - kFirstWidth - kSecondWidth), h);
}

}  // namespace zandor

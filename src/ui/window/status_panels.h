// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

class QLabel;

namespace zandor {

// The status bar at the bottom of the window: three sunken panels with centred texts, the
// first 250 pixels wide, the second 300, the third reaching to the right edge. The panels keep
// their places whatever the width; a narrow window cuts their texts instead of growing.
class StatusPanels : public QWidget {
    Q_OBJECT

public:
    explicit StatusPanels(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* panels_[3];
};

}  // namespace zandor

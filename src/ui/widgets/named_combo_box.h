// SPDX-License-Identifier: MIT
#pragma once

#include <QComboBox>

namespace zandor {

// A drop-down list that a screen reader calls by its accessible name ("Team"), its entry
// being its value: on Linux Qt names a list by its entry and leaves the label to a relation
// that not every screen reader follows.
class NamedComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit NamedComboBox(QWidget* parent);

protected:
    // The wheel changes the entry only while the list has the focus.
    void wheelEvent(QWheelEvent* event) override;
};

}  // namespace zandor

#pragma once

#include <QWidget>

namespace zandor {

// Asks whether changes that were never saved may be thrown away.
class DiscardQuestion {
public:
    virtual ~DiscardQuestion() = default;
    // True when the user chose to discard them; false to cancel what would lose them.
    virtual bool Ask() = 0;
};

// The modal question box: "Discard" or "Cancel", Cancel being the default and Escape's.
class MessageDiscardQuestion : public DiscardQuestion {
public:
    explicit MessageDiscardQuestion(QWidget* parent) : parent_(parent) {}
    bool Ask() override;

private:
    QWidget* parent_;
};

}  // namespace zandor

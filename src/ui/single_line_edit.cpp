#include "ui/single_line_edit.h"

#include <QKeyEvent>
#include <QValidator>

namespace zandor {

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// The box never holds a line break, so any in a new text came with the text just inserted,
// which ends at the cursor: everything from its first line break up to there goes.
class FirstLineOnly : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& cursor) const override {
        const qsizetype first = std::find_if(text.begin(), text.end(), IsLineBreak) - text.begin();
        if (first == text.size()) {
            return Acceptable;
        }
        qsizetype end = std::max<qsizetype>(cursor, first);
        // A cursor inside the broken text would keep its later lines: cut past the last break.
        const qsizetype last =
            text.size() - 1 -
            (std::find_if(text.rbegin(), text.rend(), IsLineBreak) - text.rbegin());
        end = std::max(end, last + 1);
        text.remove(first, end - first);
        cursor = static_cast<int>(first);
        return Acceptable;
    }
};

}  // namespace

SingleLineEdit::SingleLineEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new FirstLineOnly(this));
}

void SingleLineEdit::keyPressEvent(QKeyEvent* event) {
    // AltGr arrives as Ctrl+Alt on some systems and types characters such as "@": keep it.
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (modifiers.testFlag(Qt::AltModifier) && !modifiers.testFlag(Qt::ControlModifier)) {
        event->ignore();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

}  // namespace zandor

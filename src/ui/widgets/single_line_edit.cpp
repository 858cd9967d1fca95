// SPDX-License-Identifier: MIT
#include "ui/widgets/single_line_edit.h"

#include <QKeyEvent>
#include <QToolTip>
#include <QValidator>

#include "messages/problem_message.h"
#include "ui/text/held_text.h"

namespace zandor {

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// The box never holds a line break, so any in a new text came with the text just inserted,
// which ends at the cursor: everything from its first line break up to there goes.
void KeepFirstLine(QString& text, int& cursor) {
    const qsizetype first = std::find_if(text.begin(), text.end(), IsLineBreak) - text.begin();
    if (first == text.size()) {
        return;
    }
    qsizetype end = std::max<qsizetype>(cursor, first);
    // A cursor inside the broken text would keep its later lines: cut past the last break.
    const qsizetype last =
        text.size() - 1 - (std::find_if(text.rbegin(), text.rend(), IsLineBreak) - text.rbegin());
    end = std::max(end, last + 1);
    text.remove(first, end - first);
    cursor = static_cast<int>(first);
}

// Takes out every character that the file cannot hold (NUL neither: it would end
// the value), keeping the cursor on the same place of what remains. Returns what it took.
QString RemoveUnstorable(QString& text, int& cursor, TextEncoding encoding) {
    QString kept, refused;
    kept.reserve(text.size());
    int newCursor = cursor;
    for (qsizetype i = 0; i < text.size();) {
        const bool pair =
            text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        const qsizetype length = pair ? 2 : 1;
        const char32_t character =
            pair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : text[i].unicode();
        // A lone surrogate has no byte either.
        if (EncodingHolds(encoding, character)) {
            kept += text.mid(i, length);
        } else {
            refused += text.mid(i, length);
            if (i < cursor) {
                newCursor -= static_cast<int>(std::min<qsizetype>(length, cursor - i));
            }
        }
        i += length;
    }
    if (!refused.isEmpty()) {
        text = kept;
        cursor = newCursor;
    }
    return refused;
}

}  // namespace

class StorableLineOnly : public QValidator {
public:
    explicit StorableLineOnly(SingleLineEdit* edit) : QValidator(edit), edit_(edit) {}

    State validate(QString& text, int& cursor) const override {
        KeepFirstLine(text, cursor);
        const QString refused = RemoveUnstorable(text, cursor, edit_->FileEncoding());
        if (!refused.isEmpty()) {
            edit_->ReportRefused(refused);
        }
        return Acceptable;
    }

private:
    SingleLineEdit* edit_;
};

SingleLineEdit::SingleLineEdit(QWidget* parent) : QLineEdit(parent) {
    setValidator(new StorableLineOnly(this));
}

void SingleLineEdit::ReportRefused(const QString& refused) {
    QToolTip::showText(mapToGlobal(QPoint(0, height())),
                       tr("Left out, the file (%1) cannot hold it: %2")
                           .arg(QString::fromStdString(TextEncodingName(encoding_)), refused),
                       this);
    emit charactersRefused(refused);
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

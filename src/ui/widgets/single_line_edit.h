// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

#include "files/ini/text_encoding.h"

namespace zandor {

// A text box that only ever holds what a bot's text can store: one line of characters that
// the file's encoding holds (see held_text.h). A pasted or dropped text keeps its first line, so no
// line break can reach a bot's text and from there the file; a character the file cannot hold
// (a Cyrillic letter in a Windows-1252 file) is left out where it is typed or pasted, with a
// tooltip saying so, so that the box never shows what the file would not get. A key combination
// with Alt is left to the window (menus, shortcuts) instead of typing its letter.
class SingleLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit SingleLineEdit(QWidget* parent = nullptr);

    // The encoding of the file the text goes to (UTF-8 until told otherwise).
    void SetFileEncoding(TextEncoding encoding) { encoding_ = encoding; }
    TextEncoding FileEncoding() const { return encoding_; }

signals:
    // Characters that were left out of the text just typed or pasted.
    void charactersRefused(const QString& refused);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class StorableLineOnly;
    void ReportRefused(const QString& refused);

    TextEncoding encoding_ = TextEncoding::Utf8;
};

}  // namespace zandor

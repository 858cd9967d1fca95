// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace zandor {

// A text box that only ever holds what a bot's text can store: one line of characters that
// the 8-bit file text has (see text8.h). A pasted or dropped text keeps its first line, so no
// line break can reach a bot's text and from there the file; a character the file cannot hold
// (an emoji, a Chinese letter) is left out where it is typed or pasted, with a tooltip saying
// so, so that the box never shows what the file would not get. A key combination with Alt is
// left to the window (menus, shortcuts) instead of typing its letter.
class SingleLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit SingleLineEdit(QWidget* parent = nullptr);

signals:
    // Characters that were left out of the text just typed or pasted.
    void charactersRefused(const QString& refused);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class StorableLineOnly;
    void ReportRefused(const QString& refused);
};

}  // namespace zandor

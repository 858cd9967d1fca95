#pragma once

#include <QLineEdit>

namespace zandor {

// A text box that only ever holds one line. A pasted or dropped text keeps its first line, so
// no line break can reach a bot's text and from there the file; and a key combination with Alt
// is left to the window (menus, shortcuts) instead of typing its letter.
class SingleLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit SingleLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zandor

#pragma once
// Drops the user's input for as long as a CEingabesperre lives: clicks (also
// on the frame), keys, shortcuts (of buttons, actions and shortcut objects),
// the wheel, touch and tablet input, context menus, drags and drops, and the
// close box. Given a window, only the input meant for that window, any
// widget of it or the window system's window under it, and the shortcuts a
// key pressed in it sets off; other windows (a message box opened
// meanwhile) keep theirs. Without a window, the input of every window. The
// windows still paint.
//
// It watches the whole application, so it sees each event before its target
// does: input the window system queued meanwhile as well as input posted to a
// widget. Dropped input is gone; it does not act once the block is lifted. A
// close is refused, not carried out.

#include <QEvent>
#include <QObject>

class QWidget;

class CEingabesperre final : public QObject {
public:
    explicit CEingabesperre(const QWidget* fenster = nullptr);
    ~CEingabesperre() override;
    CEingabesperre(const CEingabesperre&) = delete;
    CEingabesperre& operator=(const CEingabesperre&) = delete;

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override;

private:
    bool GehoertZumFenster(QObject* ziel, QEvent::Type art) const;

    const QWidget* m_Fenster;
};

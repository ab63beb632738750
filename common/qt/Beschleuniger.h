#pragma once
// Accelerators that win over menu mnemonics. A window's accelerator on a key
// that is also the mnemonic of a menu-bar title (Alt+A for a command and for
// "&Abmessungen") would be ambiguous to Qt, which then alternates between
// the two. Registered here, the key triggers the accelerator's command once
// per press, whatever widget of the window has the focus, and neither the
// menu nor a shortcut sees it.

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QPair>

class QAction;
class QWidget;

class CBeschleuniger : public QObject {
public:
    explicit CBeschleuniger(QWidget* fenster);
    ~CBeschleuniger() override;
    void Hinzufuegen(const QKeySequence& taste, QAction* aktion);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    QAction* Aktion(const QEvent* ereignis) const;
    QWidget* m_Fenster;
    QList<QPair<QKeyCombination, QAction*>> m_Tasten;
};

#pragma once
// A desktop theme that presses buttons with Return and Enter, for the window
// tests on the offscreen platform, whose theme is Qt's own.
//
// Qt asks the platform theme which keys press a button; a GTK desktop theme
// names Return and Enter besides Space. Under it Qt's widgets take these keys
// as their own before the dialog sees them: a group box (checkable or not)
// takes them and does nothing, a check box, radio button, tool button or
// push button that does not press itself on Return (not auto-default, not
// default) is pressed, a combo box without a field opens its list. While a
// CKnopftastenWieGtk lives, every widget created meanwhile does so: a filter
// does what the widget would do, and sits where the widget's own handling
// sits, after every other filter of the widget (it is the widget's first
// filter, installed while the widget is being constructed). A combo box's
// list is not opened: the key is only taken.

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>

class CKnopftastenWieGtk final : public QObject {
public:
    CKnopftastenWieGtk() : m_Widget(*this) { QCoreApplication::instance()->installEventFilter(this); }
    ~CKnopftastenWieGtk() override { QCoreApplication::instance()->removeEventFilter(this); }
    CKnopftastenWieGtk(const CKnopftastenWieGtk&) = delete;
    CKnopftastenWieGtk& operator=(const CKnopftastenWieGtk&) = delete;

    // Presses of buttons by Return or Enter so far.
    int Druecke() const { return m_Druecke; }

protected:
    // The application's filter, installed after the programs' start: it sees
    // a widget's construction before the start's own filters do.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Create && ziel->isWidgetType())
            ziel->installEventFilter(&m_Widget);
        return false;
    }

private:
    // What the widget does with the key under such a theme.
    class CWidget final : public QObject {
    public:
        explicit CWidget(CKnopftastenWieGtk& aussen) : m_Aussen(aussen) {}

    protected:
        bool eventFilter(QObject* ziel, QEvent* ereignis) override
        {
            if (ereignis->type() != QEvent::KeyPress && ereignis->type() != QEvent::KeyRelease)
                return false;
            auto* taste = static_cast<QKeyEvent*>(ereignis);
            if (taste->key() != Qt::Key_Return && taste->key() != Qt::Key_Enter)
                return false;
            const bool druck = ereignis->type() == QEvent::KeyPress && !taste->isAutoRepeat();
            if (auto* knopf = qobject_cast<QAbstractButton*>(ziel)) {
                if (auto* p = qobject_cast<QPushButton*>(knopf); p && (p->autoDefault() || p->isDefault()))
                    return false;  // Qt's push button presses itself on Return under every theme
                if (druck) {
                    ++m_Aussen.m_Druecke;
                    knopf->click();
                }
            } else if (auto* auswahl = qobject_cast<QComboBox*>(ziel)) {
                if (auswahl->isEditable())
                    return false;
            } else if (!qobject_cast<QGroupBox*>(ziel)) {
                return false;
            }
            ereignis->accept();
            return true;
        }

    private:
        CKnopftastenWieGtk& m_Aussen;
    };

    CWidget m_Widget;
    int m_Druecke = 0;
};

#include "Eingabetaste.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>

namespace {

// A widget that Qt lets take Return or Enter as its press when the desktop
// theme names these keys, and that lets them pass under Qt's own theme.
bool DrueckbarPerThema(const QObject* ziel)
{
    if (qobject_cast<const QGroupBox*>(ziel))
        return true;
    if (const auto* knopf = qobject_cast<const QPushButton*>(ziel))
        return !knopf->autoDefault() && !knopf->isDefault();
    if (qobject_cast<const QAbstractButton*>(ziel))
        return true;
    if (const auto* auswahl = qobject_cast<const QComboBox*>(ziel))
        return !auswahl->isEditable();
    return false;
}

// Lets Return and Enter pass by the widgets it sits on.
class CEingabetaste final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() != QEvent::KeyPress && ereignis->type() != QEvent::KeyRelease)
            return false;
        const int taste = static_cast<QKeyEvent*>(ereignis)->key();
        if ((taste != Qt::Key_Return && taste != Qt::Key_Enter) || !DrueckbarPerThema(ziel))
            return false;
        // Not accepted: Qt hands the key on to the parent, as when the widget
        // itself lets it pass.
        ereignis->ignore();
        return true;
    }
};

// Watches the application for new widgets and gives each one the filter
// above as its first event filter while it is being constructed. A widget
// runs its filters from the last installed to the first, so that filter sees
// a key after every filter the program installs on the widget, and before
// the widget itself.
class CNeueWidgets final : public QObject {
public:
    CNeueWidgets(QObject* eltern, CEingabetaste& filter) : QObject(eltern), m_Filter(filter) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Create && ziel->isWidgetType())
            ziel->installEventFilter(&m_Filter);
        return false;
    }

private:
    CEingabetaste& m_Filter;
};

} // namespace

void RichteEingabetasteEin()
{
    static QPointer<CNeueWidgets> s_Wache;
    QCoreApplication* anwendung = QCoreApplication::instance();
    if (s_Wache || !anwendung)
        return;
    auto* filter = new CEingabetaste(anwendung);
    s_Wache = new CNeueWidgets(anwendung, *filter);
    anwendung->installEventFilter(s_Wache);
}

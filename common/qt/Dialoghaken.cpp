/*
 * Keeps one script slot for the whole process, through which modal dialogs are routed; while it is
 * empty they run exec().
 */
#include "Dialoghaken.h"

#include <QDialog>

#include <utility>

namespace {

Dialogskript& Skript()
{
    static Dialogskript s_Skript;
    return s_Skript;
}

} // namespace

int ZeigeModal(QDialog& dialog)
{
    // A copy: the script may install another one while it runs.
    const Dialogskript skript = Skript();
    if (skript)
        return skript(dialog);
    return dialog.exec();
}

Dialogskript SetzeDialogskript(Dialogskript skript)
{
    return std::exchange(Skript(), std::move(skript));
}

CDialogskriptFuerTest::CDialogskriptFuerTest(Dialogskript skript)
{
    m_Alt = SetzeDialogskript([this, skript = std::move(skript)](QDialog& d) {
        ++m_Anzahl;
        return skript(d);
    });
}

CDialogskriptFuerTest::~CDialogskriptFuerTest()
{
    // Objects that overlap must end in reverse order, because this one puts back the script it
    // found.
    SetzeDialogskript(std::move(m_Alt));
}

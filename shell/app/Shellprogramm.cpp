/*
 * Sets up the program starter and the position's state, then runs the main window until its event
 * loop ends.
 */
#include "Shellprogramm.h"

#include "Hauptfenster.h"
#include "Planansicht.h"
#include "QtProgrammstarter.h"
#include "Shellrahmen.h"
#include "Shellzustand.h"

#include <QDir>
#include <QFile>

namespace zelfenster {

int StarteZelpar(const std::string& programmordner)
{
    CQtProgrammstarter starter(programmordner);
    SetzeProgrammstarter(&starter);
    zel::SetzeProgrammverzeichnis(QFile::encodeName(QDir::currentPath()).toStdString());
    zel::WaehleShellVariante();
    zel::LesePosition();
    zel::GrundrissAn = zel::LesePositionsdaten() == 1 ? 1 : 0;
    int ergebnis = 0;
    {
        // The inner block destroys the frame while the starter, a local object, is still
        // registered.
        CMainFrame rahmen;
        ZeigeMaximiertUndLaufe(rahmen);
    }
    SetzeProgrammstarter(nullptr);
    return ergebnis;
}

} // namespace zelfenster

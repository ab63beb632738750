#include "Shellprogramm.h"

#include "Ansicht.h"
#include "MainFrame.h"
#include "QtProgrammstarter.h"
#include "Zustand.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>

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
        CMainFrame rahmen;
        if (const QScreen* schirm = QGuiApplication::primaryScreen())
            rahmen.setGeometry(schirm->availableGeometry());
        rahmen.showMaximized();
        QApplication::exec();
    }
    SetzeProgrammstarter(nullptr);
    return ergebnis;
}

#include "Editorprogramm.h"

#include "Editorstart.h"
#include "MainFrame.h"

#include <QApplication>
#include <QScreen>

std::optional<std::unique_ptr<CMainFrame>> ErzeugeEditor(const std::string& kommandozeile, int& ende)
{
    if (const auto code = geo::InitApplication(kommandozeile)) {
        ende = *code;
        return std::nullopt;
    }
    ende = 0;
    return std::make_unique<CMainFrame>();
}

int StarteMoltu(const std::string& kommandozeile)
{
    int ende = 0;
    auto rahmen = ErzeugeEditor(kommandozeile, ende);
    if (!rahmen)
        return ende;
    // maximised; the geometry too, for a desktop without a window manager
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        (*rahmen)->setGeometry(schirm->availableGeometry());
    (*rahmen)->showMaximized();
    QApplication::exec();
    // a normal end exits with 0 whatever ended the event loop
    return 0;
}

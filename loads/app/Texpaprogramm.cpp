#include "Texpaprogramm.h"

#include "Lasteditorstart.h"
#include "Lastrahmen.h"

#include <QApplication>
#include <QScreen>

std::optional<std::unique_ptr<CMainFrame>> ErzeugeTexpa(const std::string& kommandozeile, int& ende)
{
    if (const auto code = last::StarteLasteditor(kommandozeile)) {
        ende = *code;
        return std::nullopt;
    }
    ende = 0;
    return std::make_unique<CMainFrame>();
}

int StarteTexpa(const std::string& kommandozeile)
{
    int ende = 0;
    auto rahmen = ErzeugeTexpa(kommandozeile, ende);
    if (!rahmen)
        return ende;
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        (*rahmen)->setGeometry(schirm->availableGeometry());
    (*rahmen)->showMaximized();
    QApplication::exec();
    return 0;
}

/*
 * Turns a program name into an absolute executable path and launches it, either detached or as a
 * child whose end is awaited. Starte resolves the name through Finde first, so an unknown program
 * returns false before any process is created. A flag shared by all instances marks the wait and
 * is readable through Wartet.
 */
#include "QtProgrammstarter.h"

#include "Eingabesperre.h"
#include "QtDateinamen.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace {

bool g_Wartet = false;

} // namespace

CQtProgrammstarter::CQtProgrammstarter(std::string programmordner) : m_Programmordner(std::move(programmordner))
{
}

bool CQtProgrammstarter::Wartet()
{
    return g_Wartet;
}

std::string CQtProgrammstarter::Finde(const std::string& name) const
{
    // A name with a slash is refused, so "bin/x" yields an empty path and cannot lead the lookup
    // out of the searched folders.
    if (name.empty() || name.find('/') != std::string::npos)
        return {};
    if (!m_Programmordner.empty()) {
        const QFileInfo neben(DateinameWieQFile(m_Programmordner) + QStringLiteral("/") + DateinameWieQFile(name));
        if (neben.isFile() && neben.isExecutable())
            return QFile::encodeName(neben.absoluteFilePath()).toStdString();
    }
    const QString gefunden = QStandardPaths::findExecutable(DateinameWieQFile(name));
    if (gefunden.isEmpty() || !QFileInfo(gefunden).isAbsolute())
        return {};
    return QFile::encodeName(gefunden).toStdString();
}

bool CQtProgrammstarter::Starte(const SStartbefehl& befehl, const std::string& ordner, bool warten)
{
    const std::string programm = Finde(befehl.programm);
    if (programm.empty())
        return false;
    QStringList argumente;
    for (const std::string& a : befehl.argumente)
        argumente << DateinameWieQFile(a);
    if (!warten)
        return QProcess::startDetached(DateinameWieQFile(programm), argumente, DateinameWieQFile(ordner));

    QProcess prozess;
    prozess.setProcessChannelMode(QProcess::ForwardedChannels);
    prozess.setInputChannelMode(QProcess::ForwardedInputChannel);
    prozess.setWorkingDirectory(DateinameWieQFile(ordner));
    QEventLoop schleife;
    QObject::connect(&prozess, &QProcess::finished, &schleife, &QEventLoop::quit);
    // A failed start emits no finished signal; other errors, such as a failed write, leave the
    // process running, so the wait goes on.
    QObject::connect(&prozess, &QProcess::errorOccurred, &schleife, [&](QProcess::ProcessError fehler) {
        if (fehler == QProcess::FailedToStart || fehler == QProcess::Crashed)
            schleife.quit();
    });
    prozess.start(DateinameWieQFile(programm), argumente);
    if (!prozess.waitForStarted(-1))
        return false;
    // No command runs meanwhile in any window of the program.
    const CEingabesperre sperre;
    g_Wartet = true;
    // The process may already have ended during waitForStarted; its quit would then precede exec,
    // and the loop would never return.
    if (prozess.state() != QProcess::NotRunning)
        schleife.exec();
    g_Wartet = false;
    // True means started and ended; the exit code is not examined.
    return true;
}

bool CQtProgrammstarter::OeffneOrdner(const std::string& pfad)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(DateinameWieQFile(pfad)));
}

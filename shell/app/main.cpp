// The project shell ZELPAR.

#include "Hauptfenster.h"
#include "Shellprogramm.h"

#include <QCoreApplication>
#include <QFile>

int main(int argc, char** argv)
{
    // applicationDirPath() needs an existing application object, so the folder is read inside the
    // callback, not before it.
    return FuehreFensterprogrammAus(argc, argv, "zelpar", "Q", [] {
        return zelfenster::StarteZelpar(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
    });
}

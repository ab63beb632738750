// The project shell ZELPAR.

#include "QtPlattform.h"
#include "Shellprogramm.h"

#include <QApplication>
#include <QFile>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetzeZahlenformatC();
    QApplication::setApplicationName(QStringLiteral("zelpar"));
    SetzeAnwendungstitel("Q");
    CQtPlattform plattform;
    SetzePlattform(&plattform);
    return StarteZelpar(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString());
}

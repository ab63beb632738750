// The geometry editor MOLTU2.

#include "Editorprogramm.h"
#include "Kommandozeile.h"
#include "QtPlattform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetzeZahlenformatC();
    QApplication::setApplicationName(QStringLiteral("moltu2"));
    SetzeAnwendungstitel("ZELPAR");
    CQtPlattform plattform;
    SetzePlattform(&plattform);
    return StarteMoltu(VerbindeArgumente(argc, argv));
}

// The load editor TEXPA.

#include "Kommandozeile.h"
#include "QtPlattform.h"
#include "Texpaprogramm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetzeZahlenformatC();
    QApplication::setApplicationName(QStringLiteral("texpa"));
    SetzeAnwendungstitel("ZELPAR");
    CQtPlattform plattform;
    SetzePlattform(&plattform);
    return StarteTexpa(VerbindeArgumente(argc, argv));
}

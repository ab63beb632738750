// The solver DRAVOLINEK: the computation dialog on top of the computing code.

#include "Hauptfenster.h"
#include "Nichtlinear.h"
#include "QtPlattform.h"
#include "Solverstart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // Qt takes its own options (-platform, -style, ...) out of argv here.
    QApplication app(argc, argv);
    RichteFensterprogrammEin("dravolinek", "dravolinek");
    CQtPlattform plattform;
    SetzePlattform(&plattform);
    MeldeNichtlineareFormelnAn();
    return dravofenster::StarteProgramm(VerbindeArgumente(argc, argv));
}

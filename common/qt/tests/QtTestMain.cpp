// main() of the window tests: the widgets need one QApplication for the whole
// run, with the font and Qt's German texts of the programs; the tests
// themselves create and drive the widgets with QTest.

#include "Hauptfenster.h"
#include "QtPlattform.h"

#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The tests never need a screen; listing them (CTest does that before the
    // run, without the tests' environment) must work without one as well.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetzeZahlenformatC();
    SetzeAnwendungsschrift();
    LadeQtUebersetzungen(QLocale(QLocale::German, QLocale::Germany));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

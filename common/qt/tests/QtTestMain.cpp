// main() of the window tests: the widgets need one QApplication for the whole
// run, with the number format, the font and the German locale and texts of
// the programs; the tests themselves create and drive the widgets with QTest.

#include "Eingabetaste.h"
#include "Hauptfenster.h"
#include "QtPlattform.h"

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The tests never need a screen; listing them (CTest does that before the
    // run, without the tests' environment) must work without one as well.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Qt's own settings (the file chooser keeps its columns, folders and
    // view there) in a folder of the run, not in the user's configuration
    QTemporaryDir einstellungen;
    if (einstellungen.isValid())
        for (QSettings::Format art : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(art, QSettings::UserScope, einstellungen.path());
    SetzeZahlenformatC();
    SetzeAnwendungsschrift();
    SetzeDeutscheSprache();
    RichteEingabetasteEin();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The version information and the tool bar with its edit field.

#include "Shelltest.h"

#include "Dialoghaken.h"
#include "Shellrahmen.h"
#include "Versionsinfo.h"

#include <QAction>
#include <QLineEdit>

using namespace zel;
using namespace zelfenster;

namespace {

// Checks the version dialog, the note files opened from its actions and the layout of the tool
// bar, using the files each test puts into the program folder.
class VersionsinfoTest : public CShellTest {};

TEST_F(VersionsinfoTest, VersionszeileGanz)
{
    // 219 characters, which must all reach the field without the CR; the second line of the file
    // must not show up in field 1001.
    const std::string lang = "ZELPAR Version 7.1 " + std::string(200, 'v');
    Schreibe(prog.Pfad() + "VERSION.SCHEIBE", lang + "\r\nzweite Zeile\r\n");
    CVersionInfoDlg d(nullptr);
    EXPECT_EQ(d.findChild<QLineEdit*>("1000")->text().toStdString(), lang);
    EXPECT_EQ(d.findChild<QLineEdit*>("1001")->text(), "");
}

TEST_F(VersionsinfoTest, NotizdateienUndFehlende)
{
    // Empty but present: that is enough for the dialog to open, since only a missing file is
    // reported.
    Schreibe(prog.Pfad() + "HINWEIS.TXT", "");
    CVersionInfoDlg d(nullptr);
    std::vector<std::string> titel;
    CDialogskriptFuerTest s([&](QDialog& e) {
        titel.push_back(e.windowTitle().toStdString());
        return 0;
    });
    d.findChild<QAction*>("1010")->trigger();
    ASSERT_EQ(titel.size(), 1U);
    EXPECT_EQ(titel[0], prog.Pfad() + "HINWEIS.TXT");
    d.findChild<QAction*>("1011")->trigger();
    // Still one title, so the missing file opened no dialog and gave only the message.
    EXPECT_EQ(titel.size(), 1U);
    ASSERT_EQ(plattform.meldungen.size(), 1U);
    EXPECT_EQ(plattform.meldungen[0].text, "Die Datei TASTATUR.TXT fehlt.");
    EXPECT_EQ(plattform.meldungen[0].titel, "Fehlende Datei");
}

TEST_F(VersionsinfoTest, EingabefeldHinterDemLetztenElement)
{
    LesePosition();
    LesePositionsdaten();
    CMainFrame rahmen;
    CEditToolBar leiste(&rahmen);
    ASSERT_TRUE(leiste.Create(&rahmen));
    const auto aktionen = leiste.actions();
    ASSERT_EQ(aktionen.size(), 13);  // 11 items, a separator, the field
    EXPECT_EQ(aktionen[10]->objectName(), "32784");
    // Index 12 follows the items 0 to 10 and the separator at 11. widgetForAction returns the
    // widget placed for an action, so this proves the edit field itself comes last.
    EXPECT_EQ(leiste.widgetForAction(aktionen[12]), leiste.Eingabefeld());
    EXPECT_EQ(leiste.Eingabefeld()->objectName(), "128");
}

} // namespace

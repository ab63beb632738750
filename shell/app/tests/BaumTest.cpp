// The drive tree and the choosers built on it: mount points first, folders
// read when expanded and forgotten when collapsed, never files; a folder
// inside a position picks that position; the folder chooser's titles.

#include "Shelltest.h"

#include "Dialoge.h"
#include "Dialoghaken.h"
#include "FolderBrowser.h"
#include "Laufwerksbaum.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

using namespace zel;
using namespace zelfenster;

namespace {

class BaumTest : public CShellTest {
protected:
    // Collects the texts of the direct children as a set, so that the tests do not depend on the
    // order in which folders are listed.
    static std::set<std::string> Kinder(const QTreeWidgetItem* item)
    {
        std::set<std::string> namen;
        for (int i = 0; i < item->childCount(); ++i)
            namen.insert(item->child(i)->text(0).toStdString());
        return namen;
    }
};

TEST_F(BaumTest, LaufwerkeZuerstDannDerDesktop)
{
    CDriveTreeCtrl baum(nullptr);
    baum.InitDriveTree("");
    ASSERT_EQ(baum.topLevelItemCount(), 2);
    EXPECT_EQ(baum.topLevelItem(0)->text(0), QStringLiteral("Drives"));
    EXPECT_EQ(baum.topLevelItem(1), baum.Desktop());
    baum.Laufwerke()->setExpanded(true);
    ASSERT_GE(baum.Laufwerke()->childCount(), 1);
    // The first drive is the root folder; the heading "Drives" stands for no folder and gives an
    // empty path.
    EXPECT_EQ(baum.GetItemPath(baum.Laufwerke()->child(0)), "/");
    EXPECT_EQ(baum.GetItemPath(baum.Laufwerke()), "");
}

TEST_F(BaumTest, OrdnerWerdenBeimAufklappenGelesen)
{
    ErzeugeVerzeichnis(daten + "A");
    ErzeugeVerzeichnis(daten + "B/C");
    // A plain file beside the folders: it must not turn up among the children below.
    Schreibe(daten + "DATEI", "x");
    CDriveTreeCtrl baum(nullptr);
    baum.InitDriveTree(daten);
    QTreeWidgetItem* item = baum.currentItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(baum.GetItemPath(item), daten);
    EXPECT_EQ(Kinder(item), (std::set<std::string>{"A", "B"}));
    // every folder has a dummy child until it is read; an empty folder keeps one
    for (int i = 0; i < item->childCount(); ++i) {
        // The nameless placeholder lets an unread folder be expanded at all, B with its subfolder
        // C as well as the empty A.
        ASSERT_EQ(item->child(i)->childCount(), 1);
        EXPECT_EQ(item->child(i)->child(0)->text(0), QString());
    }
    // D appears on disk while the folder is open. Collapsing drops the children that were read and
    // leaves one placeholder, so the next expansion reads the disk again and finds D.
    ErzeugeVerzeichnis(daten + "D");
    item->setExpanded(false);
    EXPECT_EQ(item->childCount(), 1);
    item->setExpanded(true);
    EXPECT_EQ(Kinder(item), (std::set<std::string>{"A", "B", "D"}));
    EXPECT_FALSE(baum.SelectPath(daten + "FEHLT"));
}

TEST_F(BaumTest, DieAndereQuellpositionAuchAusEinemUnterordner)
{
    // The folder of a position is ZOZEVAV plus its name; UNTER lies one level deeper and is no
    // position itself.
    ErzeugeVerzeichnis(daten + "ZOZEVAVWAND1/UNTER");
    LesePosition();
    SetzeDatenpfad(daten);
    CPositionenDlg d(nullptr);
    ASSERT_TRUE(d.Baum()->SelectPath(daten + "ZOZEVAVWAND1/UNTER"));
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("1000"))->text(), QStringLiteral("WAND1"));
    // The new name is proposed from the source name with an A behind it.
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("1001"))->text(), QStringLiteral("WAND1A"));
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    // The path is cut back from UNTER to the position's own folder and ends with a slash.
    EXPECT_EQ(d.m_Pfad, daten + "ZOZEVAVWAND1/");
    EXPECT_EQ(d.m_Alt, "WAND1");
    EXPECT_EQ(d.m_Neu, "WAND1A");
}

TEST_F(BaumTest, OrdnerwahlTitelNachModus)
{
    std::vector<QString> titel;
    // The script notes each title and cancels, so the chooser runs without a user.
    CDialogskriptFuerTest skript([&](QDialog& d) {
        titel.push_back(d.windowTitle());
        return static_cast<int>(QDialog::Rejected);
    });
    for (int modus : {1, 2, 3}) {
        CFolderBrowser wahl("Eingabe Pos. W speichern", 1, nullptr, modus);
        EXPECT_EQ(wahl.DoModal(), 2);
        // After a cancel the chooser still returns the text it was constructed with.
        EXPECT_EQ(wahl.GetFolderPath(), "Eingabe Pos. W speichern");
    }
    EXPECT_EQ(titel, (std::vector<QString>{QStringLiteral("Ziel angeben:"),
                                           QStringLiteral("Datenpfad (Pfad von dem das Verzeichnis ZOZEVAV... verzweigt)"),
                                           QStringLiteral("Pfad + Position")}));
}

TEST_F(BaumTest, NeuerPfadMitEnterLegtDieOrdnerAn)
{
    LesePosition();
    CNeuerPfadDlg d(nullptr);
    auto* feld = d.findChild<QLineEdit*>(QStringLiteral("1000"));
    feld->setText(QString::fromStdString(daten + "NEU1/NEU2"));
    // Enter in the field creates both missing levels and accepts the dialog in one step.
    QTest::keyClick(feld, Qt::Key_Return);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.m_Pfad, daten + "NEU1/NEU2");
    // The set holds the whole content of the data path, so it also shows that nothing else was
    // created; a closing slash marks a folder.
    EXPECT_EQ(Baum(daten), (std::set<std::string>{"NEU1/", "NEU1/NEU2/"}));
    // the OK button returns the path without making folders
    CNeuerPfadDlg d2(nullptr);
    d2.findChild<QLineEdit*>(QStringLiteral("1000"))->setText(QString::fromStdString(daten + "NICHT"));
    d2.accept();
    EXPECT_EQ(d2.m_Pfad, daten + "NICHT");
    EXPECT_FALSE(std::filesystem::exists(daten + "NICHT"));
}

} // namespace

// Qt's own dialogs in German whatever the user's locale. CTest runs this
// program twice, under LANG=C and under LANG=en_US.UTF-8 (LC_ALL, LC_TIME and
// LANGUAGE unset), each time with the start-up of the programs (the tests'
// main): the folder chooser and the file chooser write their dates in German
// and open wide enough for their columns and for the places beside them (the
// user's home folder with a long name), also after Qt has restored what it
// kept of an earlier chooser (narrower places and columns), while every
// number keeps its decimal point.

#include "BinaerIO.h"
#include "Dateiwahl.h"
#include "Dialoghaken.h"
#include "Eingabehilfen.h"
#include "Fensterpruefung.h"
#include "FolderBrowser.h"

#include <QAbstractProxyModel>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSplitter>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <utime.h>

namespace {

// Sets the modification time of a file or folder to a local time.
bool SetzeZeit(const std::string& pfad, int jahr, int monat, int tag, int stunde, int minute)
{
    std::tm t{};
    t.tm_year = jahr - 1900;
    t.tm_mon = monat - 1;
    t.tm_mday = tag;
    t.tm_hour = stunde;
    t.tm_min = minute;
    t.tm_isdst = -1;
    const std::time_t zeit = std::mktime(&t);
    const utimbuf u{zeit, zeit};
    return utime(pfad.c_str(), &u) == 0;
}

// What a shown chooser shows once its folder is read.
struct SBefund {
    QString datum;                      // the date column of the entry looked at
    std::vector<std::string> abgeschnitten;  // texts that do not fit
    std::vector<std::string> orte;      // places beside the list that do not fit
    QRect fenster;                      // the dialog's frame
    QRect schirm;                       // the screen's free area
    int gezeigt = 0;                    // times the chooser was shown
};

// Shows the chooser, waits until it has read the folder of eintrag and
// reads the date of eintrag; rejects it.
int SieheAn(QDialog& d, const std::string& eintrag, SBefund& befund)
{
    auto& dialog = dynamic_cast<QFileDialog&>(d);
    auto* dateien = dialog.findChild<QFileSystemModel*>();
    auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    auto* orte = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    EXPECT_NE(dateien, nullptr);
    EXPECT_NE(liste, nullptr);
    EXPECT_NE(orte, nullptr);
    if (!dateien || !liste || !orte)
        return QDialog::Rejected;
    QSignalSpy gelesen(dateien, &QFileSystemModel::directoryLoaded);
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QString pfad = QString::fromStdString(eintrag);
    QModelIndex zeile;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            zeile = dateien->index(pfad, 3);
            if (dialog.proxyModel())
                zeile = dialog.proxyModel()->mapFromSource(zeile);
            return !gelesen.isEmpty() && zeile.isValid() && zeile.parent() == liste->rootIndex();
        },
        10000))
        << "der Ordner wurde nicht gelesen: " << eintrag;
    befund.datum = zeile.data().toString();
    // the columns and the dialog settle after the folder is read
    (void)QTest::qWaitFor(
        [&] { return AbgeschnitteneTexte(dialog).empty() && AbgeschnitteneEintraege(*orte).empty(); }, 2000);
    befund.abgeschnitten = AbgeschnitteneTexte(dialog);
    befund.orte = AbgeschnitteneEintraege(*orte);
    befund.fenster = dialog.frameGeometry();
    befund.schirm = dialog.screen()->availableGeometry();
    return QDialog::Rejected;
}

// Every column, text and place of the chooser whole, its frame within the
// screen.
void PruefeGanz(const SBefund& befund)
{
    EXPECT_EQ(befund.abgeschnitten, std::vector<std::string>{});
    EXPECT_EQ(befund.orte, std::vector<std::string>{});
    EXPECT_TRUE(befund.schirm.contains(befund.fenster))
        << befund.fenster.x() << "," << befund.fenster.y() << " " << befund.fenster.width() << "x"
        << befund.fenster.height();
}

// The folder chooser as the programs open it on the folder ordner, shown and
// looked at (SieheAn).
SBefund ZeigeOrdnerwahl(const std::string& ordner)
{
    SBefund befund;
    CDialogskriptFuerTest skript([&](QDialog& d) { return SieheAn(d, ordner, befund); });
    CFolderBrowser wahl(ordner, 1, nullptr);
    EXPECT_EQ(wahl.DoModal(), 2);
    befund.gezeigt = skript.Anzahl();
    return befund;
}

// Shows the chooser and narrows its places (as far as Qt lets them) and its
// columns, as a user may drag them, before it is closed: Qt keeps them for
// the next chooser. orte: the width of the places then.
int Verenge(QDialog& d, int& orte)
{
    d.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
    auto* teilung = d.findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* liste = d.findChild<QTreeView*>(QStringLiteral("treeView"));
    EXPECT_NE(teilung, nullptr);
    EXPECT_NE(liste, nullptr);
    if (!teilung || !liste)
        return QDialog::Rejected;
    teilung->setSizes({1, teilung->width()});
    orte = teilung->sizes().value(0);
    for (int s = 0; s < liste->header()->count(); ++s)
        liste->header()->resizeSection(s, 30);
    return QDialog::Rejected;
}

class DeutscheDialoge : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        // the choosers keep their columns in Qt's settings: each case starts
        // from Qt's own
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, tmp.filePath("einstellungen"));
        daten = tmp.filePath("daten").toStdString() + "/";
        std::filesystem::create_directories(daten);
        // the places beside the list show the home folder by its name, here
        // one wider than Qt makes them
        heim = qgetenv("HOME");
        const QString langesHeim = tmp.filePath(QStringLiteral("bauingenieurin"));
        std::filesystem::create_directories(langesHeim.toStdString());
        qputenv("HOME", QFile::encodeName(langesHeim));
    }
    void TearDown() override { qputenv("HOME", heim); }

    QTemporaryDir tmp;
    std::string daten;
    QByteArray heim;
};

// The environment is one a German user may well have on a server or a bare
// desktop (else this program would show nothing): Qt's system locale is not
// German. The programs' default locale is; numbers keep their decimal point.
TEST_F(DeutscheDialoge, UmgebungOhneDeutschProgrammeDeutschZahlenMitPunkt)
{
    const QByteArray lang = qgetenv("LANG");
    SCOPED_TRACE("LANG=" + lang.toStdString());
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("LC_ALL"));
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("LC_TIME"));
    EXPECT_NE(QLocale::system().language(), QLocale::German);
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(QLocale().territory(), QLocale::Germany);

    // the C number format
    EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    EXPECT_EQ(FormatiereZahl(1, 2, -1250.5), "-1250.50");
    EXPECT_EQ(FormatiereC("%g", 0.25), "0.25");
    EXPECT_EQ(LeseZahl("-1250.5"), -1250.5);
    EXPECT_EQ(QString::number(-1250.5), QStringLiteral("-1250.5"));
    // a number file written and read back: the same bytes
    const std::string datei = daten + "ZAHLEN";
    ASSERT_TRUE(SchreibeDateiAtomar(datei, FormatiereC("%.3f %.1E\r\n", 3.5, 30000000.0)));
    std::ifstream ein(datei, std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    EXPECT_EQ(inhalt, "3.500 3.0E+07\r\n");
}

// The folder chooser (the geometry editor's "Öffnen", the shell's "Sichern"):
// German dates, every column and the dialog readable on the screen. A
// position with a long name makes its name column grow.
TEST_F(DeutscheDialoge, OrdnerwahlMitDeutschemDatumUndGanzenSpalten)
{
    const std::string p1 = daten + "ZOZEVAVP1";
    std::filesystem::create_directories(p1);
    std::filesystem::create_directories(daten + "ZOZEVAVWANDSCHEIBE_ACHSE_B_BIS_F_OBERGESCHOSS");
    // 17 December 2024, 8:05: "17. Dez. 2024 08:05" with the German
    // abbreviation of the month and the 24-hour time; in the C locale "17 Dec
    // 2024 08:05:00", in American English "12/17/24 8:05 AM"
    ASSERT_TRUE(SetzeZeit(p1, 2024, 12, 17, 8, 5));

    const SBefund befund = ZeigeOrdnerwahl(p1);
    ASSERT_EQ(befund.gezeigt, 1);
    EXPECT_EQ(befund.datum.toStdString(), "17. Dez. 2024 08:05");
    EXPECT_FALSE(befund.datum.contains(QStringLiteral("Dec")));
    PruefeGanz(befund);
}

// The width the chooser gives its date column before the folder is read
// comes from the widest date the German format can write: it covers dates
// of two-digit days with the widest month abbreviations, in the fonts the
// list may have, and is no wider than the widest text any date gives.
TEST_F(DeutscheDialoge, BreitesterDatumstextUmfasstJedesDatum)
{
    const char* daten[] = {"17. Dez. 2024 08:05", "27. Sept. 2024 18:58", "28. Feb. 2024 23:59",
                           "30. Nov. 2026 20:08", "31. Okt. 2028 08:08", "1. Jan. 2000 00:00"};
    QTreeView liste;
    for (const QFont& schrift : {liste.font(), QFont(QStringLiteral("Liberation Sans"), 10),
                                 QFont(QStringLiteral("Liberation Sans"), 13, QFont::Bold),
                                 QFont(QStringLiteral("DejaVu Sans"), 9)}) {
        const QFontMetrics fm(schrift);
        const QString breitester = BreitesterDatumstext(fm);
        for (const char* datum : daten)
            EXPECT_GE(fm.horizontalAdvance(breitester), fm.horizontalAdvance(QString::fromUtf8(datum)))
                << datum << " / " << breitester.toStdString() << " in " << schrift.family().toStdString() << " "
                << schrift.pointSize();
        // as wide as the widest of all candidates: every day of a leap year,
        // morning and afternoon, each digit the widest digit of the font
        QChar breit = QLatin1Char('0');
        for (char c = '1'; c <= '9'; ++c)
            if (fm.horizontalAdvance(QLatin1Char(c)) > fm.horizontalAdvance(breit))
                breit = QLatin1Char(c);
        const QString format = QStringLiteral("d. MMM yyyy HH:mm");
        int breiteste = 0;
        for (QDate tag(2000, 1, 1); tag.year() == 2000; tag = tag.addDays(1))
            for (int stunde : {0, 12}) {
                QString text = QLocale().toString(QDateTime(tag, QTime(stunde, 0)), format);
                for (QChar& z : text)
                    if (z.isDigit())
                        z = breit;
                breiteste = std::max(breiteste, fm.horizontalAdvance(text));
            }
        EXPECT_EQ(fm.horizontalAdvance(breitester), breiteste) << schrift.family().toStdString();
    }
}

// The folder chooser opened again, as the programs open it, after a chooser
// whose places and columns were narrowed: Qt restores them from its settings
// while the chooser is made; it opens all the same with every place, column
// and text whole, within the screen.
TEST_F(DeutscheDialoge, OrdnerwahlNachVerengtemZustandWiederGanz)
{
    const std::string p1 = daten + "ZOZEVAVP1";
    std::filesystem::create_directories(p1);
    int schmal = 0;
    {
        CDialogskriptFuerTest skript([&](QDialog& d) { return Verenge(d, schmal); });
        CFolderBrowser wahl(p1, 1, nullptr);
        EXPECT_EQ(wahl.DoModal(), 2);
        ASSERT_EQ(skript.Anzahl(), 1);
    }
    const QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));
    ASSERT_EQ(qt.value(QStringLiteral("FileDialog/sidebarWidth")).toInt(), schmal);
    ASSERT_FALSE(qt.value(QStringLiteral("FileDialog/treeViewHeader")).toByteArray().isEmpty());

    const SBefund befund = ZeigeOrdnerwahl(p1);
    ASSERT_EQ(befund.gezeigt, 1);
    PruefeGanz(befund);
}

// The file chooser of the shell's "Laden" and of the geometry editor: the
// same dates and columns, its start folder set before it was made German.
TEST_F(DeutscheDialoge, DateiwahlMitDeutschemDatumUndGanzenSpalten)
{
    const std::string datei = daten + "ACADGEO.WAND1";
    std::ofstream(datei) << "G\n";
    // 3 March 2021, 14:30: "3. März 2021 14:30"
    ASSERT_TRUE(SetzeZeit(datei, 2021, 3, 3, 14, 30));

    SBefund befund;
    CDialogskriptFuerTest skript([&](QDialog& d) { return SieheAn(d, datei, befund); });
    QFileDialog dialog(nullptr, QString(), QString::fromStdString(daten));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setFileMode(QFileDialog::ExistingFile);
    RichteDateiwahlEin(dialog);
    EXPECT_EQ(ZeigeModal(dialog), QDialog::Rejected);
    ASSERT_EQ(skript.Anzahl(), 1);

    EXPECT_EQ(befund.datum.toStdString(), "3. März 2021 14:30");
    PruefeGanz(befund);
}

} // namespace

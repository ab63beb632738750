// WAV files are played by a player found on PATH, started without a shell
// and not waited for; a missing file or player plays nothing.

#include "QtPlattform.h"
#include "Testposition.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

namespace {

class Klang : public ::testing::Test {
protected:
    Klang() : m_AlterPfad(qgetenv("PATH"))
    {
        ordner = temp.Pfad();
        // a stand-in player that notes what it was given
        const std::string spieler = ordner + "paplay";
        std::ofstream(spieler) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << ordner << "gespielt.tmp\"\n/bin/mv \""
                               << ordner << "gespielt.tmp\" \"" << ordner << "gespielt\"\n";
        QFile::setPermissions(QString::fromStdString(spieler),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", QByteArray::fromStdString(ordner));
    }
    ~Klang() override { qputenv("PATH", m_AlterPfad); }
    QString Gespielt(int ms)
    {
        QFile f(QString::fromStdString(ordner + "gespielt"));
        for (int i = 0; i < ms / 20 && !f.exists(); ++i)
            QTest::qWait(20);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll());
    }
    CTempVerzeichnis temp;
    std::string ordner;

private:
    QByteArray m_AlterPfad;
};

TEST_F(Klang, SpieltVorhandeneDatei)
{
    const std::string wav = ordner + "W.WAV";
    std::ofstream(wav) << "RIFF";
    CQtPlattform().SpieleWav(wav);
    EXPECT_EQ(Gespielt(5000), QString::fromStdString(wav));
}

TEST_F(Klang, FehlendeDateiSpieltNichts)
{
    CQtPlattform().SpieleWav(ordner + "U.WAV");
    EXPECT_EQ(Gespielt(300), QString());
}

} // namespace

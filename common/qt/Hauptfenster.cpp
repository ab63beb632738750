#include "Hauptfenster.h"

#include "Plattform.h"
#include "QtPlattform.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

void RichteFensterprogrammEin(const char* name, const std::string& titel)
{
    SetzeZahlenformatC();
    QApplication::setApplicationName(QString::fromUtf8(name));
    SetzeAnwendungstitel(titel);
    SetzeAnwendungsschrift();
    // The suite speaks German whatever the user's locale.
    LadeQtUebersetzungen(QLocale(QLocale::German, QLocale::Germany));
}

void SetzeAnwendungsschrift()
{
    QApplication::setFont(Dialogschrift(QStringLiteral("MS Sans Serif"), 8));
}

bool LadeQtUebersetzungen(const QLocale& sprache)
{
    static QTranslator* s_Uebersetzung = nullptr;
    auto neu = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!neu->load(sprache, QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (s_Uebersetzung) {
        QCoreApplication::removeTranslator(s_Uebersetzung);
        delete s_Uebersetzung;
    }
    s_Uebersetzung = neu.release();
    QCoreApplication::installTranslator(s_Uebersetzung);
    return true;
}

int FuehreFensterprogrammAus(int& argc, char** argv, const char* name, const std::string& titel,
                             const std::function<int()>& start)
{
    QApplication app(argc, argv);
    RichteFensterprogrammEin(name, titel);
    CQtPlattform plattform;
    SetzePlattform(&plattform);
    return start();
}

void ZeigeMaximiertUndLaufe(QWidget& fenster)
{
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        fenster.setGeometry(schirm->availableGeometry());
    fenster.showMaximized();
    QApplication::exec();
}

void SetzeBefehlshinweis(QAction& befehl, const QString& hinweis)
{
    const int trenner = hinweis.indexOf(QLatin1Char('\n'));
    befehl.setStatusTip(trenner < 0 ? hinweis : hinweis.left(trenner));
    befehl.setToolTip(trenner < 0 ? hinweis : hinweis.mid(trenner + 1));
}

#include "Hauptfenster.h"

#include "Plattform.h"
#include "QtPlattform.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QWidget>

int FuehreFensterprogrammAus(int& argc, char** argv, const char* name, const std::string& titel,
                             const std::function<int()>& start)
{
    QApplication app(argc, argv);
    SetzeZahlenformatC();
    QApplication::setApplicationName(QString::fromUtf8(name));
    SetzeAnwendungstitel(titel);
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

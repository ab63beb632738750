#include "Hauptfenster.h"

#include "Eingabetaste.h"
#include "Plattform.h"
#include "QtPlattform.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTranslator>
#include <QWidget>

void RichteFensterprogrammEin(const char* name, const std::string& titel)
{
    SetzeZahlenformatC();
    QApplication::setApplicationName(QString::fromUtf8(name));
    SetzeAnwendungstitel(titel);
    SetzeAnwendungsschrift();
    SetzeDeutscheSprache();
    RichteEingabetasteEin();
}

void SetzeDeutscheSprache()
{
    // The suite speaks German whatever the user's locale.
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QLocale::setDefault(deutsch);
    LadeQtUebersetzungen(deutsch);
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

namespace {

// Qt's menu bar takes the keyboard focus while it is worked with the keys
// and gives it back when that ends, but only while it still has the focus.
// A command chosen there that opens another window (a dialog, a program the
// window waits for) takes the focus away first: the menu bar gives nothing
// back, and the window, active again, finds the menu bar as its focus
// widget, which then takes every key (Esc as well) without being worked.
// This hands the focus to the widget that had it last instead.
class CTastenNachDerMenueleiste final : public QObject {
public:
    CTastenNachDerMenueleiste(QWidget& fenster, QMenuBar& leiste) : QObject(&leiste), m_Leiste(leiste)
    {
        leiste.installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [this, &fenster](QWidget*, QWidget* jetzt) {
            if (jetzt && jetzt != &m_Leiste && jetzt->window() == &fenster)
                m_Zuletzt = jetzt;
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::FocusIn &&
            static_cast<QFocusEvent*>(ereignis)->reason() == Qt::ActiveWindowFocusReason && !m_Leiste.activeAction()) {
            // after the focus change that is under way
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!m_Leiste.hasFocus() || m_Leiste.activeAction())
                        return;
                    if (m_Zuletzt)
                        m_Zuletzt->setFocus(Qt::OtherFocusReason);
                    else
                        m_Leiste.clearFocus();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QMenuBar& m_Leiste;
    QPointer<QWidget> m_Zuletzt;
};

} // namespace

void BehalteDieTastenNachDerMenueleiste(QWidget& fenster)
{
    for (QMenuBar* leiste : fenster.findChildren<QMenuBar*>())
        new CTastenNachDerMenueleiste(fenster, *leiste);
}

void ZeigeMaximiertUndLaufe(QWidget& fenster)
{
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        fenster.setGeometry(schirm->availableGeometry());
    BehalteDieTastenNachDerMenueleiste(fenster);
    fenster.showMaximized();
    QApplication::exec();
}

void SetzeBefehlshinweis(QAction& befehl, const QString& hinweis)
{
    const int trenner = hinweis.indexOf(QLatin1Char('\n'));
    befehl.setStatusTip(trenner < 0 ? hinweis : hinweis.left(trenner));
    befehl.setToolTip(trenner < 0 ? hinweis : hinweis.mid(trenner + 1));
}

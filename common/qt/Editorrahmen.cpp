/*
 * Keeps an editor window's commands in step with its view. The commands are child actions found
 * again by their number, so they must exist before FuelleMenue looks them up. AktualisiereBefehle
 * runs after a triggered handler, before a menu opens and, by default, whenever the event loop is
 * about to block.
 */
#include "Editorrahmen.h"

#include "Dialoghilfen.h"
#include "Hauptfenster.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>
#include <QMenu>

CEditorrahmen::~CEditorrahmen()
{
    // Leerlauf is virtual and must not be called once the derived window is gone; QObject would
    // cut the connection only later, in its own destructor.
    disconnect(m_Leerlauf);
}

QAction* CEditorrahmen::Befehl(int id) const
{
    return findChild<QAction*>(QString::number(id));
}

void CEditorrahmen::SetzeAnsicht(QWidget* ansicht)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(ansicht);
}

QAction* CEditorrahmen::NeuerBefehl(int id, const char* text, const char* hinweis, std::function<void()> handler)
{
    auto* a = Nummer(new QAction(QString::fromUtf8(text), this), id);
    SetzeBefehlshinweis(*a, QString::fromUtf8(hinweis));
    if (handler)
        Verbinde(a, std::move(handler));
    else
        a->setEnabled(false);
    return a;
}

void CEditorrahmen::Verbinde(QAction* befehl, std::function<void()> handler)
{
    connect(befehl, &QAction::triggered, this, [this, h = std::move(handler)] {
        h();
        AktualisiereBefehle();
    });
}

void CEditorrahmen::FuelleMenue(QMenu* menue, std::initializer_list<int> ids)
{
    for (int id : ids) {
        if (id == 0)
            menue->addSeparator();
        else
            menue->addAction(Befehl(id));
    }
    connect(menue, &QMenu::aboutToShow, this, &CEditorrahmen::AktualisiereBefehle);
}

void CEditorrahmen::StarteLeerlauf()
{
    // Needs the application object, without which there is no dispatcher.
    m_Leerlauf = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                         [this] { Leerlauf(); });
    Leerlauf();
}

void CEditorrahmen::closeEvent(QCloseEvent* ereignis)
{
    ereignis->ignore();
    Schliessen();
}

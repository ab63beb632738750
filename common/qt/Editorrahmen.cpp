#include "Editorrahmen.h"

#include "Dialoghilfen.h"
#include "Hauptfenster.h"

#include <QAbstractEventDispatcher>
#include <QAction>
#include <QCloseEvent>

CEditorrahmen::~CEditorrahmen()
{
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

QAction* CEditorrahmen::NeuerBefehl(int id, const char* text, const char* hinweis)
{
    auto* a = Nummer(new QAction(QString::fromUtf8(text), this), id);
    SetzeBefehlshinweis(*a, QString::fromUtf8(hinweis));
    return a;
}

void CEditorrahmen::StarteLeerlauf()
{
    m_Leerlauf = connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                         [this] { Leerlauf(); });
    Leerlauf();
}

void CEditorrahmen::closeEvent(QCloseEvent* ereignis)
{
    ereignis->ignore();
    Schliessen();
}

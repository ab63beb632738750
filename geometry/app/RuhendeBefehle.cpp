// The frame's commands that no menu item, tool button or key carries: they
// exist as actions named by their numbers, so that they run only when sent
// by number.

#include "Geometrierahmen.h"

#include "Dialoghaken.h"
#include "Dialoghilfen.h"
#include "Geometrieansicht.h"
#include "Geometrietabellen.h"
#include "RuhendeDialoge.h"
#include "Zeichenansicht.h"

#include <QAction>

#include <functional>

namespace geofenster {

void CMainFrame::BaueRuhendeBefehle()
{
    m_Kurzinfos = geo::FlacheSymbolleisten == 1;
    geo::CMOLTUView& v = m_Ansicht->Ansicht();
    const std::pair<int, std::function<void()>> befehle[] = {
        {32787, [&v] { v.OnLagertext(); }},
        {32809, [&v] { v.OnTastatureingabe(); }},
        {32817, [&v] { v.OnTabellarischeEingabe(); }},
        {32819, [&v] { v.OnVerzeichnis(); }},
        {32820, [&v] { v.OnEchoFile(); }},
        {32850, [&v] { v.OnTabellarisch(); }},
        {32851, [&v] { v.OnPolygonzug(); }},
        {32852, [&v] { v.OnLinie(); }},
        {32853, [&v] { v.OnEingabeSchalter(); }},
        {32854, [&v] { v.OnTestDesRandes(); }},
        {32868, [&v] { v.OnEchoFile(); }},
        {32869, [&v] { v.OnInformation(); }},
        {32870, [&v] { v.OnRechteckigeScheibe(); }},
        {32874, [&v] { v.OnFangen(); }},
        {32875, [&v] { v.OnToleranz(); }},
        {32879, [&v] { v.OnSchalterE(); }},
        {32880, [&v] { v.OnFlacheSymbolleisten(); }},
        {57664, [this] {
             CInfoDlg dialog(this);
             ZeigeModal(dialog);
         }},
    };
    for (const auto& [id, handler] : befehle) {
        // a child of the frame, but added to no widget: no menu, no bar, no
        // shortcut reaches it
        auto* a = new QAction(this);
        Nummer(a, id);
        Verbinde(a, handler);
    }
}

} // namespace geofenster

// The tables and the font dialog of the drawing view: the node table (a
// tool window that ends with its message), the element table and the font
// dialog (modal).

#include "Geometrieansicht.h"

#include "Editorzustand.h"
#include "Eingabehilfen.h"
#include "Modelldateien.h"
#include "Weltzustand.h"

namespace geo {

void CMOLTUView::OnKnotenTabelle()
{
    m_Fenster.OeffneKnotenfenster();
}

void CMOLTUView::OnKnotenEnde(int)
{
    m_Fenster.SchliesseKnotenfenster();
    Hinweistext.clear();
    SchreibeModelldateien();
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnElementTabelle()
{
    m_Fenster.Elementfenster();
    m_Fenster.Invalidiere();
}

void CMOLTUView::OnFont()
{
    float groesse = ::Textfaktor;
    if (m_Fenster.Fontfenster(FormatiereC("%.2f", static_cast<double>(::Textfaktor)), groesse))
        ::Textfaktor = groesse;
}

} // namespace geo

/*
 * Runs the input rules of the current table kind on the grid's cells and offers a drop-down editor
 * for columns with a list of letters. The kinds handled here reach the cells through a
 * CGitterzugriff made for the call, others go on to CEditorgitter. At most one drop-down is open:
 * BearbeiteZelle opens it, and BeendeListe closes it and, if asked, passes its text on like an
 * ordinary cell edit.
 */
#include "EingabeGridCtrl.h"

#include "Nachrichten.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>

namespace geofenster {

QObject* Hauptansicht = nullptr;

CEingabeGridCtrl::CEingabeGridCtrl(QWidget* eltern) : CEditorgitter(eltern) {}

void CEingabeGridCtrl::TabellenregelnNachEnter(CCellID fokus, const std::string& text, CCellID& ziel)
{
    if (geo::Tabellenart == 1) {
        CGitterzugriff zugriff(*this);
        if (geo::LeseEckpunktliste(zugriff) && Hauptansicht)
            PosteNachricht(Hauptansicht, WM_POLYGONZUG_GEAENDERT, 1);
        return;
    }
    if (geo::Tabellenart >= 3 && geo::Tabellenart <= 17) {
        CGitterzugriff zugriff(*this);
        geo::RegelnNachEnter(geo::Tabellenart, zugriff, fokus.row, fokus.col, text, ziel.row, ziel.col);
        // The rules may name a target past the table's edge; with 10 rows the last valid row is 9.
        ziel.row = std::min(ziel.row, GetRowCount() - 1);
        ziel.col = std::min(ziel.col, GetColumnCount() - 1);
        return;
    }
    CEditorgitter::TabellenregelnNachEnter(fokus, text, ziel);
}

void CEingabeGridCtrl::ZeilenGewaehlt(int zeile)
{
    if (geo::MarkiereZeilenpunkt(geo::Tabellenart, GetItemText(zeile, 1), GetItemText(zeile, 2)) && Hauptansicht)
        PosteNachricht(Hauptansicht, WM_PUNKT_MARKIEREN, 1);
}

QComboBox* CEingabeGridCtrl::BearbeiteZelle(int zeile, int spalte)
{
    const std::vector<std::string> liste = geo::Auswahlliste(geo::Tabellenart, spalte);
    if (liste.empty() || !IsValid(zeile, spalte) || zeile < 1 || spalte < 1) {
        EditCell(zeile, spalte, 1);
        return nullptr;
    }
    // A list still open on another cell is dropped without taking its text.
    BeendeListe(false);
    SetFocusCell(zeile, spalte);
    m_Liste = new QComboBox(viewport());
    m_Liste->setEditable(true);
    for (const std::string& s : liste)
        m_Liste->addItem(QString::fromStdString(s));
    m_Liste->setEditText(QString::fromStdString(GetItemText(zeile, spalte)));
    // The grid counts cells from 1 behind its headings, the model from 0: cell (1, 1) is model
    // index (0, 0).
    m_Liste->setGeometry(visualRect(model()->index(zeile - 1, spalte - 1)));
    m_ListeZeile = zeile;
    m_ListeSpalte = spalte;
    connect(m_Liste, &QComboBox::activated, this, [this] { BeendeListe(true); });
    connect(m_Liste->lineEdit(), &QLineEdit::returnPressed, this, [this] { BeendeListe(true); });
    m_Liste->show();
    m_Liste->setFocus();
    return m_Liste;
}

void CEingabeGridCtrl::BeendeListe(bool uebernehmen)
{
    if (!m_Liste)
        return;
    QComboBox* liste = m_Liste;
    // Cleared before the text is passed on, so that a second call, such as from both signals
    // firing for one Enter, returns at once and the text is taken only once.
    m_Liste = nullptr;
    if (uebernehmen)
        OnEndInPlaceEdit(m_ListeZeile, m_ListeSpalte, liste->currentText().toStdString(), 0);
    liste->hide();
    // The call can come from a signal of the list itself, so the list must outlive it and is
    // deleted later from the event loop.
    liste->deleteLater();
}

void CEingabeGridCtrl::mouseDoubleClickEvent(QMouseEvent* ereignis)
{
    const QModelIndex index = indexAt(ereignis->position().toPoint());
    if (index.isValid() && ereignis->button() == Qt::LeftButton &&
        !geo::Auswahlliste(geo::Tabellenart, index.column() + 1).empty()) {
        BearbeiteZelle(index.row() + 1, index.column() + 1);
        return;
    }
    CEditorgitter::mouseDoubleClickEvent(ereignis);
}

} // namespace geofenster

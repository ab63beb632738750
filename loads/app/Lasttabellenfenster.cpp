/*
 * Shows one of three load tables in an editable grid and sizes the dialog to fit it. The texts
 * first shown stay in m_Gezeigt while the user edits the grid; Ok passes both to
 * UebernimmLasttabelle, and cancelling passes nothing. Row 0 and column 0 are headings, so values
 * start at cell 1,1. Verbreitere and resizeEvent both move the children and share m_LetzteGroesse,
 * which keeps one change of size from being applied twice.
 */
#include "Lasttabellenfenster.h"

#include "Dialoghilfen.h"
#include "Lasttabellen.h"
#include "QtPlattform.h"
#include "Quelltext.h"
#include "Weltzustand.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>

namespace lastfenster {

namespace {

constexpr int VK_UP = 38;

} // namespace

CLasttabelleDlg::CLasttabelleDlg(last::SLasttabelleDlg& daten, QWidget* eltern)
    : QDialog(eltern), m_Art(daten.art)
{
    setWindowTitle(T(last::Tabellentitel(m_Art)));
    const bool linien = m_Art == last::Lasttabelle::Linienlasten;
    m_Gezeigt = last::BildeLasttabelle(m_Art);
    m_Gitter = new CLastgitter(this);
    m_Gitter->setObjectName(QStringLiteral("1041"));
    m_Gitter->SetEditable(true);
    m_Gitter->SetzeZellformat(k_Gitterzellfarbe, Qt::AlignCenter);
    const int spalten = m_Gezeigt.Spalten();
    m_Gitter->verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 1; c < spalten && c < MaxGitterspalten; ++c) {
        ColumnCharClass[c] = 1;
        ColumnCopyTarget[c] = 0;
    }
    // as wide as every column of the table and the buttons at its right
    // need, no wider (no empty cells beside the last column), within the
    // screen
    const int breite = TabellenBreite();
    // The 110 pixels hold the button column: for a table 500 wide the dialog is 610, the grid runs
    // from 7 to 507 and the buttons from 515 to 603. On a narrower screen the grid gets less than
    // its columns need.
    int fensterbreite = breite + 110;
    if (const QScreen* schirm = screen())
        fensterbreite = std::min(fensterbreite, schirm->availableGeometry().width());
    resize(fensterbreite, 400);
    m_Gitter->setGeometry(7, 7, width() - 110, height() - (linien ? 40 : 14));

    auto knopf = [this](int id, const char* text, int zeile, bool vorgabe) {
        auto* k = Nummer(new QPushButton(T(text), this), id);
        k->setDefault(vorgabe);
        // Push buttons in a dialog are auto-default unless told otherwise and would then take
        // Enter, which the line load table needs for its editor.
        k->setAutoDefault(vorgabe);
        k->setGeometry(width() - 95, 7 + zeile * 30, 88, 24);
        return k;
    };
    const int loeschId = m_Art == last::Lasttabelle::Elementlasten  ? 1007
                         : m_Art == last::Lasttabelle::Knotenlasten ? 1049
                                                                    : 1050;
    QPushButton* ok = knopf(1027, linien ? "&OK" : "OK", 0, !linien);
    QPushButton* abbrechen = knopf(2, linien ? "&Abbruch" : "Abbrechen", 1, false);
    QPushButton* loeschen = knopf(loeschId, linien ? "Alle löschen" : "Alle Löschen", 2, false);
    connect(ok, &QPushButton::clicked, this, [this] { Ok(); });
    connect(abbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(loeschen, &QPushButton::clicked, this, [this] { AlleLoeschen(); });
    if (linien) {
        auto* l = new QLabel(T("Einheiten: [kN/m]"), this);
        l->setGeometry(7, height() - 28, 200, 20);
    }
    // Until this is set the width is -1 and resizeEvent leaves the children where they were put.
    m_LetzteGroesse = size();
    // a value wider than its column widens the table, and the dialog with it
    m_Gitter->mehrPlatz = [this](int dx) { Verbreitere(dx); };
}

int CLasttabelleDlg::TabellenBreite()
{
    const int spalten = m_Gezeigt.Spalten();
    m_Gitter->SetRowCount(m_Gezeigt.Zeilen());
    m_Gitter->SetColumnCount(spalten);
    // the row numbers: half the default width; the grid widens it for the
    // widest number
    QHeaderView* nummern = m_Gitter->verticalHeader();
    nummern->setFixedWidth(std::max(20, nummern->sizeHint().width() / 2));
    for (int c = 1; c < spalten; ++c)
        m_Gitter->SetzeBreitestenText(c, last::Lasttabellenmuster(m_Art, c));
    Fuelle(m_Gezeigt);
    // each column as wide as its heading, its widest value and the values shown
    m_Gitter->SpaltenAufBedarf();
    return m_Gitter->Tabellenbreite();
}

void CLasttabelleDlg::Verbreitere(int dx)
{
    // the grid grows, the controls right of it move with it (also in 203,
    // whose resizing moves nothing)
    m_Gitter->resize(m_Gitter->width() + dx, m_Gitter->height());
    // The grid is already wider here, so dx is taken off to get its old right edge: with x 7,
    // width 520 and dx 20 that is 507. A button at 515 moves to 535, the units label at 7 stays.
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && w != m_Gitter && w->x() >= m_Gitter->x() + m_Gitter->width() - dx)
            w->move(w->x() + dx, w->y());
    }
    // Stored before resizing, so that resizeEvent finds no difference and does not move the
    // children again.
    m_LetzteGroesse = QSize(width() + dx, height());
    resize(m_LetzteGroesse);
}

void CLasttabelleDlg::Fuelle(const last::STabellentexte& t)
{
    // Needs a name: an unnamed object would be gone before the loops begin.
    const CGridCtrl::CFuellen fuellen(*m_Gitter);
    for (int r = 0; r < t.Zeilen(); ++r)
        for (int c = 0; c < t.Spalten(); ++c)
            if (r != 0 || c != 0)
                m_Gitter->SetItemText(r, c, t.zellen[r][c]);
}

last::STabellentexte CLasttabelleDlg::Texte() const
{
    // Starting from the shown table keeps its headings and size; just the value cells are read
    // back.
    last::STabellentexte t = m_Gezeigt;
    for (int r = 1; r < t.Zeilen(); ++r)
        for (int c = 1; c < t.Spalten(); ++c)
            t.zellen[r][c] = m_Gitter->GetItemText(r, c);
    return t;
}

void CLasttabelleDlg::showEvent(QShowEvent* ereignis)
{
    QDialog::showEvent(ereignis);
    // Acts on the first showing only, and not on a table of headings alone, which has no cell 1,1.
    if (m_Gezeigt1 || m_Gezeigt.Zeilen() < 2)
        return;
    m_Gezeigt1 = true;
    m_Gitter->SetFocusCell(1, 1);
    m_Gitter->setFocus();
    if (m_Art == last::Lasttabelle::Elementlasten ||
        (m_Art == last::Lasttabelle::Linienlasten && last::Lastfallkopf.AnzLinienlasten == 0))
        m_Gitter->EditCell(1, 1, 1);
}

void CLasttabelleDlg::keyPressEvent(QKeyEvent* taste)
{
    const bool enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
    if (enter && m_Art == last::Lasttabelle::Linienlasten) {
        const CCellID f = m_Gitter->GetFocusCell();
        if (m_Gitter->IsValid(f.row, f.col) && f.row >= 1 && f.col >= 1) {
            m_Gitter->SetFocusCell(f.row, f.col);
            m_Gitter->EditCell(f.row, f.col, VK_UP);
        }
        return;
    }
    QDialog::keyPressEvent(taste);
}

void CLasttabelleDlg::resizeEvent(QResizeEvent* ereignis)
{
    QDialog::resizeEvent(ereignis);
    if (m_Art == last::Lasttabelle::Knotenlasten || m_LetzteGroesse.width() < 0)
        return;
    const QSize neu = ereignis->size();
    // Such a size is not stored, so the next usable one is compared with the last usable one: 610,
    // 1, 650 gives a dx of 40.
    if (neu.width() < 2 || neu.height() < 2)
        return;
    const int dx = neu.width() - m_LetzteGroesse.width(), dy = neu.height() - m_LetzteGroesse.height();
    m_LetzteGroesse = neu;
    for (QObject* o : children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow())
            continue;
        const QRect r = w->geometry();
        // The grid stretches both ways while it is over 20 pixels in a direction or growing in it;
        // otherwise it is shifted like the rest. From 610 x 400 to 650 x 430 a grid of 500 x 386
        // becomes 540 x 416, and a button at 515,7 goes to 555,37.
        const bool waechst = w == m_Gitter && ((r.top() >= 7 && dy > 0) || r.height() > 20) &&
                             ((r.left() >= 7 && dx > 0) || r.width() > 20);
        if (waechst)
            w->setGeometry(r.left(), r.top(), r.width() + dx, r.height() + dy);
        else
            w->move(r.left() + dx, r.top() + dy);
    }
    update();
}

void CLasttabelleDlg::AlleLoeschen()
{
    // Works on a copy of the grid's texts and writes it back to the grid; UebernimmLasttabelle is
    // left to Ok.
    last::STabellentexte t = Texte();
    last::LoescheTabellenwerte(m_Art, t);
    Fuelle(t);
    m_Gitter->viewport()->update();
}

void CLasttabelleDlg::Ok()
{
    // An open editor is ended first, because Texte reads the grid's cells.
    if (CGridCellEditor* e = m_Gitter->Zelleneditor())
        e->Beende(0);
    last::UebernimmLasttabelle(m_Art, m_Gezeigt, Texte());
    accept();
}

} // namespace lastfenster

#pragma once
// The load tables on the grid control: 201 "Elementlasten", 203
// "Knotenlasten" and 182 "Linienlasten". The dialog fills the grid from the
// load tables (Lasttabellendialoge.h), and OK hands the edited texts back,
// which stores them and writes the case's solver file. Ctrl+I and Ctrl+L do
// nothing here: a row is an element or a node, so shifting rows would move
// loads onto other elements. In 201 and 203 Enter outside the editor
// presses OK (the default button); in 182, which has none, it opens the
// editor on the focus cell. 201 and 182 move and stretch their children
// when their size changes (the grid grows with the dialog). All three open
// as wide as their columns (within the screen) and grow with a wider value.

#include "GridCtrl.h"
#include "Lasttabellendialoge.h"

#include <QDialog>
#include <QSize>

class QPushButton;

namespace lastfenster {

// The grid of the load tables: no row shifting.
class CLastgitter final : public CGridCtrl {
public:
    using CGridCtrl::CGridCtrl;
    void InsertEmptyRow() override {}
    void DeleteFocusRow() override {}
};

class CLasttabelleDlg : public QDialog {
public:
    CLasttabelleDlg(last::SLasttabelleDlg& daten, QWidget* eltern = nullptr);
    CLastgitter& Gitter() { return *m_Gitter; }
    QSize LetzteGroesse() const { return m_LetzteGroesse; }

protected:
    void showEvent(QShowEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* taste) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    void Ok();
    void AlleLoeschen();
    last::STabellentexte Texte() const;
    void Fuelle(const last::STabellentexte& t);
    // Sizes the grid's rows and columns to the table shown and fills it;
    // the width the grid needs to show all its columns.
    int TabellenBreite();
    // The grid and the dialog dx wider, the buttons moved with the grid's
    // right edge.
    void Verbreitere(int dx);

    last::Lasttabelle m_Art;
    CLastgitter* m_Gitter = nullptr;
    last::STabellentexte m_Gezeigt;
    QSize m_LetzteGroesse{-1, -1};
    bool m_Gezeigt1 = false;
};

class CElementlastenTabelleDlg final : public CLasttabelleDlg {
public:
    using CLasttabelleDlg::CLasttabelleDlg;
};
class CKnotenlastenTabelleDlg final : public CLasttabelleDlg {
public:
    using CLasttabelleDlg::CLasttabelleDlg;
};
class CLinienlastenTabelleDlg final : public CLasttabelleDlg {
public:
    using CLasttabelleDlg::CLasttabelleDlg;
};

} // namespace lastfenster

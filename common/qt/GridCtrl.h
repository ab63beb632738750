#pragma once
// The table control of the editors and the shell on QTableWidget.
//
// Numbering: row 0 and column 0 are the header cells (the horizontal and the
// vertical header), data cells are rows 1.. and columns 1..; GetRowCount and
// GetColumnCount include the header. One fixed row and one fixed column.
// A changed heading can be read at once; the header hears of it when the
// event loop runs next, together with every heading changed meanwhile (a
// header lays itself out anew for every change it hears of, which made a
// table of thousands of rows slow to fill).
//
// Editing: a cell is edited in CGridCellEditor, a line edit placed over the
// cell; it starts by a click on the focus cell, a double click, a typed
// character (upper-cased) or after a navigation key that ended an edit. When
// an edit ends, OnEndInPlaceEdit cleans the text for the column's character
// class (ColumnCharClass), stores it, marks the grid modified when it
// changed (not after Escape), tells the parent, and for Enter, the page keys,
// Home, End and the arrows moves on through the key handler and edits the
// new focus cell.
//
// Keys of the grid (OnKeyDown): Ctrl+A, C, X, V select all, copy, cut and
// paste (tab-separated cells, CR LF between rows), Ctrl+I inserts an empty
// row at the focus row, Ctrl+L deletes the focus row (rows move directly; in
// the last row both empty it); Delete empties the focus cell; Tab, Shift+Tab,
// the arrows, page keys, Home and End move the focus cell; Enter fills an
// empty cell from the one above, gives the text to the ColumnCopyTarget
// column of the row when that cell is empty, applies SonderregelE and moves
// on; F5 copies the cell into the row below and moves there. A program adds
// its own rules after Enter and on row selection by overriding the hooks.
//
// Enter and Escape pressed while the grid itself has the focus are left to
// the dialog (default button, cancel).
//
// Widths: no text of the grid is cut. Each column is at least as wide as its
// heading (also drawn bold, as the heading of a selected column is), as the
// widest text its format can give (SetzeBreitestenText), and as every text
// its cells got (filled, typed, pasted; an open editor's text too); the row
// numbers keep room for the widest of them. A column set narrower, by the
// program or by a drag of its heading, goes back to that width. When the
// columns outgrow the grid, the grid asks its window for the room they
// lack, as far as the window's screen has room: inside a layout its minimum
// width rises to the table's width (FordereMindestbreite, Dialoghilfen.h),
// so that the window grows; placed by hand, it hands the pixels to
// mehrPlatz, or without one widens its window, whose resizing moves its
// controls. Beyond the screen's width the grid scrolls.
//
// Colours: the data cells take their background and their text colour from
// one place, the cell format (SetzeZellformat): with a background the grid's
// palette carries it for the cells, the empty area and the cell editor,
// with a black or white text, whichever reads on it (SetzeFarbpaar,
// Farbpaare.h); without one the palette's own pair of base and text colour.
// So a dark or light desktop palette never puts text of its own colour on a
// background of the grid's.

#include <QLineEdit>
#include <QTableWidget>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class CGridCtrl;

// The light yellow of the tables' cells.
inline const QColor k_Gitterzellfarbe{255, 255, 224};

struct CCellID {
    int row = -1;
    int col = -1;
    friend bool operator==(const CCellID&, const CCellID&) = default;
};

// The in-place editor of a cell.
class CGridCellEditor : public QLineEdit {
public:
    // startTaste: the key that started the edit (1 a mouse click); zeichen:
    // a typed character that replaces the selected text.
    CGridCellEditor(CGridCtrl* grid, int zeile, int spalte, const QString& text, int startTaste,
                    const QString& zeichen);
    int Zeile() const { return m_Zeile; }
    int Spalte() const { return m_Spalte; }
    int LetzteTaste() const { return m_LetzteTaste; }
    // Leaves the editor with the key as its ending key.
    void Beende(int taste, int umschalt = 0);
    // Detaches from the grid (grid being destroyed).
    void Abkoppeln() { m_Grid = nullptr; }

protected:
    bool event(QEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    CGridCtrl* m_Grid;
    int m_Zeile;
    int m_Spalte;
    QString m_Anfangstext;
    int m_LetzteTaste = 0;
    int m_Umschalt = 0;
    bool m_VerlaesstMitPfeilen;
    bool m_Beendet = false;
};

class CGridCtrl : public QTableWidget {
public:
    explicit CGridCtrl(QWidget* eltern = nullptr);
    ~CGridCtrl() override;

    // --- size and texts (header included)
    void SetRowCount(int anzahl);
    void SetColumnCount(int anzahl);
    int GetRowCount() const { return rowCount() + 1; }
    int GetColumnCount() const { return columnCount() + 1; }
    int GetFixedRowCount() const { return 1; }
    int GetFixedColumnCount() const { return 1; }
    bool IsValid(int zeile, int spalte) const;
    void SetItemText(int zeile, int spalte, const std::string& text);
    std::string GetItemText(int zeile, int spalte) const;
    // The item of a data cell (formats, colours), null for a header cell.
    QTableWidgetItem* Zelle(int zeile, int spalte) const;
    // The background (none: Qt::NoBrush, the palette's) and the alignment of
    // the data cells: the background's text colour and the empty area's
    // background hold at once, the background and the alignment for the
    // cells made from now on (cells made before keep theirs: set the format
    // before the cells).
    void SetzeZellformat(const QBrush& hintergrund, Qt::Alignment ausrichtung);
    void SetItemReadOnly(int zeile, int spalte, bool nurLesen);
    bool IsItemReadOnly(int zeile, int spalte) const;
    void RedrawCell(int zeile, int spalte);

    // Filling many cells at once: while an object of this class lives, the
    // grid's views are not told of each cell and heading that changes, nor
    // painted; when it ends they are told once of the whole table. The texts
    // set through SetItemText meanwhile are measured as they come (only a
    // changed one); should a cell get its text another way meanwhile (through
    // its item or the model), every cell is measured when the fill ends. (An
    // item of another class put in with setItem during a fill is measured
    // when its text changes next.)
    class CFuellen {
    public:
        explicit CFuellen(CGridCtrl& grid);
        ~CFuellen();
        CFuellen(const CFuellen&) = delete;
        CFuellen& operator=(const CFuellen&) = delete;

    private:
        CGridCtrl& m_Grid;
        bool m_Aktualisiert;
        bool m_Gesperrt;
        unsigned long long m_AndersGesetzt;
    };

    // --- widths
    // The widest text column spalte (1..) can hold in its format; its digits
    // are measured as the font's widest digit.
    void SetzeBreitestenText(int spalte, const std::string& text);
    // The width column spalte (1..) needs so far: heading, widest text and
    // the texts its cells had.
    int Spaltenbedarf(int spalte) const;
    // Every column at the width it needs (narrower than the default, too).
    void SpaltenAufBedarf();
    // The width the grid needs to show every column whole: the row numbers,
    // the columns, the frame and room for a vertical scroll bar.
    int Tabellenbreite() const;
    // The room the grid's window lacks: called with the pixels (within the
    // screen) when the grid is placed by hand.
    std::function<void(int fehlt)> mehrPlatz;

    // --- state
    void SetEditable(bool editierbar) { m_Editierbar = editierbar; }
    bool IsEditable() const { return m_Editierbar; }
    void SetModified(bool geaendert = true) { m_Geaendert = geaendert; }
    bool GetModified() const { return m_Geaendert; }
    CCellID GetFocusCell() const;
    // A data cell, or (-1, -1) for none.
    void SetFocusCell(int zeile, int spalte);
    bool FokusGueltig() const;
    void SetSelectedRange(int zeile1, int spalte1, int zeile2, int spalte2);

    // --- editing
    void EditCell(int zeile, int spalte, int startTaste, const QString& zeichen = {});
    CGridCellEditor* Zelleneditor() const { return m_Editor; }
    // The end of an edit, with the key that ended it; returns 0.
    virtual int OnEndInPlaceEdit(int zeile, int spalte, const std::string& text, int letzteTaste,
                                 int umschalt = 0);
    // The parent's end-of-edit notification (code -106).
    std::function<void(int zeile, int spalte)> endeDerBearbeitung;

    // --- operations
    virtual void OnEditSelectAll();
    virtual void OnEditCopy();
    virtual void OnEditCut();
    virtual void OnEditPaste();
    virtual void InsertEmptyRow();
    virtual void DeleteFocusRow();
    // The key handler; false when the key is left to the default handling.
    virtual bool OnKeyDown(int taste, int umschalt);

protected:
    // A program's own rules after Enter (table kinds): the focus cell, its
    // text after the fill from above, and the target cell, which the hook
    // may change.
    virtual void TabellenregelnNachEnter(CCellID fokus, const std::string& text, CCellID& ziel) {}
    // After rows were selected by their header.
    virtual void ZeilenGewaehlt(int zeile) {}

    void keyPressEvent(QKeyEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;

private:
    friend class CGridCellEditor;
    void EditorBeendet(CGridCellEditor* editor, int taste, int umschalt);
    void Bewege(CCellID ziel, int taste, int umschalt);
    std::string Auswahltext() const;
    QTableWidgetItem* Element(int zeile, int spalte, bool anlegen);
    // A new data cell with the text in the cell format.
    QTableWidgetItem* NeueZelle(const std::string& text) const;
    // A heading put in without telling the header; KoepfeGeaendert tells it
    // of the sections von..bis once the event loop runs (MeldeKoepfe), all
    // changed headings at once.
    void SetzeKopf(Qt::Orientation richtung, int abschnitt, QTableWidgetItem* kopf);
    void KoepfeGeaendert(Qt::Orientation richtung, int von, int bis);
    void MeldeKoepfe();

    // Widths (see above). Texte: rows von..bis of column index s (0-based).
    void PasseZellenAn(int zeileVon, int zeileBis, int spalteVon, int spalteBis);
    void PasseKopfAn(int s);
    void PasseZeilenkopfAn(const std::string& text);
    void Brauche(int s, int breite);
    void AllesNeuVermessen();
    // The editor's text: its column widened while it is typed.
    void EditorTextGeaendert(CGridCellEditor* editor);
    // The room the columns lack, asked of the window (at once, or once the
    // event loop runs).
    void FordereBreite();
    void FordereBreiteSpaeter();
    int Zellrand() const;
    int Kopfrand() const;
    // The width of a text in the cell font, 0 for one that cannot be wider
    // than schwelle.
    int Textbreite(const std::string& text, int schwelle) const;
    // The width of a heading in the font of its header, bold or not.
    static int Kopftextbreite(const QHeaderView* kopf, const QString& text);
    int Musterbreite(const QString& text) const;
    void SetzeZellfarben();

    bool m_Editierbar = true;
    bool m_Geaendert = false;
    bool m_WirdZerstoert = false;
    CCellID m_Auswahlanfang;
    std::string m_Ecke;  // text of cell (0, 0)
    QBrush m_Zellhintergrund;
    std::optional<Qt::Alignment> m_Zellausrichtung;
    std::vector<QString> m_Breitester;  // [column index] widest text of its format
    std::vector<int> m_Bedarf;          // [column index] width needed so far
    int m_Zeilenkopfbedarf = 0;
    bool m_BreiteAngefordert = false;
    bool m_PasstBreite = false;         // resizing a column back to its need
    int m_Fuellrand = -1;               // while a fill measures its texts: Zellrand()
    bool m_FuellungVermessen = false;   // the fill's end tells the views of texts measured
    // Widths of texts in a font from the advances of its printable ASCII
    // characters, summed as the font engine sums them and rounded once: the
    // width the text is laid out with, or more where a pair of characters is
    // kerned closer. The texts of a large table that stay within their
    // column's need are thus not laid out at all.
    struct SZeichenbreiten {
        QFont schrift;
        bool fett = false;
        std::array<double, 128> breite{};
        bool gueltig = false;
        // The bound for the text in the font, or in its bold face; LLONG_MAX
        // for other characters.
        long long Schranke(const QFont& f, const std::string& text, bool inFett = false);
    };
    mutable SZeichenbreiten m_Zellzeichen, m_Kopfzeichen;
    static constexpr int k_KeinKopf = 1 << 30;
    // sections whose headings changed unannounced: [0] columns, [1] rows
    std::pair<int, int> m_OffeneKoepfe[2] = {{k_KeinKopf, -1}, {k_KeinKopf, -1}};
    bool m_KoepfeGemeldet = false;
    CGridCellEditor* m_Editor = nullptr;
};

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

#include <QLineEdit>
#include <QTableWidget>

#include <functional>
#include <optional>
#include <string>
#include <utility>

class CGridCtrl;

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
    // The background (none: Qt::NoBrush) and the alignment of the data
    // cells made from now on; cells made before keep theirs.
    void SetzeZellformat(const QBrush& hintergrund, Qt::Alignment ausrichtung);
    void SetItemReadOnly(int zeile, int spalte, bool nurLesen);
    bool IsItemReadOnly(int zeile, int spalte) const;
    void RedrawCell(int zeile, int spalte);

    // Filling many cells at once: while an object of this class lives, the
    // grid's views are not told of each cell and heading that changes, nor
    // painted; when it ends they are told once of the whole table.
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
    };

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

    bool m_Editierbar = true;
    bool m_Geaendert = false;
    bool m_WirdZerstoert = false;
    CCellID m_Auswahlanfang;
    std::string m_Ecke;  // text of cell (0, 0)
    QBrush m_Zellhintergrund;
    std::optional<Qt::Alignment> m_Zellausrichtung;
    static constexpr int k_KeinKopf = 1 << 30;
    // sections whose headings changed unannounced: [0] columns, [1] rows
    std::pair<int, int> m_OffeneKoepfe[2] = {{k_KeinKopf, -1}, {k_KeinKopf, -1}};
    bool m_KoepfeGemeldet = false;
    CGridCellEditor* m_Editor = nullptr;
};

#pragma once
// Small pieces the programs' dialogs share: a control or command named by its
// number, a push button, the integer exchange of an edit field with its one
// message, the filter that drops typed characters outside a set, the
// selection of a field's whole text, typing in capitals, fields and lists as
// wide as their texts, and the room a window has on its screen.

#include <QObject>
#include <QString>

#include <vector>

class QLineEdit;
class QListView;
class QPushButton;
class QSize;
class QWidget;

// The control or command, named by its number ("1067"), so that tests find it.
template <typename T>
T* Nummer(T* objekt, int nummer)
{
    objekt->setObjectName(QString::number(nummer));
    return objekt;
}

// A push button named by its number, caption in UTF-8, that does not become
// the default button when it has the focus.
QPushButton* NeuerKnopf(QWidget* eltern, int nummer, const char* text);

// The message of a field that must hold a whole number.
inline constexpr const char* k_GanzeZahl = "Bitte geben Sie eine ganze Zahl ein.";

// The field's text as a whole number (blanks around it and a sign allowed,
// 32 bits). Otherwise the message above (caption: the program's title), the
// focus into the field with its whole text selected, and false.
bool LeseGanzeZahl(QLineEdit* feld, int& wert);

// Focus into the field with its whole text selected.
void WaehleFeld(QLineEdit* feld);

// Tab walks the controls in this order (a dialog whose buttons were made
// before its fields still tabs from the first field to the last button).
void SetzeTabfolge(const std::vector<QWidget*>& folge);

// A size in the dialog units of the dialog templates, in pixels of the
// widget's font: a quarter of its average character width across, an eighth
// of its character height down.
QSize Dialogeinheiten(const QWidget* w, int breite, int hoehe);

// The field is at least as wide as its text, from when it is shown and after
// every change, so that a path or a name is seen whole (FordereMindestbreite:
// the dialog grows with it, as far as its screen has room; beyond that the
// field scrolls its text under the cursor).
void ZeigeGanz(QLineEdit* feld);

// The list of one column is at least as wide as its widest entry (its icon
// and text, as the list's delegate and font measure them), its frame and
// room for a vertical scroll bar: from when it is shown, and again after its
// entries, its font or its style changed (FordereMindestbreite). Beyond the
// screen's width the list scrolls sideways.
void ZeigeEintraegeGanz(QListView* liste);

// The entries of a list as its delegate measures them (icon and text): the
// widest one's width, and the height of all of them with the list's spacing.
struct SEintragsmass {
    int breite = 0;
    int hoehe = 0;
};
SEintragsmass MissEintraege(const QListView& liste);

// The one way a control inside its window's layout asks for the width bedarf
// (a field, a list, a table): its minimum width rises to bedarf, as far as
// the window's screen has room beside the rest of the window at its present
// size (FreieSchirmbreite); the window's layout widens the window at once,
// and a shown window that grew past the screen's right edge moves back
// (HalteAufSchirm). A minimum width never falls here.
void FordereMindestbreite(QWidget& w, int bedarf);

// The width by which the window can still grow within its screen's available
// area (none when it spans it already); without a screen, any.
int FreieSchirmbreite(const QWidget& fenster);

// A shown window that reaches past its screen's right edge moves left, as far
// as its left edge stays on the screen.
void HalteAufSchirm(QWidget& fenster);

// Letters typed into the field become capitals (the cursor stays where it
// was).
void Grossbuchstaben(QLineEdit* feld);

// Installed on a widget: a typed character that is not in the set is not
// typed. Backspace, the keys that move and the shortcuts pass.
class CZeichenfilter : public QObject {
public:
    CZeichenfilter(QString erlaubt, QObject* eltern);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QString m_Erlaubt;
};

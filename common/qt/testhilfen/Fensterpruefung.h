#pragma once
// Checks of a shown window for the window tests: texts that do not fit their
// controls, fonts other than the application's, and the order in which Tab
// walks the controls.
//
// A text fits when its width in the control's font (mnemonics taken out,
// tabs expanded) is at most the width the control's style gives its text:
// labels, push buttons, check boxes, radio buttons, group-box titles, edit
// fields and combo boxes with their texts, the header and cell texts of
// tables (a cell's text beside its grid line, and in a grid's cell that can
// be edited inside the cell's editor too, with a pixel for the cursor after
// it; and all columns inside the table without scrolling, unless the
// window already takes the whole width of its screen: then a horizontal
// scroll bar reaches them), the selected row of a tree and the rows of its
// folder (in view, whole), the headings
// and texts of a list in columns (Qt's file chooser), and every button of a
// tool bar (none hidden behind the bar's extension). Nothing is elided in
// these programs, so a text that does not fit is a text the user cannot
// read. A dialog with a table is no wider than its screen's available area.
// The entries of a list of one column (the places beside the file chooser's
// list too) each whole inside the list, unless the window already takes the
// whole width of its screen: then a horizontal scroll bar reaches them;
// AbgeschnitteneEintraege checks a list's entries whole without scrolling.
//
// Tables are checked with their widest values typed in (TippeInZelle: as
// the user types, through the cell editor) and loaded from files. Under a
// dark palette (Kontrast.h) the cells' texts keep their contrast with the
// cells' background (SchwacheKontraste: from the painted pixels; with a
// value typed and an editor open: SchwacheKontrasteBeimTippen), and so do
// the texts of the other controls, under any palette (SchwacheTexte;
// UnlesbareTexte under the application's palette and a dark one).

#include "GridCtrl.h"
#include "Kontrast.h"
#include "QtPlattform.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace fensterpruefung {

inline std::string Name(const QWidget* w)
{
    const QString n = w->objectName().isEmpty() ? QStringLiteral("-") : w->objectName();
    return (QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + n).toStdString();
}

inline QString OhneMnemonik(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Width and height of a text of one or more lines in a font, tabs expanded.
inline QSize Textmass(const QFont& schrift, const QString& text)
{
    const QFontMetrics fm(schrift);
    return fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::TextExpandTabs, text).size();
}

inline void Melde(std::vector<std::string>& fehler, const QWidget* w, const QString& text, int braucht, int hat)
{
    fehler.push_back(Name(w) + " \"" + text.toStdString() + "\": " + std::to_string(braucht) + " px, Platz " +
                     std::to_string(hat) + " px");
}

inline void PruefeLabel(const QLabel* l, std::vector<std::string>& fehler)
{
    if (l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
        (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
        return;
    const QString text = l->buddy() ? OhneMnemonik(l->text()) : l->text();
    QRect flaeche = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    int einzug = l->indent();
    if (einzug < 0)
        einzug = l->frameWidth() > 0 ? l->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    const QSize mass = Textmass(l->font(), text);
    if (mass.width() > flaeche.width() - einzug)
        Melde(fehler, l, text, mass.width(), flaeche.width() - einzug);
    if (mass.height() > flaeche.height())
        Melde(fehler, l, text + QStringLiteral(" (Höhe)"), mass.height(), flaeche.height());
}

inline void PruefeKnopf(const QAbstractButton* b, std::vector<std::string>& fehler)
{
    if (b->text().isEmpty())
        return;
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement teil = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(b))
        teil = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(b))
        teil = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(b))
        return;
    const QRect flaeche = b->style()->subElementRect(teil, &opt, b);
    const QString text = OhneMnemonik(b->text());
    int braucht = Textmass(b->font(), text).width();
    if (!b->icon().isNull() && teil == QStyle::SE_PushButtonContents)
        braucht += b->iconSize().width() + 4;
    if (braucht > flaeche.width())
        Melde(fehler, b, text, braucht, flaeche.width());
}

inline void PruefeGruppe(const QGroupBox* g, std::vector<std::string>& fehler)
{
    if (g->title().isEmpty())
        return;
    const int braucht = Textmass(g->font(), OhneMnemonik(g->title())).width() + 8;
    if (braucht > g->width())
        Melde(fehler, g, g->title(), braucht, g->width());
}

// The window of the control spans its screen's available width: wider it
// cannot grow, and what does not fit beside the rest is scrolled to.
inline bool Schirmbreit(const QWidget* w)
{
    const QWidget* fenster = w->window();
    const QScreen* schirm = fenster->screen();
    return schirm && fenster->frameGeometry().width() >= schirm->availableGeometry().width();
}

inline void PruefeFeld(const QLineEdit* e, std::vector<std::string>& fehler)
{
    if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal)
        return;
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->rect();
    opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    QRect flaeche = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    flaeche = flaeche.marginsRemoved(e->textMargins());
    const int platz = flaeche.width() - 2 * 2;  // the edit's own margin on either side
    const int braucht = e->fontMetrics().horizontalAdvance(e->text());
    // a field of a window that spans its screen scrolls its text under the
    // cursor: wider it cannot grow
    if (braucht > platz && !Schirmbreit(e))
        Melde(fehler, e, e->text(), braucht, platz);
}

inline void PruefeAuswahl(const QComboBox* c, std::vector<std::string>& fehler)
{
    if (c->isEditable() || c->currentText().isEmpty())
        return;  // an editable box's text is its edit field's
    QStyleOptionComboBox opt;
    opt.initFrom(c);
    opt.editable = false;
    opt.currentText = c->currentText();
    const QRect flaeche = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
    const int braucht = c->fontMetrics().horizontalAdvance(c->currentText());
    if (braucht > flaeche.width() - 4)
        Melde(fehler, c, c->currentText(), braucht, flaeche.width() - 4);
}

// Every heading of the view's column header whole in its section, beside
// the header's margins.
inline void PruefeKoepfe(const QAbstractItemView* v, const QHeaderView* kopf, std::vector<std::string>& fehler)
{
    const int kopfrand = 2 * v->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, kopf);
    for (int s = 0; s < kopf->count(); ++s) {
        if (kopf->isSectionHidden(s))
            continue;
        const QString text = v->model()->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
        const int braucht = Textmass(kopf->font(), text).width() + kopfrand;
        if (braucht > kopf->sectionSize(s))
            Melde(fehler, v, text, braucht, kopf->sectionSize(s));
    }
}

inline void PruefeTabelle(const QTableView* t, std::vector<std::string>& fehler)
{
    const QAbstractItemModel* m = t->model();
    if (!m)
        return;
    const QHeaderView* oben = t->horizontalHeader();
    const QHeaderView* links = t->verticalHeader();
    const int kopfrand = 2 * t->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, oben);
    if (oben->isVisible()) {
        PruefeKoepfe(t, oben, fehler);
        // every column inside the table, none behind its right edge; in a
        // window as wide as its screen allows, within reach of a scroll bar
        if (oben->length() > t->viewport()->width()) {
            if (!Schirmbreit(t) || !t->horizontalScrollBar()->isVisible())
                Melde(fehler, t, QStringLiteral("(alle Spalten)"), oben->length(), t->viewport()->width());
        }
    }
    if (links->isVisible()) {
        for (int z = 0; z < m->rowCount(); ++z) {
            const QString text = m->headerData(z, Qt::Vertical, Qt::DisplayRole).toString();
            const int braucht = Textmass(links->font(), text).width() + kopfrand;
            if (braucht > links->width()) {
                Melde(fehler, t, text, braucht, links->width());
                break;
            }
        }
    }
    // the text's margins, and the grid line at the cell's right edge
    const int gitterlinie = t->showGrid() ? 1 : 0;
    const int zellrand = 2 * (t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 1) + gitterlinie;
    // A grid's cell that can be edited shows its text in a line edit over
    // the cell (beside the grid line): within the edit's frame and its margin
    // of 2 pixels on either side, and with a pixel after the text for the
    // cursor; without that pixel the edit scrolls its text by one.
    const auto* gitter = dynamic_cast<const CGridCtrl*>(t);
    QStyleOptionFrame editor;
    editor.lineWidth = t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, t);
    editor.rect = QRect(0, 0, 1000, 100);
    const int editorrand = editor.rect.width() -
                           t->style()->subElementRect(QStyle::SE_LineEditContents, &editor, nullptr).width() +
                           2 * 2 + 1 + gitterlinie;
    for (int z = 0; z < m->rowCount(); ++z)
        for (int s = 0; s < m->columnCount(); ++s) {
            const QModelIndex i = m->index(z, s);
            const QString text = i.data(Qt::DisplayRole).toString();
            if (text.isEmpty() || t->isColumnHidden(s))
                continue;
            const QVariant schrift = i.data(Qt::FontRole);
            const QFont f = schrift.isValid() ? schrift.value<QFont>() : t->font();
            int braucht = Textmass(f, text).width() + zellrand;
            if (gitter && gitter->IsEditable() && !gitter->IsItemReadOnly(z + 1, s + 1))
                braucht = std::max(braucht, Textmass(t->font(), text).width() + editorrand);
            if (braucht > t->columnWidth(s))
                Melde(fehler, t, text, braucht, t->columnWidth(s));
        }
}

// The selected item and the rows of its folder (the positions of a data
// path): each inside the tree's visible area, its text whole inside its
// column and inside the tree's visible width.
inline void PruefeBaum(const QTreeWidget* b, std::vector<std::string>& fehler)
{
    const int rand = 2 * (b->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, b) + 1);
    std::vector<const QTreeWidgetItem*> zeilen;
    const QTreeWidgetItem* auswahl = b->currentItem();
    if (auswahl)
        zeilen.push_back(auswahl);
    if (auswahl && auswahl->isExpanded())
        for (int i = 0; i < auswahl->childCount(); ++i)
            if (!auswahl->child(i)->text(0).isEmpty())
                zeilen.push_back(auswahl->child(i));
    const QRect sichtbar = b->viewport()->rect();
    for (const QTreeWidgetItem* item : zeilen) {
        const QModelIndex i = b->indexFromItem(item);
        const QRect r = b->visualRect(i);
        if (r.top() < 0 || r.bottom() > sichtbar.bottom()) {
            Melde(fehler, b, item->text(0) + QStringLiteral(" (Zeile)"), r.bottom() + 1, sichtbar.height());
            continue;
        }
        int links = r.left();
        if (!item->icon(0).isNull())
            links += b->iconSize().isValid() ? b->iconSize().width() + 4
                                             : b->style()->pixelMetric(QStyle::PM_SmallIconSize) + 4;
        const int braucht = links + Textmass(b->font(), item->text(0)).width() + rand;
        const int platz = std::min(r.right() + 1, sichtbar.width());
        if (braucht > platz)
            Melde(fehler, b, item->text(0), braucht - r.left(), platz - r.left());
    }
}

// A list in columns that is no tree widget (the list of Qt's file chooser):
// every heading whole in its column, every column inside the view, and every
// text of the folder shown (the view's root) whole in its column, the first
// column's after its icon.
inline void PruefeSpaltenliste(const QTreeView* v, std::vector<std::string>& fehler)
{
    const QAbstractItemModel* m = v->model();
    if (!m)
        return;
    const QHeaderView* kopf = v->header();
    if (!kopf->isHidden()) {
        PruefeKoepfe(v, kopf, fehler);
        if (kopf->length() > v->viewport()->width())
            Melde(fehler, v, QStringLiteral("(alle Spalten)"), kopf->length(), v->viewport()->width());
    }
    const int rand = 2 * (v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1);
    const int symbol = v->iconSize().isValid() ? v->iconSize().width()
                                               : v->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, v);
    const QModelIndex wurzel = v->rootIndex();
    for (int z = 0; z < m->rowCount(wurzel); ++z)
        for (int s = 0; s < m->columnCount(wurzel); ++s) {
            if (v->isColumnHidden(s))
                continue;
            const QModelIndex i = m->index(z, s, wurzel);
            const QString text = i.data(Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            int braucht = Textmass(v->font(), text).width() + rand;
            if (!i.data(Qt::DecorationRole).isNull())
                braucht += symbol + 4;
            if (braucht > v->columnWidth(s))
                Melde(fehler, v, text, braucht, v->columnWidth(s));
        }
}

// A list of one column: every entry of its top level whole, after its icon,
// inside the entry's place in the list's visible width; with gerollt, in a
// window as wide as its screen allows, inside its place within reach of the
// list's horizontal scroll bar.
inline void PruefeListe(const QListView* l, std::vector<std::string>& fehler, bool gerollt = false)
{
    const QAbstractItemModel* m = l->model();
    if (!m || l->viewMode() != QListView::ListMode)
        return;
    const int rand = 2 * (l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1);
    const int symbol = l->iconSize().isValid() ? l->iconSize().width()
                                               : l->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, l);
    const QModelIndex wurzel = l->rootIndex();
    for (int z = 0; z < m->rowCount(wurzel); ++z) {
        if (l->isRowHidden(z))
            continue;
        const QModelIndex i = m->index(z, l->modelColumn(), wurzel);
        const QString text = i.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            continue;
        int braucht = Textmass(l->font(), text).width() + rand;
        if (!i.data(Qt::DecorationRole).isNull())
            braucht += symbol + 4;
        const QRect r = l->visualRect(i);
        const int platz = std::min(r.right() + 1, l->viewport()->width()) - std::max(r.left(), 0);
        if (braucht <= platz)
            continue;
        const QScrollBar* quer = l->horizontalScrollBar();
        if (gerollt && Schirmbreit(l) && quer->isVisible()) {
            // the entry's place, counted from the list's left end, and how
            // far the scroll bar reaches
            const int links = r.left() + quer->value();
            const int reicht = quer->maximum() + l->viewport()->width();
            if (braucht <= r.width() && links + braucht <= reicht)
                continue;
            Melde(fehler, l, text + QStringLiteral(" (gerollt)"), braucht, std::min(r.width(), reicht - links));
            continue;
        }
        Melde(fehler, l, text, braucht, platz);
    }
}

inline void PruefeLeiste(const QToolBar* leiste, std::vector<std::string>& fehler)
{
    for (QAction* a : leiste->actions()) {
        if (a->isSeparator() || !a->isVisible())
            continue;
        const QWidget* k = leiste->widgetForAction(a);
        if (!k || !k->isVisible())
            fehler.push_back(Name(leiste) + " \"" + a->text().toStdString() + "\": verdeckt");
    }
}

// The window and all its widgets.
inline QList<QWidget*> Alle(QWidget& fenster)
{
    QList<QWidget*> alle = fenster.findChildren<QWidget*>();
    alle.prepend(&fenster);
    return alle;
}

} // namespace fensterpruefung

// Every text of the window (shown, its layout done) and of its visible
// children that does not fit its control, one line each; empty when all fit.
inline std::vector<std::string> AbgeschnitteneTexte(QWidget& fenster)
{
    using namespace fensterpruefung;
    std::vector<std::string> fehler;
    for (QWidget* w : Alle(fenster)) {
        if (!w->isVisibleTo(&fenster) || (w != &fenster && w->isWindow()))
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            PruefeLabel(l, fehler);
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            PruefeKnopf(b, fehler);
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            PruefeGruppe(g, fehler);
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            PruefeFeld(e, fehler);
        else if (auto* c = qobject_cast<QComboBox*>(w))
            PruefeAuswahl(c, fehler);
        else if (auto* t = qobject_cast<QTableView*>(w))
            PruefeTabelle(t, fehler);
        else if (auto* baum = qobject_cast<QTreeWidget*>(w))
            PruefeBaum(baum, fehler);
        else if (auto* liste = qobject_cast<QTreeView*>(w))
            PruefeSpaltenliste(liste, fehler);
        else if (auto* eintraege = qobject_cast<QListView*>(w))
            PruefeListe(eintraege, fehler, true);
        else if (auto* leiste = qobject_cast<QToolBar*>(w))
            PruefeLeiste(leiste, fehler);
    }
    return fehler;
}

// The entries of the list (shown, its layout done) that do not show whole
// without scrolling sideways, one line each; empty when all do.
inline std::vector<std::string> AbgeschnitteneEintraege(const QListView& liste)
{
    std::vector<std::string> fehler;
    fensterpruefung::PruefeListe(&liste, fehler);
    return fehler;
}

// The widest of the characters in the font (the first of equally wide
// ones): a text of them is the widest a field or a file of that many
// characters can give.
inline QChar BreitestesZeichen(const QFont& schrift, const QString& auswahl)
{
    const QFontMetrics fm(schrift);
    QChar breitestes;
    int breite = -1;
    for (const QChar z : auswahl)
        if (const int b = fm.horizontalAdvance(z); b > breite) {
            breite = b;
            breitestes = z;
        }
    return breitestes;
}

// The characters of position names and data paths: the printable ones of
// ASCII but "/", "\\" and "@". A name of so many bytes is widest of these:
// no character of more bytes is wider than as many of them.
inline QString Namenszeichen()
{
    QString z;
    for (char c = ' '; c < 0x7F; ++c)
        if (c != '/' && c != '\\' && c != '@')
            z += QLatin1Char(c);
    return z;
}

// The widgets of the window (with its menus) whose font is not the
// application's, but for those marked with their own font (SetzeEigeneSchrift)
// and their parts.
inline std::vector<std::string> FremdeSchriften(QWidget& fenster)
{
    std::vector<std::string> fehler;
    const QFont soll = QApplication::font();
    for (QWidget* w : fensterpruefung::Alle(fenster)) {
        bool eigen = false;
        for (const QWidget* p = w; p && !eigen; p = p == &fenster ? nullptr : p->parentWidget())
            eigen = p->property(k_EigeneSchrift).toBool();
        if (eigen)
            continue;
        const QFont f = w->font();
        if (f.family() != soll.family() || f.pointSizeF() != soll.pointSizeF() || f.weight() != soll.weight() ||
            f.italic() != soll.italic())
            fehler.push_back(fensterpruefung::Name(w) + ": " + f.family().toStdString() + " " +
                             std::to_string(f.pointSizeF()));
    }
    return fehler;
}

namespace fensterpruefung {

// Controls Tab stops at: those with tab focus, but not the parts of a
// control (the edit of a combo or spin box, the editor of a table cell).
inline bool Tabhalt(const QWidget* w, const QWidget* fenster)
{
    if (!(w->focusPolicy() & Qt::TabFocus) || w->focusProxy() || !w->isVisibleTo(fenster))
        return false;
    for (const QWidget* p = w->parentWidget(); p && p != fenster; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p) ||
            qobject_cast<const QAbstractItemView*>(p))
            return false;
    return true;
}

inline void Sammle(const QLayout* lay, const QWidget* fenster, std::vector<QWidget*>& reihe);

inline void SammleWidget(QWidget* w, const QWidget* fenster, std::vector<QWidget*>& reihe)
{
    if (Tabhalt(w, fenster))
        reihe.push_back(w);
    if (w->layout())
        Sammle(w->layout(), fenster, reihe);
}

inline void Sammle(const QLayout* lay, const QWidget* fenster, std::vector<QWidget*>& reihe)
{
    // A grid in rows, each row from left to right.
    std::vector<std::pair<std::pair<int, int>, QLayoutItem*>> teile;
    const auto* gitter = qobject_cast<const QGridLayout*>(lay);
    for (int i = 0; i < lay->count(); ++i) {
        int z = i, s = 0, zs = 0, ss = 0;
        if (gitter)
            gitter->getItemPosition(i, &z, &s, &zs, &ss);
        teile.push_back({{z, s}, lay->itemAt(i)});
    }
    std::stable_sort(teile.begin(), teile.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [stelle, item] : teile) {
        if (QWidget* w = item->widget())
            SammleWidget(w, fenster, reihe);
        else if (const QLayout* l = item->layout())
            Sammle(l, fenster, reihe);
    }
}

} // namespace fensterpruefung

// The controls of a window in the order its layouts place them (a grid row
// by row); a window without a layout: from top to bottom, then left to right.
inline std::vector<QWidget*> Layoutreihenfolge(QWidget& fenster)
{
    std::vector<QWidget*> reihe;
    if (fenster.layout()) {
        fensterpruefung::Sammle(fenster.layout(), &fenster, reihe);
        return reihe;
    }
    for (QWidget* w : fenster.findChildren<QWidget*>())
        if (fensterpruefung::Tabhalt(w, &fenster))
            reihe.push_back(w);
    std::stable_sort(reihe.begin(), reihe.end(), [&fenster](QWidget* a, QWidget* b) {
        const QPoint pa = a->mapTo(&fenster, QPoint()), pb = b->mapTo(&fenster, QPoint());
        return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
    });
    return reihe;
}

// The controls in the order Tab walks them, from the first of the window on.
inline std::vector<QWidget*> Tabreihenfolge(QWidget& fenster)
{
    std::vector<QWidget*> reihe;
    QWidget* w = &fenster;
    for (int n = 0; n < 10000; ++n) {
        w = w->nextInFocusChain();
        if (!w || w == &fenster)
            break;
        if (fenster.isAncestorOf(w) && fensterpruefung::Tabhalt(w, &fenster))
            reihe.push_back(w);
    }
    return reihe;
}

inline std::vector<std::string> Namen(const std::vector<QWidget*>& reihe)
{
    std::vector<std::string> n;
    for (const QWidget* w : reihe)
        n.push_back(fensterpruefung::Name(w));
    return n;
}

// The first control Tab stops at that is enabled.
inline QWidget* ErsterHalt(QWidget& fenster)
{
    for (QWidget* w : Layoutreihenfolge(fenster))
        if (w->isEnabled())
            return w;
    return nullptr;
}

// Types the text into the cell as the user does: the first character into
// the grid, which opens the cell's editor with it, the others into the
// editor, and Tab, which ends the edit in the cell.
inline void TippeInZelle(CGridCtrl& g, int zeile, int spalte, const QString& text)
{
    SCOPED_TRACE(text.toStdString());
    if (CGridCellEditor* offen = g.Zelleneditor())
        offen->Beende(0);
    g.setFocus(Qt::OtherFocusReason);
    g.SetFocusCell(zeile, spalte);
    QTest::keyClicks(&g, text.left(1));
    CGridCellEditor* e = g.Zelleneditor();
    ASSERT_NE(e, nullptr);
    QTest::keyClicks(e, text.mid(1));
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_EQ(g.Zelleneditor(), nullptr);
    QCoreApplication::processEvents();
}

namespace fensterpruefung {

// The text painted in the rectangle r (the grabbed widget's coordinates) of
// bild stands out from its background by at least minimum (Kontrast.h);
// else a line: where, the text, the ratio and the two colours.
inline void PruefeKontrast(const QImage& bild, const QRect& r, const std::string& wo, const QString& text,
                           double minimum, std::vector<std::string>& fehler)
{
    const qreal dpr = bild.devicePixelRatio();
    const SBildfarben f = FarbenImBild(bild, QRectF(QPointF(r.topLeft()) * dpr, QSizeF(r.size()) * dpr).toRect());
    if (f.Kontrast() < minimum)
        fehler.push_back(wo + " \"" + text.toStdString() + "\": " + std::to_string(f.Kontrast()) + " (" +
                         f.text.name().toStdString() + " auf " + f.hintergrund.name().toStdString() + ")");
}

} // namespace fensterpruefung

// The texts of the cells in view (and of an open cell editor) of every table
// of the window, painted with less contrast to their background than
// minimum, one line each (row, column, text, ratio, colours).
inline std::vector<std::string> SchwacheKontraste(QWidget& fenster, double minimum = k_Lesekontrast)
{
    std::vector<std::string> fehler;
    for (QTableView* t : fenster.findChildren<QTableView*>()) {
        if (!t->isVisible() || !t->model())
            continue;
        const QImage bild = t->viewport()->grab().toImage();
        const QAbstractItemModel* m = t->model();
        // inside the cell, without its grid line and focus frame
        const auto pruefe = [&](const QRect& zelle, const QString& text, const std::string& wo) {
            fensterpruefung::PruefeKontrast(bild, zelle.adjusted(2, 2, -3, -3), fensterpruefung::Name(t) + " " + wo,
                                            text, minimum, fehler);
        };
        for (int z = 0; z < m->rowCount(); ++z)
            for (int s = 0; s < m->columnCount(); ++s) {
                const QModelIndex i = m->index(z, s);
                const QString text = i.data(Qt::DisplayRole).toString();
                const QRect zelle = t->visualRect(i);
                if (text.isEmpty() || !t->viewport()->rect().contains(zelle))
                    continue;  // the cells in view
                pruefe(zelle, text, "(" + std::to_string(z + 1) + ", " + std::to_string(s + 1) + ")");
            }
        for (const QLineEdit* e : t->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible() && !e->text().isEmpty())
                pruefe(e->geometry(), e->text(), "Zelleneditor");
    }
    return fehler;
}

// Shows the dialog, types text into the cell (zeile, spalte) of its grid as
// the user does (TippeInZelle) and opens an edit on the cell below: the
// cells' texts and the editor's that do not stand out from their background
// (SchwacheKontraste).
inline std::vector<std::string> SchwacheKontrasteBeimTippen(QDialog& d, CGridCtrl& g, int zeile, int spalte,
                                                             const QString& text)
{
    d.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
    TippeInZelle(g, zeile, spalte, text);
    g.SetFocusCell(zeile + 1, spalte);
    g.EditCell(zeile + 1, spalte, 1);
    QCoreApplication::processEvents();
    return SchwacheKontraste(d);
}

namespace fensterpruefung {

// Where a control paints its text (in its own coordinates), and the text;
// an empty rectangle for a control without text or of another kind.
inline std::pair<QRect, QString> Textflaeche(QWidget* w)
{
    const auto buendig = [w](const QRect& flaeche, int ausrichtung, const QString& text) {
        const QRect r = w->fontMetrics().boundingRect(flaeche, ausrichtung | Qt::TextExpandTabs, text);
        return r.intersected(flaeche);
    };
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (l->text().trimmed().isEmpty())
            return {};
        const QRect innen = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return {innen, l->text()};
        const QString text = l->buddy() ? OhneMnemonik(l->text()) : l->text();
        return {buendig(innen, static_cast<int>(l->alignment()), text), text};
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().trimmed().isEmpty())
            return {};
        const QString text = OhneMnemonik(b->text());
        if (auto* t = qobject_cast<QToolButton*>(w))
            return t->toolButtonStyle() == Qt::ToolButtonTextOnly ? std::pair{buendig(t->rect(), Qt::AlignCenter, text), text}
                                                                   : std::pair<QRect, QString>{};
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        const bool knopf = qobject_cast<QPushButton*>(w) != nullptr;
        const QRect flaeche = b->style()->subElementRect(
            knopf ? QStyle::SE_PushButtonContents
                  : qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents,
            &opt, b);
        return {buendig(flaeche, knopf ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter, text), text};
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // selected text shows the palette's selection colours, its own pair
        if (e->text().trimmed().isEmpty() || e->echoMode() != QLineEdit::Normal || e->hasSelectedText())
            return {};
        QStyleOptionFrame opt;
        opt.initFrom(e);
        opt.rect = e->rect();
        opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
        const QRect flaeche =
            e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e).marginsRemoved(e->textMargins());
        return {buendig(flaeche.adjusted(2, 0, -2, 0), static_cast<int>(e->alignment()), e->text()), e->text()};
    }
    if (auto* c = qobject_cast<QComboBox*>(w)) {
        if (c->isEditable() || c->currentText().trimmed().isEmpty())
            return {};  // an editable box's text is its edit field's
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.currentText = c->currentText();
        const QRect flaeche = c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        return {buendig(flaeche.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter, c->currentText()),
                c->currentText()};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
        if (g->title().trimmed().isEmpty())
            return {};
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel;
        const QRect flaeche = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        return {flaeche, OhneMnemonik(g->title())};
    }
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) {
        if (t->toPlainText().trimmed().isEmpty())
            return {};
        return {t->viewport()->geometry(), t->toPlainText().left(40)};
    }
    return {};
}

} // namespace fensterpruefung

// The texts of the window's controls whose painted glyphs stand out from
// their background by less than minimum (Kontrast.h), one line each (control,
// text, ratio, colours); empty when all read. Labels, buttons (tool buttons
// showing text), check boxes, radio buttons, edit fields (those of combo and
// spin boxes too), combo boxes, group titles and text viewers, each where the
// window shows it: the window is grabbed whole, and each text's rectangle
// sampled. Controls switched off are left out: their grey text is meant to
// recede; so is an edit field's selected text, shown in the palette's own
// pair of selection colours. Table cells: SchwacheKontraste.
inline std::vector<std::string> SchwacheTexte(QWidget& fenster, double minimum = k_Lesekontrast)
{
    std::vector<std::string> fehler;
    const QImage bild = fenster.grab().toImage();
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&fenster) || !w->isEnabled() || w->window() != fenster.window())
            continue;  // another window's controls are in another picture
        const auto [flaeche, text] = fensterpruefung::Textflaeche(w);
        if (flaeche.isEmpty())
            continue;
        fensterpruefung::PruefeKontrast(bild, QRect(w->mapTo(&fenster, flaeche.topLeft()), flaeche.size()),
                                        fensterpruefung::Name(w), text, minimum, fehler);
    }
    return fehler;
}

// The texts of the window's controls (SchwacheTexte) that do not read under
// the application's palette, and then under a dark one set
// on the application while the window is open (as a desktop's dark theme
// may be chosen while a program runs); the latter headed "dunkel:". The
// application's palette is put back.
inline std::vector<std::string> UnlesbareTexte(QWidget& fenster)
{
    std::vector<std::string> fehler = SchwacheTexte(fenster);
    {
        const CAnwendungspalette dunkel(DunklePalette());
        QCoreApplication::processEvents();
        for (const std::string& f : SchwacheTexte(fenster))
            fehler.push_back("dunkel: " + f);
    }
    QCoreApplication::processEvents();
    return fehler;
}

// Shows the dialog (as its modal show would) and expects: every text fits
// its control and stands out from its background under the application's
// palette and under a dark one (UnlesbareTexte), every widget has the application's font, Tab walks the
// controls in the order of the dialog's layout (or, where the dialog lists
// them column by column, in the order reihe of their names), and the focus
// starts on the control named start, or without one on the first enabled
// control.
inline void PruefeDialog(QDialog& d, const QString& start = {}, const std::vector<QString>& reihe = {})
{
    SCOPED_TRACE(d.windowTitle().toStdString());
    d.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
    d.activateWindow();
    (void)QTest::qWaitForWindowActive(&d);
    QCoreApplication::processEvents();
    EXPECT_EQ(AbgeschnitteneTexte(d), std::vector<std::string>{});
    EXPECT_EQ(FremdeSchriften(d), std::vector<std::string>{});
    EXPECT_EQ(UnlesbareTexte(d), std::vector<std::string>{});
    // a dialog sized to its tables stays within its screen
    if (const QScreen* schirm = d.screen(); schirm && d.findChild<QTableView*>()) {
        EXPECT_LE(d.frameGeometry().width(), schirm->availableGeometry().width());
    }
    if (reihe.empty()) {
        EXPECT_EQ(Namen(Tabreihenfolge(d)), Namen(Layoutreihenfolge(d)));
    } else {
        std::vector<QString> ist;
        for (const QWidget* w : Tabreihenfolge(d))
            ist.push_back(w->objectName());
        EXPECT_EQ(ist, reihe);
    }
    QWidget* fokus = d.focusWidget();
    QWidget* soll = start.isEmpty() ? ErsterHalt(d) : d.findChild<QWidget*>(start);
    if (!soll && start.isEmpty())
        return;  // a window of texts only
    EXPECT_NE(soll, nullptr) << start.toStdString();
    if (soll && fokus && soll->isAncestorOf(fokus))
        fokus = soll;  // the cell editor of a table, the edit of a combo box
    EXPECT_EQ(fokus ? fensterpruefung::Name(fokus) : "-", soll ? fensterpruefung::Name(soll) : "?");
}

#include "Dateiwahl.h"

#include "Dialoghilfen.h"

#include <QAbstractFileIconProvider>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QListView>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QTime>
#include <QTreeView>

#include <algorithm>
#include <vector>

namespace {

// The columns of Qt's file list.
constexpr int k_Typspalte = 2;
constexpr int k_Datumsspalte = 3;

// A date in the file list: day, the month's German abbreviation, year and
// time, as "17. Dez. 2024 08:05".
const QString k_Datumsformat = QStringLiteral("d. MMM yyyy HH:mm");

// The file list with its dates in the default locale.
class CDateiliste final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int rolle) const override
    {
        if (rolle == Qt::DisplayRole && index.column() == k_Datumsspalte)
            if (const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return QLocale().toString(dateien->lastModified(mapToSource(index)), k_Datumsformat);
        return QIdentityProxyModel::data(index, rolle);
    }
};

// Width of a cell holding text (no icon) in the view: the text and the item
// margin on either side, as the view's delegate measures it.
int Zellbreite(const QTreeView& liste, const QString& text)
{
    const int rand = 2 * (liste.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &liste) + 1);
    return liste.fontMetrics().horizontalAdvance(text) + rand;
}

// The width the list needs to show columns of the total width breite beside
// a vertical scroll bar, beyond what it has.
int FehlendeListenbreite(const QTreeView& liste, int breite)
{
    const int rollbalken = liste.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &liste);
    return std::max(0, breite + rollbalken + 2 * liste.frameWidth() - liste.width());
}

// Widens the dialog by fehlt, as far as its screen has room; returns what it
// gained. Before the dialog is placed only its size changes (it centres
// itself over its parent when shown); once placed it keeps its centre, its
// frame within the screen.
int MacheBreiter(QFileDialog& dialog, int fehlt, bool platziert)
{
    const int gewonnen = std::min(fehlt, FreieSchirmbreite(dialog));
    if (gewonnen <= 0)
        return 0;
    if (!platziert) {
        dialog.resize(dialog.width() + gewonnen, dialog.height());
        return gewonnen;
    }
    const QRect innen = dialog.geometry();
    QRect r = innen.adjusted(-gewonnen / 2, 0, gewonnen - gewonnen / 2, 0);
    if (const QScreen* schirm = dialog.screen()) {
        const QRect flaeche = schirm->availableGeometry();
        const QRect rahmen = dialog.frameGeometry();
        const int links = innen.left() - rahmen.left(), rechts = rahmen.right() - innen.right();
        if (r.right() + rechts > flaeche.right())
            r.moveRight(flaeche.right() - rechts);
        if (r.left() - links < flaeche.left())
            r.moveLeft(flaeche.left() + links);
    }
    dialog.setGeometry(r);
    return gewonnen;
}

// Grows each column to at least its heading, the texts of the folder's rows
// read so far (as Qt's "resize to contents" measures them, over its first
// thousand rows) and mindestens[spalte]; returns the total width of the
// columns shown.
int SetzeSpalten(QTreeView& liste, const std::vector<int>& mindestens = {})
{
    QHeaderView* kopf = liste.header();
    int summe = 0;
    for (int s = 0; s < kopf->count(); ++s) {
        if (kopf->isSectionHidden(s))
            continue;
        // (the tree view's measure, public as the item view's)
        const int inhalt = static_cast<const QAbstractItemView&>(liste).sizeHintForColumn(s);
        const int breite = std::max({kopf->sectionSize(s), kopf->sectionSizeHint(s), inhalt,
                                     s < static_cast<int>(mindestens.size()) ? mindestens[s] : 0});
        if (breite != kopf->sectionSize(s))
            kopf->resizeSection(s, breite);
        summe += breite;
    }
    return summe;
}

// The width the places beside the list (Qt's side bar: the computer, the
// home folder, places the user added) need to show every entry whole: the
// widest entry as the list's delegate measures it (icon and text), the
// list's spacing on either side and its frame, and a vertical scroll bar
// when the entries are higher than the list.
int Ortsbreite(const QListView& orte)
{
    const SEintragsmass mass = MissEintraege(orte);
    int breite = mass.breite + 2 * orte.spacing() + 2 * orte.frameWidth();
    if (mass.hoehe > orte.viewport()->height())
        breite += orte.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &orte);
    return breite;
}

// Sizes the chooser when it is shown (its layout done, and what Qt kept of
// an earlier chooser restored: the widths of its places and its columns;
// before the dialog centres itself over its parent): the places as wide as
// their widest entry and the columns as wide as their widest texts, the
// dialog widened by what both need beyond what they have. When a folder has
// been read, its columns and the dialog grow again for its texts.
class CDateiwahlgroesse final : public QObject {
public:
    CDateiwahlgroesse(QFileDialog& dialog, QTreeView& liste, QListView* orte, QSplitter* teilung)
        : QObject(&dialog), m_Dialog(dialog), m_Liste(liste), m_Orte(orte), m_Teilung(teilung)
    {
        dialog.installEventFilter(this);
        // the folder shown, not another one the model reads (the folder the
        // dialog was made in, one for the completion of a typed path)
        if (auto* dateien = dialog.findChild<QFileSystemModel*>())
            connect(dateien, &QFileSystemModel::directoryLoaded, this, [this, dateien](const QString& ordner) {
                if (m_Dialog.isVisible() && dateien->index(ordner) == dateien->index(dateien->rootPath()))
                    NachDemLesen();
            });
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == &m_Dialog && ereignis->type() == QEvent::Show && !ereignis->spontaneous())
            BeimZeigen();
        return false;
    }

private:
    void BeimZeigen()
    {
        const int spaltenFehlen = FehlendeListenbreite(m_Liste, SetzeSpalten(m_Liste, Vorhersage()));
        // the places: only where the list and they share a splitter whose
        // first part they are
        const bool mitOrten = m_Orte && m_Teilung && m_Teilung->count() == 2 && m_Teilung->widget(0) == m_Orte &&
                              m_Orte->isVisibleTo(&m_Dialog);
        const int orteFehlen = mitOrten ? std::max(0, Ortsbreite(*m_Orte) - m_Orte->width()) : 0;
        const int gewonnen = MacheBreiter(m_Dialog, spaltenFehlen + orteFehlen, false);
        // What the dialog gained went to the list, which stretches. On a
        // screen too narrow for both the columns come first; the places take
        // what is left of the gain from the list.
        m_OrteZuwachs = std::clamp(gewonnen - spaltenFehlen, 0, orteFehlen);
        if (m_OrteZuwachs > 0)
            SetzeOrte(m_Orte->width() + m_OrteZuwachs);
    }

    // A folder has been read: its columns grow for its texts, and the dialog
    // for them. Where the screen is too narrow, the places give back what
    // they gained at the start.
    void NachDemLesen()
    {
        const int fehlt = FehlendeListenbreite(m_Liste, SetzeSpalten(m_Liste));
        const int zurueck = std::min(fehlt - MacheBreiter(m_Dialog, fehlt, true), m_OrteZuwachs);
        if (zurueck > 0) {
            m_OrteZuwachs -= zurueck;
            SetzeOrte(m_Orte->width() - zurueck);
        }
    }

    // The places at the width breite, the list beside them at the rest.
    void SetzeOrte(int breite)
    {
        const int gesamt = m_Teilung->width() - m_Teilung->handleWidth();
        m_Teilung->setSizes({breite, std::max(0, gesamt - breite)});
    }

    // What the columns of type and date need before the folder is read.
    std::vector<int> Vorhersage() const
    {
        std::vector<int> soll(k_Datumsspalte + 1, 0);
        if (const QAbstractFileIconProvider* symbole = m_Dialog.iconProvider()) {
            for (const QString& pfad : {QDir::rootPath(), QCoreApplication::applicationDirPath()})
                soll[k_Typspalte] = std::max(soll[k_Typspalte], Zellbreite(m_Liste, symbole->type(QFileInfo(pfad))));
        }
        soll[k_Datumsspalte] = Zellbreite(m_Liste, BreitesterDatumstext(m_Liste.fontMetrics()));
        return soll;
    }

    QFileDialog& m_Dialog;
    QTreeView& m_Liste;
    QListView* m_Orte;
    QSplitter* m_Teilung;
    int m_OrteZuwachs = 0;  // what the places gained at the start
};

} // namespace

QString BreitesterDatumstext(const QFontMetrics& fm)
{
    QChar breit = QLatin1Char('0');
    for (char c = '1'; c <= '9'; ++c)
        if (fm.horizontalAdvance(QLatin1Char(c)) > fm.horizontalAdvance(breit))
            breit = QLatin1Char(c);
    const QLocale sprache;
    QString breitester;
    // The format ("d. MMM yyyy HH:mm") holds no weekday and no morning or
    // afternoon; year, hours and minutes always have four and two digits.
    // Once every digit is the widest one, a date's text therefore depends
    // only on its month (the month's name, or its number in a locale that
    // writes one) and on whether its day has one digit or two. A day of two
    // digits is never narrower (the same text with one more digit), so one
    // date of each month with a two-digit day (the 21st at midnight) gives
    // every text a date can have at its widest: 12 texts.
    for (int monat = 1; monat <= 12; ++monat) {
        QString text = sprache.toString(QDateTime(QDate(2000, monat, 21), QTime(0, 0)), k_Datumsformat);
        for (QChar& z : text)
            if (z.isDigit())
                z = breit;
        if (fm.horizontalAdvance(text) > fm.horizontalAdvance(breitester))
            breitester = text;
    }
    return breitester;
}

void RichteDateiwahlEin(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setProxyModel(new CDateiliste(&dialog));
    if (auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        new CDateiwahlgroesse(dialog, *liste, dialog.findChild<QListView*>(QStringLiteral("sidebar")),
                              dialog.findChild<QSplitter*>(QStringLiteral("splitter")));
}

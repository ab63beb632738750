#include "Dateiwahl.h"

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
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTime>
#include <QTreeView>

#include <algorithm>
#include <vector>

namespace {

// The columns of Qt's file list.
constexpr int k_Typspalte = 2;
constexpr int k_Datumsspalte = 3;

// Rows of a folder measured for the widths of its columns (as many as Qt's
// own "resize to contents" looks at).
constexpr int k_GemesseneZeilen = 1000;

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

// The widest date the default locale writes in the list's format: every
// month, every weekday, morning and afternoon, each digit the widest one.
QString BreitesterDatumstext(const QFontMetrics& fm)
{
    QChar breit = QLatin1Char('0');
    for (char c = '1'; c <= '9'; ++c)
        if (fm.horizontalAdvance(QLatin1Char(c)) > fm.horizontalAdvance(breit))
            breit = QLatin1Char(c);
    const QLocale sprache;
    QString breitester;
    for (int monat = 1; monat <= 12; ++monat)
        for (int tag = 1; tag <= 7; ++tag)
            for (int stunde : {0, 12}) {
                QString text = sprache.toString(QDateTime(QDate(2000, monat, tag), QTime(stunde, 0)), k_Datumsformat);
                for (QChar& z : text)
                    if (z.isDigit())
                        z = breit;
                if (fm.horizontalAdvance(text) > fm.horizontalAdvance(breitester))
                    breitester = text;
            }
    return breitester;
}

QRect Bildschirm(const QWidget& fenster)
{
    const QScreen* schirm = fenster.screen() ? fenster.screen() : QGuiApplication::primaryScreen();
    return schirm ? schirm->availableGeometry() : QRect();
}

// Widens the dialog so that the list shows columns of the total width
// breite beside a vertical scroll bar, within the screen. Before the dialog
// is placed only its size changes (it centres itself over its parent when
// shown); once placed it keeps its centre and stays on the screen.
void MacheBreitGenug(QFileDialog& dialog, const QTreeView& liste, int breite, bool platziert)
{
    const int rollbalken = liste.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &liste);
    const int fehlt = breite + rollbalken + 2 * liste.frameWidth() - liste.width();
    if (fehlt <= 0)
        return;
    const QRect schirm = Bildschirm(dialog);
    int neu = dialog.width() + fehlt;
    if (schirm.isValid())
        neu = std::min(neu, schirm.width());
    if (neu <= dialog.width())
        return;
    if (!platziert) {
        dialog.resize(neu, dialog.height());
        return;
    }
    QRect r = dialog.geometry();
    r.setX(r.x() - (neu - r.width()) / 2);
    r.setWidth(neu);
    if (schirm.isValid()) {
        if (r.right() > schirm.right())
            r.moveRight(schirm.right());
        if (r.left() < schirm.left())
            r.moveLeft(schirm.left());
    }
    dialog.setGeometry(r);
}

// Grows each column to at least soll[spalte]; then the dialog to hold them.
void SetzeSpalten(QFileDialog& dialog, QTreeView& liste, const std::vector<int>& soll, bool platziert)
{
    QHeaderView* kopf = liste.header();
    int summe = 0;
    for (int s = 0; s < kopf->count(); ++s) {
        if (kopf->isSectionHidden(s))
            continue;
        const int breite = std::max({kopf->sectionSize(s), kopf->sectionSizeHint(s),
                                     s < static_cast<int>(soll.size()) ? soll[s] : 0});
        if (breite != kopf->sectionSize(s))
            kopf->resizeSection(s, breite);
        summe += breite;
    }
    MacheBreitGenug(dialog, liste, summe, platziert);
}

// The widths of the texts of the folder shown (its first rows).
std::vector<int> Inhaltsbreiten(const QTreeView& liste)
{
    const QAbstractItemModel* modell = liste.model();
    std::vector<int> breiten(modell ? modell->columnCount(liste.rootIndex()) : 0, 0);
    if (!modell)
        return breiten;
    const int zeilen = std::min(modell->rowCount(liste.rootIndex()), k_GemesseneZeilen);
    for (int z = 0; z < zeilen; ++z)
        for (int s = 0; s < static_cast<int>(breiten.size()); ++s)
            breiten[s] = std::max(breiten[s], liste.sizeHintForIndex(modell->index(z, s, liste.rootIndex())).width());
    return breiten;
}

// Sizes the chooser when it is shown (its layout done, before the dialog
// centres itself over its parent), and again when a folder has been read.
class CDateiwahlgroesse final : public QObject {
public:
    CDateiwahlgroesse(QFileDialog& dialog, QTreeView& liste) : QObject(&dialog), m_Dialog(dialog), m_Liste(liste)
    {
        dialog.installEventFilter(this);
        if (auto* dateien = dialog.findChild<QFileSystemModel*>())
            connect(dateien, &QFileSystemModel::directoryLoaded, this, [this] {
                if (m_Dialog.isVisible())
                    SetzeSpalten(m_Dialog, m_Liste, Inhaltsbreiten(m_Liste), true);
            });
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (objekt == &m_Dialog && ereignis->type() == QEvent::Show && !ereignis->spontaneous())
            SetzeSpalten(m_Dialog, m_Liste, Vorhersage(), false);
        return false;
    }

private:
    // What the columns need before the folder is read, and what its rows
    // read so far need.
    std::vector<int> Vorhersage() const
    {
        std::vector<int> soll = Inhaltsbreiten(m_Liste);
        soll.resize(std::max<std::size_t>(soll.size(), k_Datumsspalte + 1), 0);
        if (const QAbstractFileIconProvider* symbole = m_Dialog.iconProvider()) {
            for (const QString& pfad : {QDir::rootPath(), QCoreApplication::applicationDirPath()})
                soll[k_Typspalte] = std::max(soll[k_Typspalte], Zellbreite(m_Liste, symbole->type(QFileInfo(pfad))));
        }
        soll[k_Datumsspalte] = std::max(soll[k_Datumsspalte],
                                        Zellbreite(m_Liste, BreitesterDatumstext(m_Liste.fontMetrics())));
        return soll;
    }

    QFileDialog& m_Dialog;
    QTreeView& m_Liste;
};

} // namespace

void RichteDateiwahlEin(QFileDialog& dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setProxyModel(new CDateiliste(&dialog));
    if (auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView")))
        new CDateiwahlgroesse(dialog, *liste);
}

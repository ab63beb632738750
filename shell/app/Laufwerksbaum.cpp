#include "Laufwerksbaum.h"

#include "Qtexte.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

namespace zelfenster {

namespace {

constexpr int k_Pfadrolle = Qt::UserRole;

std::string MitSchraegstrich(std::string p)
{
    if (p.empty() || p.back() != '/')
        p += "/";
    return p;
}

} // namespace

CDriveTreeCtrl::CDriveTreeCtrl(QWidget* eltern) : QTreeWidget(eltern)
{
    setObjectName(QStringLiteral("1045"));
    setHeaderHidden(true);
    // A row is never shortened: the column is as wide as the widest row
    // shown, and a tree narrower than that scrolls sideways.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // a tree without lines and buttons needs less indentation per level, so
    // that the folders of a deep data path stay inside the template's width
    setIndentation(16);
    connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* i) { ExpandFolderItem(i); });
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* i) { DeleteChildItems(i, true); });
}

QTreeWidgetItem* CDriveTreeCtrl::AddFolderItem(const std::string& pfad, const QString& text,
                                               QTreeWidgetItem* eltern, bool dummy)
{
    auto* item = eltern ? new QTreeWidgetItem(eltern) : new QTreeWidgetItem(this);
    item->setText(0, text);
    item->setData(0, k_Pfadrolle, DateinameWieQFile(MitSchraegstrich(pfad)));
    if (dummy)
        new QTreeWidgetItem(item);
    return item;
}

void CDriveTreeCtrl::InitDriveTree(const std::string& auswahl)
{
    const QSignalBlocker sperre(this);
    clear();
    m_Laufwerke = new QTreeWidgetItem(this);
    m_Laufwerke->setText(0, QStringLiteral("Drives"));
    new QTreeWidgetItem(m_Laufwerke);
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    m_Desktop = AddFolderItem(P(desktop), QFileInfo(desktop).fileName().isEmpty() ? desktop : QFileInfo(desktop).fileName(),
                              nullptr, true);
    if (!auswahl.empty())
        SelectPath(auswahl);
}

void CDriveTreeCtrl::DeleteChildItems(QTreeWidgetItem* item, bool dummy)
{
    const QSignalBlocker sperre(this);
    qDeleteAll(item->takeChildren());
    if (dummy)
        new QTreeWidgetItem(item);
}

void CDriveTreeCtrl::ExpandFolderItem(QTreeWidgetItem* item)
{
    DeleteChildItems(item, false);
    const QSignalBlocker sperre(this);
    if (item == m_Laufwerke) {
        QStringList wurzeln;
        for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
            if (v.isValid() && v.isReady())
                wurzeln << v.rootPath();
        wurzeln.removeDuplicates();
        std::stable_sort(wurzeln.begin(), wurzeln.end(), [](const QString& a, const QString& b) {
            return a == QStringLiteral("/") && b != QStringLiteral("/");
        });
        for (const QString& w : wurzeln)
            AddFolderItem(P(w), w, item, true);
    } else {
        const std::string pfad = GetItemPath(item);
        const QDir ordner(DateinameWieQFile(pfad));
        for (const QString& name : ordner.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted))
            AddFolderItem(pfad + P(name), name, item, true);
    }
    if (item->childCount() == 0)
        new QTreeWidgetItem(item);
}

std::string CDriveTreeCtrl::GetItemPath(const QTreeWidgetItem* item) const
{
    if (!item || item == m_Laufwerke)
        return {};
    return P(item->data(0, k_Pfadrolle).toString());
}

void CDriveTreeCtrl::Aufklappen(QTreeWidgetItem* item)
{
    if (item->isExpanded())
        return;
    {
        const QSignalBlocker sperre(this);
        item->setExpanded(true);
    }
    ExpandFolderItem(item);
}

bool CDriveTreeCtrl::SelectPath(const std::string& pfad)
{
    const std::string ziel = MitSchraegstrich(pfad);
    Aufklappen(m_Laufwerke);
    // the mount point that holds the path: the longest one that begins it
    QTreeWidgetItem* aktuell = nullptr;
    std::size_t laenge = 0;
    for (int i = 0; i < m_Laufwerke->childCount(); ++i) {
        const std::string w = GetItemPath(m_Laufwerke->child(i));
        if (!w.empty() && ziel.compare(0, w.size(), w) == 0 && w.size() > laenge) {
            aktuell = m_Laufwerke->child(i);
            laenge = w.size();
        }
    }
    if (!aktuell)
        return false;
    std::size_t anfang = laenge;
    while (anfang < ziel.size()) {
        Aufklappen(aktuell);
        const std::size_t ende = ziel.find('/', anfang);
        const QString teil = DateinameWieQFile(ziel.substr(anfang, ende - anfang));
        QTreeWidgetItem* gefunden = nullptr;
        for (int i = 0; i < aktuell->childCount() && !gefunden; ++i)
            if (aktuell->child(i)->text(0) == teil)
                gefunden = aktuell->child(i);
        if (!gefunden)
            return false;
        aktuell = gefunden;
        anfang = ende + 1;
    }
    Aufklappen(aktuell);
    setCurrentItem(aktuell);
    ZeigeAuswahl();
    return true;
}

void CDriveTreeCtrl::ZeigeAuswahl()
{
    QTreeWidgetItem* auswahl = currentItem();
    if (!auswahl)
        return;
    // its folders first, then the selected item itself: both in view when
    // they fit, else the selected item at the top
    if (auswahl->isExpanded() && auswahl->childCount() > 0)
        scrollToItem(auswahl->child(auswahl->childCount() - 1));
    scrollToItem(auswahl);
    // sideways so far that the longest of these rows ends inside the tree
    // (a deep data path in a narrow tree)
    int ende = 0;
    auto miss = [this, &ende](const QTreeWidgetItem* item) {
        const QModelIndex i = indexFromItem(item);
        ende = std::max(ende, visualRect(i).left() + horizontalOffset() + sizeHintForIndex(i).width());
    };
    miss(auswahl);
    if (auswahl->isExpanded())
        for (int k = 0; k < auswahl->childCount(); ++k)
            miss(auswahl->child(k));
    horizontalScrollBar()->setValue(std::max(0, ende - viewport()->width()));
}

void CDriveTreeCtrl::showEvent(QShowEvent* ereignis)
{
    QTreeWidget::showEvent(ereignis);
    // the tree now has its size: the selection made before is scrolled into
    // view again
    ZeigeAuswahl();
}

} // namespace zelfenster

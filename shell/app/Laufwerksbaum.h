#pragma once
// The tree of drives and folders: a top-level item "Drives" whose children
// are the mount points ("/" first), and the desktop folder. Folders are read
// when their item is expanded (one empty dummy child makes an unread item
// expandable) and forgotten when it is collapsed; they come in the order the
// system lists them, files never. Every folder item knows its path, with a
// closing "/". Rows are never shortened; the selected folder and its folders
// (the positions of a data path) are scrolled into view.

#include <QTreeWidget>

#include <string>

namespace zelfenster {

class CDriveTreeCtrl : public QTreeWidget {
public:
    explicit CDriveTreeCtrl(QWidget* eltern);
    // Fills the tree anew and selects the folder of the path.
    void InitDriveTree(const std::string& auswahl);
    // The folder path of an item ("" for "Drives" and a dummy child).
    std::string GetItemPath(const QTreeWidgetItem* item) const;
    // Expands along the path and selects its last folder; false when a part
    // has no item (the items found so far stay expanded).
    bool SelectPath(const std::string& pfad);
    QTreeWidgetItem* Laufwerke() const { return m_Laufwerke; }
    QTreeWidgetItem* Desktop() const { return m_Desktop; }

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    // Scrolls the selected folder and the folders in it into view.
    void ZeigeAuswahl();
    QTreeWidgetItem* AddFolderItem(const std::string& pfad, const QString& text, QTreeWidgetItem* eltern,
                                   bool dummy);
    void ExpandFolderItem(QTreeWidgetItem* item);
    // Expands and fills an item that is not expanded yet.
    void Aufklappen(QTreeWidgetItem* item);
    void DeleteChildItems(QTreeWidgetItem* item, bool dummy);
    QTreeWidgetItem* m_Laufwerke = nullptr;
    QTreeWidgetItem* m_Desktop = nullptr;
};

} // namespace zelfenster

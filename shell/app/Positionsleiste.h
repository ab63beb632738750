#pragma once
// The position bar under the tool bar: the position name with the list of
// the last ten positions (1005), the data path (1001), the free space of its
// volume (1002) and the buttons "Pos" (1010), "Datenpfad" (1011) and
// "Explorer" (1044), whose commands the frame handles. Enter in the path
// field makes the typed path the data path, creating its folders; Enter
// after typing a name opens that position in the geometry editor; Delete
// removes the selected list entry; choosing an entry switches to it. The
// free space and the list are refreshed at each idle update. The bar and its
// buttons are grey, its fields white, their texts black, whatever the
// desktop's palette.

#include <QWidget>

#include <functional>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace zelfenster {

class CPositionBar : public QWidget {
public:
    explicit CPositionBar(QWidget* eltern);
    // Name and data path of the current state into the fields.
    void FelderSetzen();
    // The idle update: free space and, when the list changed, the list.
    void OnUpdateCmdUI();
    QPushButton* Knopf(int id) const;
    // The frame takes the focus after a choice from the list.
    std::function<void()> fokusAnRahmen;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void ListeFuellen();
    QComboBox* m_Name;
    QLineEdit* m_Pfad;
    QLineEdit* m_Frei;
    bool m_NameGeaendert = false;
};

} // namespace zelfenster

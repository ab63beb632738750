// Return and Enter in a dialog under a desktop theme that presses buttons
// with them (Knopftasten.h): wherever the focus is, they act as under Qt's
// own theme, the theme the programs were made with: the default button
// acts, or a focused push button that presses itself on Return; no check
// box, radio button, group box or other button takes them. Space still
// presses the focused button. The programs' start (here the tests' main)
// installs this.

#include "Knopftasten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// A dialog with a default button "Start", an auto-default button "Weiter",
// a button "Ende" that is neither, and the other controls that such a theme
// presses, a field inside a group box among them.
class CTestdialog : public QDialog {
public:
    CTestdialog()
    {
        auto* spalte = new QVBoxLayout(this);
        auto* gruppe = Name(new QGroupBox(QStringLiteral("Projekt"), this), "gruppe");
        auto* gruppenspalte = new QVBoxLayout(gruppe);
        gruppenspalte->addWidget(Name(new QLineEdit(gruppe), "feldInGruppe"));
        spalte->addWidget(gruppe);
        spalte->addWidget(Name(new QLineEdit(this), "feld"));
        spalte->addWidget(Name(new QCheckBox(QStringLiteral("Kästchen"), this), "kaestchen"));
        spalte->addWidget(Name(new QRadioButton(QStringLiteral("Option"), this), "option"));
        auto* werkzeug = Name(new QToolButton(this), "werkzeug");
        werkzeug->setText(QStringLiteral("W"));
        werkzeug->setFocusPolicy(Qt::StrongFocus);
        spalte->addWidget(werkzeug);
        auto* auswahl = Name(new QComboBox(this), "auswahl");
        auswahl->addItems({QStringLiteral("eins"), QStringLiteral("zwei")});
        spalte->addWidget(auswahl);
        auto* start = Name(new QPushButton(QStringLiteral("&Start"), this), "start");
        start->setDefault(true);
        auto* weiter = Name(new QPushButton(QStringLiteral("&Weiter"), this), "weiter");
        weiter->setAutoDefault(true);
        auto* ende = Name(new QPushButton(QStringLiteral("&Ende"), this), "ende");
        ende->setAutoDefault(false);
        for (QPushButton* k : {start, weiter, ende}) {
            spalte->addWidget(k);
            connect(k, &QPushButton::clicked, this, [this, k] { ++geklickt[k->objectName().toStdString()]; });
        }
        connect(static_cast<QAbstractButton*>(findChild<QCheckBox*>()), &QAbstractButton::toggled, this,
                [this] { ++geklickt["kaestchen"]; });
        connect(static_cast<QAbstractButton*>(findChild<QRadioButton*>()), &QAbstractButton::toggled, this,
                [this] { ++geklickt["option"]; });
        connect(werkzeug, &QToolButton::clicked, this, [this] { ++geklickt["werkzeug"]; });
    }

    std::map<std::string, int> geklickt;

private:
    template <class T>
    static T* Name(T* w, const char* name)
    {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    }
};

class Eingabetaste : public ::testing::Test {
protected:
    // A new dialog made under the theme, shown and active.
    void Oeffne()
    {
        dialog.reset();
        dialog = std::make_unique<CTestdialog>();
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    }
    void TearDown() override { dialog.reset(); }

    // The key typed with the focus on the control named fokus.
    void Tippe(const char* fokus, Qt::Key taste, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        auto* w = dialog->findChild<QWidget*>(QString::fromLatin1(fokus));
        ASSERT_NE(w, nullptr) << fokus;
        w->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(w->hasFocus()) << fokus;
        QTest::keyClick(w, taste, mods);
    }

    CKnopftastenWieGtk thema;  // made first: it sees the dialog's widgets made
    std::unique_ptr<CTestdialog> dialog;
};

TEST_F(Eingabetaste, ReturnUndEnterWieUnterQtsEigenemThema)
{
    const struct {
        const char* fokus;
        Qt::Key taste;
        Qt::KeyboardModifiers mods;
        std::map<std::string, int> geklickt;
    } faelle[] = {
        {"feldInGruppe", Qt::Key_Return, Qt::NoModifier, {{"start", 1}}},
        {"feldInGruppe", Qt::Key_Enter, Qt::KeypadModifier, {{"start", 1}}},
        {"feld", Qt::Key_Return, Qt::NoModifier, {{"start", 1}}},
        {"kaestchen", Qt::Key_Return, Qt::NoModifier, {{"start", 1}}},
        {"kaestchen", Qt::Key_Enter, Qt::KeypadModifier, {{"start", 1}}},
        {"option", Qt::Key_Return, Qt::NoModifier, {{"start", 1}}},
        {"werkzeug", Qt::Key_Return, Qt::NoModifier, {{"start", 1}}},
        {"auswahl", Qt::Key_Return, Qt::NoModifier, {{"start", 1}}},
        {"ende", Qt::Key_Return, Qt::NoModifier, {{"start", 1}}},
        {"ende", Qt::Key_Enter, Qt::KeypadModifier, {{"start", 1}}},
        {"start", Qt::Key_Return, Qt::NoModifier, {{"start", 1}}},
        // Qt's auto-default button presses itself on Return, under every theme
        {"weiter", Qt::Key_Return, Qt::NoModifier, {{"weiter", 1}}},
        // Space presses the focused button, under every theme
        {"ende", Qt::Key_Space, Qt::NoModifier, {{"ende", 1}}},
        {"kaestchen", Qt::Key_Space, Qt::NoModifier, {{"kaestchen", 1}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.fokus) + " " + QKeySequence(f.taste | f.mods).toString().toStdString());
        Oeffne();
        Tippe(f.fokus, f.taste, f.mods);
        EXPECT_EQ(dialog->geklickt, f.geklickt);
        EXPECT_EQ(thema.Druecke(), 0);
    }
}

// A window that takes Return on a button itself (a filter on its OK button,
// installed after the button was made) still gets it; the key passes on to
// the dialog only after that.
TEST_F(Eingabetaste, FilterDesFenstersSiehtReturnZuerst)
{
    Oeffne();
    int gesehen = 0;
    struct CFilter : QObject {
        explicit CFilter(int& n) : gesehen(n) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return) {
                ++gesehen;
                return true;
            }
            return false;
        }
        int& gesehen;
    } filter(gesehen);
    auto* ende = dialog->findChild<QPushButton*>(QStringLiteral("ende"));
    ende->installEventFilter(&filter);
    Tippe("ende", Qt::Key_Return);
    EXPECT_EQ(gesehen, 1);
    EXPECT_EQ(dialog->geklickt, (std::map<std::string, int>{}));
    ende->removeEventFilter(&filter);
}

} // namespace

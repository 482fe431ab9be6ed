// What a screen reader hears and what assistive tools can do: the accessible names,
// descriptions, roles, states and actions of the main window, the playfield's pictures, the game
// menu, the game-over dialog's title, code and links and the wizard's fields and cursor panels.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "app/mainwindow.h"
#include "buildsettings.h"
#include "controls/gamemenu.h"
#include "desktop/cursorregistry.h"
#include "fakedialogs.h"
#include "game/holeview.h"
#include "game/playfield.h"
#include "gameover/gameoverdialog.h"
#include "imageset/cursorcaptions.h"
#include "imageset/setwizard.h"
#include "startedwindow.h"

namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(accessible, nullptr) << widget->objectName().toStdString();
  return accessible;
}

QString Name(QWidget* widget) { return Accessible(widget)->text(QAccessible::Name); }
QString Description(QWidget* widget) { return Accessible(widget)->text(QAccessible::Description); }

QStringList Actions(QWidget* widget) {
  QAccessibleActionInterface* actions = Accessible(widget)->actionInterface();
  return actions ? actions->actionNames() : QStringList();
}

// What an assistive tool does to click a control; the press follows from the event loop.
void Press(QWidget* widget) {
  QAccessibleActionInterface* actions = Accessible(widget)->actionInterface();
  ASSERT_NE(actions, nullptr) << widget->objectName().toStdString();
  actions->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
}

// The names of everything below `root` in the accessible tree, depth first.
void CollectNames(QAccessibleInterface* root, QStringList& names) {
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    if (!child) continue;
    names << child->text(QAccessible::Name);
    CollectNames(child, names);
  }
}

template <typename Control>
Control* Child(const QWidget& parent, const QString& name) {
  auto* control = parent.findChild<Control*>(name);
  EXPECT_NE(control, nullptr) << "no control named " << name.toStdString();
  return control;
}

// Each widget with the name it is read out by, and a description that says more.
struct Spoken {
  QWidget* widget;
  QString name;
};

void ExpectSpoken(const std::vector<Spoken>& cases) {
  for (const Spoken& spoken : cases) {
    const std::string control = spoken.widget->objectName().toStdString();
    EXPECT_EQ(Name(spoken.widget), spoken.name) << control;
    const QString description = Description(spoken.widget);
    EXPECT_GT(description.size(), 10) << control;
    EXPECT_NE(description, spoken.name) << control;
  }
}

TEST(Accessibility, PlayfieldNamesTheBannerTheHolesAndTheCountersWithTheirValues) {
  QWidget window;
  Playfield field{window};
  field.preparePlayfield(38, 9);
  std::vector<Spoken> cases{
      {field.banner, "Splatto"}, {field.scoreCounter, "Score: 38"}, {field.timeCounter, "Time left: 9"}};
  for (int hole = 1; hole <= kHoleCount; ++hole) {
    cases.push_back({field.holeView(hole), QStringLiteral("Hole %1").arg(hole)});
  }
  ExpectSpoken(cases);
  EXPECT_NE(Description(field.holeView(7)), Description(field.holeView(6))) << "hole 7 also starts a round";

  field.drawScore(1234);
  field.drawTime(0);
  EXPECT_EQ(Name(field.scoreCounter), "Score: 1234");
  EXPECT_EQ(Name(field.timeCounter), "Time left: 0");
}

TEST(Accessibility, GameOverDialogNamesTheCodeAndTheLinksWithTheirAddresses) {
  GameOverDialog dialog;
  auto* mailLink = Child<QLabel>(dialog, "mailLink");
  auto* webLink = Child<QLabel>(dialog, "webLink");
  ExpectSpoken({{Child<QLineEdit>(dialog, "codeEdit"), "Score code"},
                {mailLink, "Mail the author: " + QString::fromUtf8(settings::kAuthorMail)},
                {webLink, "Web site: " + QString::fromUtf8(settings::kWebAddress)}});
  for (QLabel* link : {mailLink, webLink}) {
    EXPECT_EQ(Accessible(link)->role(), QAccessible::Link);
    EXPECT_TRUE(Accessible(link)->state().focusable);
  }
}

// The panels are read as radio buttons named by their captions; the chosen one is checked.
TEST(Accessibility, WizardCursorPanelsAreRadioButtonsNamedByTheirCaptions) {
  FakeDialogs dialogs;
  CursorRegistry cursors;
  SetWizard wizard{dialogs, cursors};
  wizard.show();
  wizard.chooseCursor(5);
  std::vector<Spoken> cases;
  for (int n = 1; n <= kCursorCount; ++n) {
    cases.push_back({Child<QFrame>(wizard, QStringLiteral("cursorPanel%1").arg(n)),
                     QString::fromLatin1(kCursorCaptions[std::size_t(n - 1)])});
  }
  ExpectSpoken(cases);
  for (int n = 1; n <= kCursorCount; ++n) {
    QAccessibleInterface* panel = Accessible(cases[std::size_t(n - 1)].widget);
    EXPECT_EQ(panel->role(), QAccessible::RadioButton) << n;
    EXPECT_TRUE(panel->state().checkable) << n;
    EXPECT_EQ(panel->state().checked, n == 5) << n;
  }
}

// Every hole is a push button whose press action throws at it, as a mouse press does; only the
// start hole takes the focus.
TEST(Accessibility, EveryHoleIsAPushButtonThatItsActionPresses) {
  QWidget window;
  Playfield field{window};
  std::vector<int> pressed;
  QObject::connect(&field, &Playfield::holePressed, [&pressed](int hole) { pressed.push_back(hole); });
  for (int hole = 1; hole <= kHoleCount; ++hole) {
    HoleView* view = field.holeView(hole);
    EXPECT_EQ(Accessible(view)->role(), QAccessible::Button) << hole;
    ASSERT_FALSE(Actions(view).isEmpty()) << hole;
    EXPECT_EQ(Actions(view).front(), QAccessibleActionInterface::pressAction()) << hole;
    EXPECT_EQ(Accessible(view)->state().focusable, hole == kStartHole) << hole;
    pressed.clear();
    Press(view);
    EXPECT_EQ(pressed, std::vector<int>{hole});
  }
}

class AccessibleMainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.attach(gameOver_, wizard_);
    ASSERT_TRUE(ShowAndFinishStartUp(window_));
  }

  HoleView* hole(int number) { return window_.playfield().holeView(number); }

  FakeDialogs dialogs_;
  MainWindow window_{dialogs_, {"splatto"}};
  GameOverDialog gameOver_;
  QDialog wizard_;
};

// The window is a frame named by its caption; the start hole's action starts the round: the
// countdown runs as after a click.
TEST_F(AccessibleMainWindowTest, WindowIsAFrameAndTheStartHolesActionStartsARound) {
  EXPECT_EQ(Accessible(&window_)->role(), QAccessible::Window);
  EXPECT_EQ(Name(&window_), "Splatto");
  Press(hole(kStartHole));
  EXPECT_EQ(window_.round().phase(), GamePhase::Countdown);
  EXPECT_TRUE(window_.roundTimer().isActive());
}

// While a modal window blocks the main window, a hole's action does nothing, as a click there
// does nothing.
TEST_F(AccessibleMainWindowTest, ActionsWaitWhileAModalWindowIsOpen) {
  wizard_.setWindowModality(Qt::ApplicationModal);
  wizard_.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &wizard_);
  Press(hole(kStartHole));
  EXPECT_EQ(window_.round().phase(), GamePhase::Idle);
  wizard_.hide();
  Press(hole(kStartHole));
  EXPECT_EQ(window_.round().phase(), GamePhase::Countdown);
}

// The game menu has a name; opened from the keyboard its first entry is highlighted, so that a
// screen reader says where the focus is; opened by the mouse, none is.
TEST_F(AccessibleMainWindowTest, GameMenuIsNamedAndTheKeyboardHighlightsItsFirstEntry) {
  QMenu* menu = window_.gameMenu().popupMenu();
  EXPECT_EQ(Accessible(menu)->role(), QAccessible::PopupMenu);
  EXPECT_EQ(Name(menu), "Game menu");
  struct Way {
    const char* name;
    std::function<void()> open;
    QString highlighted;
  };
  const std::vector<Way> ways{
      {"Menu key", [&] { QTest::keyClick(&window_, Qt::Key_Menu); }, "&Load NEW Custom Image SET..."},
      {"Shift+F10", [&] { QTest::keyClick(&window_, Qt::Key_F10, Qt::ShiftModifier); },
       "&Load NEW Custom Image SET..."},
      {"right click",
       [&] {
         QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5), window_.mapToGlobal(QPoint(5, 5)));
         QApplication::sendEvent(window_.playfield().bannerPanel, &click);
       },
       QString()},
  };
  for (const Way& way : ways) {
    way.open();
    EXPECT_TRUE(menu->isVisible()) << way.name;
    EXPECT_EQ(menu->activeAction() ? menu->activeAction()->text() : QString(), way.highlighted) << way.name;
    menu->hide();
  }
}

// The dialog is read as a dialog, and its title once: the white shadow under it is left out.
TEST(Accessibility, GameOverDialogReadsItsTitleOnce) {
  GameOverDialog dialog;
  QAccessibleInterface* root = Accessible(&dialog);
  EXPECT_EQ(root->role(), QAccessible::Dialog);
  QStringList names;
  CollectNames(root, names);
  EXPECT_EQ(names.count("Game Over"), 1) << names.join(" | ").toStdString();
  EXPECT_TRUE(names.contains("Score code"));
  for (int i = 0; i < root->childCount(); ++i) EXPECT_EQ(root->indexOfChild(root->child(i)), i);
}

// A link's press action opens it, as a click does. The tool has its answer first: opening a
// link may show a box, whose wait would hold the tool's call.
TEST(Accessibility, LinkActionsOpenTheLinks) {
  GameOverDialog dialog;
  std::vector<std::pair<QString, bool>> opened;
  dialog.openLink = [&](const QString& address, bool mail) { opened.emplace_back(address, mail); };
  Accessible(Child<QLabel>(dialog, "mailLink"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(opened.empty()) << "opened before the action returned";
  opened.clear();
  QCoreApplication::processEvents();
  ASSERT_EQ(opened.size(), 1U);
  opened.clear();
  Press(Child<QLabel>(dialog, "mailLink"));
  Press(Child<QLabel>(dialog, "webLink"));
  const std::vector<std::pair<QString, bool>> expected{{QString::fromUtf8(settings::kAuthorMail), true},
                                                       {QString::fromUtf8(settings::kWebAddress), false}};
  EXPECT_EQ(opened, expected);
}

// A cursor panel's press action chooses it, as a click does.
TEST(Accessibility, CursorPanelActionsChooseTheirCursor) {
  FakeDialogs dialogs;
  CursorRegistry cursors;
  SetWizard wizard{dialogs, cursors};
  wizard.show();
  for (const int n : {6, 2, 7}) {
    auto* panel = Child<QFrame>(wizard, QStringLiteral("cursorPanel%1").arg(n));
    EXPECT_EQ(Actions(panel).front(), QAccessibleActionInterface::pressAction());
    Press(panel);
    EXPECT_EQ(wizard.selectedCursor(), n);
    EXPECT_TRUE(Accessible(panel)->state().checked) << n;
  }
}

// The wizard's fields and Browse buttons are named by what they hold and browse for; the comment
// fields by the score bands the game judges with.
TEST(Accessibility, WizardFieldsAndBrowseButtonsSayWhatTheyAreFor) {
  FakeDialogs dialogs;
  CursorRegistry cursors;
  SetWizard wizard{dialogs, cursors};
  const std::vector<std::pair<const char*, QString>> cases{
      {"popUpStripEdit", "BMP File 1 (PICT1.BMP) :"},
      {"pieStripEdit", "BMP File 2 (PICT2.BMP) :"},
      {"outputEdit", "Output File (.SET File) :"},
      {"popUpStripBrowse", "Browse for BMP File 1 (PICT1.BMP)"},
      {"pieStripBrowse", "Browse for BMP File 2 (PICT2.BMP)"},
      {"outputBrowse", "Browse for the Output File (.SET File)"},
      {"setNameEdit", "Image Set Name (Appears in Title Bar):"},
      {"message1Edit", "End-of-game message, first part"},
      {"message2Edit", "End-of-game message, second part"},
      {"commentEdit1", "Comment for scores 0 to 5"},
      {"commentEdit2", "Comment for scores 6 to 20"},
      {"commentEdit3", "Comment for scores 21 to 40"},
      {"commentEdit4", "Comment for scores 41 to 80"},
      {"commentEdit5", "Comment for scores 81 to 130"},
      {"commentEdit6", "Comment for scores 131 to 190"},
      {"commentEdit7", "Comment for scores 191 to 230"},
      {"commentEdit8", "Comment for scores 231 and above"},
  };
  for (const auto& [name, spoken] : cases) {
    EXPECT_EQ(Name(Child<QWidget>(wizard, QString::fromLatin1(name))), spoken) << name;
  }
}

}  // namespace

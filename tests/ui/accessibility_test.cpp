// What a screen reader hears: the accessible names, descriptions, roles and states of the
// playfield's pictures, the game-over dialog's code and links and the wizard's cursor panels.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "buildsettings.h"
#include "desktop/cursorregistry.h"
#include "fakedialogs.h"
#include "game/holeview.h"
#include "game/playfield.h"
#include "gameover/gameoverdialog.h"
#include "imageset/cursorcaptions.h"
#include "imageset/setwizard.h"

namespace {

QAccessibleInterface* Accessible(QWidget* widget) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(accessible, nullptr) << widget->objectName().toStdString();
  return accessible;
}

QString Name(QWidget* widget) { return Accessible(widget)->text(QAccessible::Name); }
QString Description(QWidget* widget) { return Accessible(widget)->text(QAccessible::Description); }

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
  std::vector<Spoken> cases{{field.banner, "Splatto"}, {field.scoreCounter, "Score: 38"},
                            {field.timeCounter, "Time left: 9"}};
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

}  // namespace

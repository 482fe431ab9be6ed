// The image set wizard's controls as the tests reach them: by the object names that say what
// they are.
#pragma once

#include <gtest/gtest.h>

#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <array>

#include "controls/bargauge.h"
#include "imageset/setwizard.h"

struct SetWizardControls {
  QStackedWidget* pages = nullptr;
  QPushButton* backButton = nullptr;
  QPushButton* nextButton = nullptr;
  QPushButton* cancelButton = nullptr;

  QLineEdit* popUpStripEdit = nullptr;
  QPushButton* popUpStripBrowse = nullptr;
  QLineEdit* pieStripEdit = nullptr;
  QPushButton* pieStripBrowse = nullptr;
  QLineEdit* outputEdit = nullptr;
  QPushButton* outputBrowse = nullptr;

  QLineEdit* setNameEdit = nullptr;
  QLineEdit* message1Edit = nullptr;
  QLineEdit* message2Edit = nullptr;
  std::array<QLineEdit*, kCommentCount> commentEdits{};  // bands 1 to 8 at indexes 0 to 7

  std::array<QFrame*, kCursorCount> cursorPanels{};  // cursors 1 to 7 at indexes 0 to 6

  BarGauge* progressGauge = nullptr;
};

// The child of `wizard` named `name`; the test fails when there is none.
template <typename T>
void FindControl(const SetWizard& wizard, const QString& name, T*& control) {
  control = wizard.findChild<T*>(name);
  ASSERT_NE(control, nullptr) << "no " << T::staticMetaObject.className() << " named " << name.toStdString();
}

// Every control of `wizard`; call through ASSERT_NO_FATAL_FAILURE.
inline void FindControls(const SetWizard& wizard, SetWizardControls& controls) {
  FindControl(wizard, "pages", controls.pages);
  FindControl(wizard, "backButton", controls.backButton);
  FindControl(wizard, "nextButton", controls.nextButton);
  FindControl(wizard, "cancelButton", controls.cancelButton);
  FindControl(wizard, "popUpStripEdit", controls.popUpStripEdit);
  FindControl(wizard, "popUpStripBrowse", controls.popUpStripBrowse);
  FindControl(wizard, "pieStripEdit", controls.pieStripEdit);
  FindControl(wizard, "pieStripBrowse", controls.pieStripBrowse);
  FindControl(wizard, "outputEdit", controls.outputEdit);
  FindControl(wizard, "outputBrowse", controls.outputBrowse);
  FindControl(wizard, "setNameEdit", controls.setNameEdit);
  FindControl(wizard, "message1Edit", controls.message1Edit);
  FindControl(wizard, "message2Edit", controls.message2Edit);
  for (std::size_t i = 0; i < controls.commentEdits.size(); ++i) {
    FindControl(wizard, QStringLiteral("commentEdit%1").arg(i + 1), controls.commentEdits[i]);
  }
  for (std::size_t i = 0; i < controls.cursorPanels.size(); ++i) {
    FindControl(wizard, QStringLiteral("cursorPanel%1").arg(i + 1), controls.cursorPanels[i]);
  }
  FindControl(wizard, "progressGauge", controls.progressGauge);
}

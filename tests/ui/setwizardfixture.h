// A wizard of its own for each test: the two strip bitmaps and the output name in a fresh folder,
// the wizard's controls found, and the boxes it shows recorded.
#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include "desktop/cursorregistry.h"
#include "fakedialogs.h"
#include "imageset/setwizard.h"
#include "setwizardcontrols.h"
#include "testbitmaps.h"

class SetWizardFixture : public ::testing::Test {
 protected:
  // Writes the pop-up and pie strips at the game's sizes in two colours, names the output
  // `outputName` beside them and finds the controls; call through ASSERT_NO_FATAL_FAILURE.
  void prepareFiles(QRgb popUpColour, QRgb pieColour, const QString& outputName) {
    ASSERT_TRUE(folder_.isValid());
    bitmap1_ = place("pict1.bmp", BmpOf({559, 107}, popUpColour));
    bitmap2_ = place("pict2.bmp", BmpOf({1007, 106}, pieColour));
    output_ = folder_.filePath(outputName);
    ASSERT_NO_FATAL_FAILURE(FindControls(wizard_, controls_));
  }

  // A file of the folder holding `bytes`; its full name.
  QString place(const QString& name, const QByteArray& bytes) {
    QFile file(folder_.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return file.fileName();
  }

  QTemporaryDir folder_;
  QString bitmap1_;
  QString bitmap2_;
  QString output_;
  FakeDialogs dialogs_;
  CursorRegistry cursors_;
  SetWizard wizard_{dialogs_, cursors_};
  SetWizardControls controls_;
};

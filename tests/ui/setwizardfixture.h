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
  void PrepareFiles(QRgb popUpColour, QRgb pieColour, const QString& outputName) {
    ASSERT_TRUE(folder.isValid());
    bitmap1 = Place("pict1.bmp", BmpOf({559, 107}, popUpColour));
    bitmap2 = Place("pict2.bmp", BmpOf({1007, 106}, pieColour));
    output = folder.filePath(outputName);
    ASSERT_NO_FATAL_FAILURE(FindControls(wizard, controls));
  }

  // A file of the folder holding `bytes`; its full name.
  QString Place(const QString& name, const QByteArray& bytes) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    return file.fileName();
  }

  QTemporaryDir folder;
  QString bitmap1;
  QString bitmap2;
  QString output;
  FakeDialogs dialogs;
  CursorRegistry cursors;
  SetWizard wizard{dialogs, cursors};
  SetWizardControls controls;
};

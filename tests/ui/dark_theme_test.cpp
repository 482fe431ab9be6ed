// Under a dark theme (Fusion with a dark palette) the game-over dialog and the wizard keep the
// light background their fixed black, red and blue texts were chosen for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <algorithm>
#include <map>

#include "contrast.h"
#include "desktop/cursorregistry.h"
#include "fakedialogs.h"
#include "gameover/gameoverdialog.h"
#include "imageset/setwizard.h"

namespace {

// The colour most pixels of the picture have: a label's background.
QColor Background(const QImage& picture) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y)];
  }
  const auto most =
      std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; });
  return QColor(most->first);
}

// The pixel that differs most from the background: the text's colour where it is solid.
QColor Ink(const QImage& picture, QColor background) {
  QColor ink = background;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor pixel = picture.pixelColor(x, y);
      if (Contrast(pixel, background) > Contrast(ink, background)) ink = pixel;
    }
  }
  return ink;
}

class DarkThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QApplication::style()->name() != QLatin1String("fusion")) {
      QApplication::setStyle(QStyleFactory::create("Fusion"));
    }
    QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
    dark.setColor(QPalette::WindowText, QColor(0xe0, 0xe0, 0xe0));
    dark.setColor(QPalette::Text, QColor(0xe0, 0xe0, 0xe0));
    QApplication::setPalette(dark);
  }
  void TearDown() override { QApplication::setPalette(saved_); }

  // The label as it shows in its shown window.
  static QImage shown(QWidget& window, const char* label) {
    auto* control = window.findChild<QLabel*>(QString::fromLatin1(label));
    EXPECT_NE(control, nullptr) << label;
    if (!control) return {};
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(control->isVisible()) << label;
    return window.grab().toImage().copy(QRect(control->mapTo(&window, QPoint()), control->size()));
  }

 private:
  QPalette saved_ = QApplication::palette();
};

TEST_F(DarkThemeTest, DialogsKeepTheirLightBackgroundAndReadableText) {
  FakeDialogs dialogs;
  CursorRegistry cursors;
  GameOverDialog gameOver;
  SetWizard wizard{dialogs, cursors};
  struct Case {
    QWidget* window;
    const char* label;
    double minimumContrast;  // black text 7:1, the blue 4.5:1, the red 3:1
  };
  const std::vector<Case> cases{{&gameOver, "disclaimerLabel", 7}, {&gameOver, "authorNoteLabel", 7},
                                {&gameOver, "webLink", 4.5},       {&gameOver, "updatesLabel", 3},
                                {&wizard, "filesIntroLabel", 7},   {&wizard, "bitmapsLabel", 7}};
  for (const Case& c : cases) {
    const QImage label = shown(*c.window, c.label);
    const QColor background = Background(label);
    EXPECT_GT(background.lightness(), 200) << c.label;
    EXPECT_GE(Contrast(Ink(label, background), background), c.minimumContrast) << c.label;
  }
}

}  // namespace

// Under each style a desktop may set for Qt programs (Debian's adwaita-qt6 adds Adwaita,
// Adwaita-Dark and the high-contrast ones to Qt's own), the game-over dialog and the wizard keep
// their designed look: every button's text is readable on the button, and no field cuts its text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <set>

#include "contrast.h"
#include "desktop/cursorregistry.h"
#include "fakedialogs.h"
#include "gameover/endreport.h"
#include "gameover/gameoverdialog.h"
#include "imageset/setwizard.h"

namespace {

// The least contrast of normal text on its background (WCAG 2, level AA).
constexpr double kLeastContrast = 4.5;
// Letters that reach above the capitals and below the line.
const QString kTallAndDeep = QStringLiteral("ÅÉgjpqy");

// The control as its window shows it, or a window by itself.
QImage Shown(QWidget& control) {
  QWidget* window = control.window();
  if (window == &control) return control.grab().toImage();
  return window->grab().toImage().copy(QRect(control.mapTo(window, QPoint()), control.size()));
}

// The strongest contrast of a text against what its pixels show without it; 0 when it changes
// no pixel.
double TextContrast(const QImage& withText, const QImage& without) {
  double best = 0;
  for (int y = 0; y < withText.height(); ++y) {
    for (int x = 0; x < withText.width(); ++x) {
      if (withText.pixel(x, y) != without.pixel(x, y)) {
        best = std::max(best, Contrast(withText.pixelColor(x, y), without.pixelColor(x, y)));
      }
    }
  }
  return best;
}

// The rows in which the text changes a pixel of the control.
std::set<int> InkRows(const QImage& withText, const QImage& without) {
  std::set<int> rows;
  for (int y = 0; y < withText.height(); ++y) {
    for (int x = 0; x < withText.width(); ++x) {
      if (withText.pixel(x, y) != without.pixel(x, y)) rows.insert(y);
    }
  }
  return rows;
}

// A window's picture with its buttons' and fields' texts, and without, one control at a time.
class TextOf {
 public:
  explicit TextOf(QPushButton& button) : withText_(Shown(button)) {
    const QString text = button.text();
    button.setText(QString());
    without_ = Shown(button);
    button.setText(text);
  }

  TextOf(QLineEdit& field, const QString& text) {
    const QString kept = field.text();
    field.setText(text);
    field.setCursorPosition(0);
    withText_ = Shown(field);
    field.clear();
    without_ = Shown(field);
    field.setText(kept);
  }

  double contrast() const { return TextContrast(withText_, without_); }
  int inkRows() const { return int(InkRows(withText_, without_).size()); }

 private:
  QImage withText_;
  QImage without_;
};

// How many rows the field's text takes where it has all the height it needs: in a field of the
// same style, font, palette and width, three times as high.
int RowsNeeded(const QLineEdit& field, const QString& text) {
  QLineEdit twin;
  twin.setStyle(field.style());
  twin.setFont(field.font());
  twin.setPalette(field.palette());
  twin.resize(field.width(), 3 * field.height());
  return TextOf(twin, text).inkRows();
}

class DesktopStyleTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    if (!QStyleFactory::keys().contains(QString::fromLatin1(GetParam()), Qt::CaseInsensitive)) {
      GTEST_SKIP() << GetParam() << " is not installed (adwaita-qt6 brings the Adwaita styles)";
    }
    QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(GetParam())));
    ASSERT_TRUE(folder_.isValid());
  }

  void TearDown() override {
    QApplication::setStyle(QStyleFactory::create(savedStyle_));
    QApplication::setPalette(savedPalette_);
  }

  // Each enabled button of the window readable on itself, each field showing its text whole.
  static void expectReadable(QWidget& window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
      if (!button->isVisible() || !button->isEnabled()) continue;
      EXPECT_GE(TextOf(*button).contrast(), kLeastContrast) << button->objectName().toStdString();
    }
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
      if (!field->isVisible()) continue;
      field->clearFocus();  // no text cursor
      const QString text = field->objectName() == "codeEdit" ? kTallAndDeep.toUpper() : kTallAndDeep;
      const int rows = TextOf(*field, text).inkRows();
      EXPECT_GT(rows, 8) << field->objectName().toStdString();
      EXPECT_EQ(rows, RowsNeeded(*field, text)) << field->objectName().toStdString() << ": its text is cut";
    }
  }

  // Two files that page 0 of the wizard finds, and an output name beside them.
  void fillFilesPage(SetWizard& wizard) {
    const QDir dir(folder_.path());
    for (const char* name : {"popUpStripEdit", "pieStripEdit"}) {
      QFile file(dir.filePath(QString::fromLatin1(name) + ".bmp"));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      wizard.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(file.fileName());
    }
    wizard.findChild<QLineEdit*>(QStringLiteral("outputEdit"))->setText(dir.filePath("styled.set"));
  }

  QTemporaryDir folder_;

 private:
  QString savedStyle_ = QApplication::style()->name();
  QPalette savedPalette_ = QApplication::palette();
};

TEST_P(DesktopStyleTest, GameOverDialogButtonAndCodeFieldStayReadable) {
  GameOverDialog dialog;
  GameTexts texts;
  LoadDefaultTexts(texts);
  FakeDialogs dialogs;
  ClockRandomSource random(5);
  ShowEndReport(86, texts, dialog, dialogs, random);
  expectReadable(dialog);
}

TEST_P(DesktopStyleTest, WizardButtonsAndFieldsStayReadableOnItsFirstTwoPages) {
  FakeDialogs dialogs;
  CursorRegistry cursors;
  SetWizard wizard{dialogs, cursors};
  wizard.show();
  {
    SCOPED_TRACE("files page");
    expectReadable(wizard);
  }
  ASSERT_NO_FATAL_FAILURE(fillFilesPage(wizard));
  wizard.goNext();
  ASSERT_EQ(wizard.findChild<QStackedWidget*>(QStringLiteral("pages"))->currentIndex(), 1);
  SCOPED_TRACE("data page");
  expectReadable(wizard);
}

INSTANTIATE_TEST_SUITE_P(InstalledStyles, DesktopStyleTest,
                         ::testing::Values("Fusion", "Windows", "Adwaita", "Adwaita-Dark", "HighContrastInverse"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           QString name = QString::fromLatin1(info.param);
                           return name.remove(u'-').toStdString();
                         });

}  // namespace

// The main window's system menu, its four commands and the start-up command line.
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>

#include "app/commandline.h"
#include "app/mainwindow.h"
#include "buildsettings.h"
#include "controls/gamemenu.h"
#include "desktop/filenames.h"
#include "desktop/userdialogs.h"

namespace {
// Clears the low four bits, so 0xF012 is looked up as 0xF010; a command can match its case only if
// its own low four bits are zero.
constexpr std::uint32_t kCommandMask = 0xFFF0;
const QString kPictureErrorTitle = QStringLiteral("Splatto");
const QString kNotABitmapFile = QStringLiteral("\"%1\" is not a readable bitmap file: %2.");

FileQuestion BitmapQuestion(const QString& title, const QString& start) {
  FileQuestion question;
  question.title = title;
  question.filter = QStringLiteral("Bitmap Files (*.BMP);;All Files (*.*)");
  question.defaultSuffix = QStringLiteral("BMP");
  question.start = start;
  return question;
}
}  // namespace

void MainWindow::addMenuEntries() {
  gameMenu_->addSeparator();
  gameMenu_->addItem(QStringLiteral("&Load NEW Custom Image SET..."), cmdLoadImageSet);
  gameMenu_->addItem(QStringLiteral("Use Image Set C&ompiler..."), cmdImageSetCompiler);
  gameMenu_->addSeparator();
  gameMenu_->addItem(QStringLiteral("&Change Images to New BMP Files..."), cmdChangeImages);
  gameMenu_->addItem(QStringLiteral("&Goto Splatto WebSite..."), cmdGotoWebSite);
}

// Right clicks on the banner and the white background reach here; the holes keep theirs.
void MainWindow::contextMenuEvent(QContextMenuEvent* event) {
  if (event->reason() == QContextMenuEvent::Mouse)
    gameMenu_->popup(event->globalPos());
  else
    gameMenu_->popupForKeyboard(mapToGlobal(QPoint(8, 8)));
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // The modifiers must be exactly Shift: Ctrl+Shift+F10 goes on to QWidget like any other key.
  const bool shiftF10 = event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier;
  if (event->key() == Qt::Key_Menu || shiftF10) {
    gameMenu_->popupForKeyboard(mapToGlobal(QPoint(8, 8)));
    return;
  }
  QWidget::keyPressEvent(event);
}

void MainWindow::handleSystemCommand(std::uint32_t command) {
  switch (command & kCommandMask) {
    case cmdGotoWebSite:
      // The handler is set from outside after construction, so the command does nothing while
      // there is none.
      if (openLink) openLink(QString::fromUtf8(settings::kWebAddress), false);
      return;
    case cmdImageSetCompiler:
      if (QDialog* wizard = wizard_.get()) dialogs_.showModal(*wizard);
      return;
    case cmdChangeImages:
      // Stopped before the first question opens, so the round stays stopped even if the player
      // cancels.
      round_.stop();
      changeImages();
      return;
    case cmdLoadImageSet:
      round_.stop();
      LoadImageSet({}, *this, dialogs_, loader_);
      return;
    default:
      return;
  }
}

// Neither strip is loaded until both files have been chosen. A pop-up strip that fails keeps the
// pie strip from being tried, and either failure returns before the texts, cursor and caption are
// reset.
void MainWindow::changeImages() {
  const auto first =
      dialogs_.askFile(this, BitmapQuestion(QStringLiteral("Please select Bitmap file 1 (PICT1.BMP)"), lastBitmap_));
  if (!first) return;
  // Remembered before anything is loaded, so the second question starts from this choice, and so
  // does the next use of the command even if the file proves unreadable.
  lastBitmap_ = *first;
  const auto second =
      dialogs_.askFile(this, BitmapQuestion(QStringLiteral("Please select Bitmap file 2 (PICT2.BMP)"), lastBitmap_));
  if (second) {
    lastBitmap_ = *second;
    if (!loadStripOrReport(Strip::PopUp, PathOf(*first)) || !loadStripOrReport(Strip::Pie, PathOf(*second))) return;
  }
  LoadDefaultTexts(texts_);
  setGameCursor(1);
  updateCaption();
}

bool MainWindow::loadStripOrReport(Strip strip, const std::filesystem::path& fileName) {
  const auto reason = loadStrip(strip, fileName);
  // Both places are filled by one arg call, so a file name that itself contains "%2" is shown as
  // it is; two chained calls would put the reason into the name.
  if (reason) dialogs_.errorBox(this, kPictureErrorTitle, kNotABitmapFile.arg(DisplayName(fileName), *reason));
  return !reason;
}

// The parameters stay bytes up to the file system, so that any name the system allows loads.
void MainWindow::readCommandLine() {
  const auto parameter = [this](std::size_t number) {
    // Entry 0 is the program's own name. A missing parameter becomes an empty text, which is
    // neither a switch nor a BMP name.
    return number < arguments_.size() ? arguments_[number] : std::string();
  };
  const StartRequest request = ParseCommandLine(parameter(1), parameter(2));
  if (request.loadSet) {
    LoadImageSet(PathOfArgument(request.setName), *this, dialogs_, loader_);
    return;
  }
  // Only a pop-up strip that fails to load ends the work here; with "x PIE.BMP" there is none, and
  // the pie strip is still loaded.
  if (request.popUp && !loadStripOrReport(Strip::PopUp, PathOfArgument(*request.popUp))) return;
  if (request.pie) loadStripOrReport(Strip::Pie, PathOfArgument(*request.pie));
}

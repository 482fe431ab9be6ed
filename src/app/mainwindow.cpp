// The main game window and its start-up when first shown.
#include "app/mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QResizeEvent>
#include <utility>

#include "controls/gamemenu.h"
#include "desktop/accessibleaction.h"
#include "desktop/gamecursors.h"
#include "desktop/userdialogs.h"
#include "desktop/windowsystem.h"
#include "game/singlebyte.h"
#include "gameover/endreport.h"
#include "gameover/gameoverdialog.h"

namespace {
constexpr int kClientWidth = 591;
constexpr int kClientHeight = 477;
constexpr int kTickMs = 100;
// A window manager reports a maximise as a size change followed by the new state.
constexpr int kSizeSettleMs = 100;
}  // namespace

MainWindow::MainWindow(UserDialogs& dialogs, std::vector<std::string> arguments)
    : dialogs_(dialogs), arguments_(std::move(arguments)) {
  // Assistive tools know the game's window as a frame, like any application's main window.
  InstallAccessible<MainWindow, &WithRole<MainWindow, QAccessible::Window>>();
  resize(kClientWidth, kClientHeight);
  setMinimumSize(kClientWidth, kClientHeight);
  // The keys reach the window from the start hole, which holds the focus; Tab stays there.
  setFocusPolicy(Qt::ClickFocus);
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, Qt::white);
  setPalette(background);
  setToolTip(QStringLiteral("Right-click, Menu key or Shift+F10: game menu"));

  playfield_ = new Playfield(*this);
  connect(playfield_, &Playfield::holePressed, this, [this](int hole) { round_.press(hole); });
  gameMenu_ = new GameMenu(*this);
  connect(gameMenu_, &GameMenu::systemCommand, this, [this](std::uint16_t command) { handleSystemCommand(command); });

  roundTimer_.setInterval(kTickMs);
  roundTimer_.setTimerType(Qt::PreciseTimer);
  connect(&roundTimer_, &QTimer::timeout, this, [this] { round_.tick(); });
  sizeCheck_.setSingleShot(true);
  sizeCheck_.setInterval(kSizeSettleMs);
  connect(&sizeCheck_, &QTimer::timeout, this, &MainWindow::keepFixedSize);
}

void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  runStartUpThrough(StartUpStage::Shown);
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  runStartUpThrough(StartUpStage::Painted);
}

void MainWindow::runStartUpThrough(StartUpStage last) {
  while (startUpStage_ < last) {
    startUpStage_ = static_cast<StartUpStage>(static_cast<int>(startUpStage_) + 1);
    runStartUpStage(startUpStage_);
  }
}

void MainWindow::queueStartUpThrough(StartUpStage last) {
  QMetaObject::invokeMethod(
      this, [this, last] { runStartUpThrough(last); }, Qt::QueuedConnection);
}

// The busy cursor covers the start-up work that can take a while: decoding the cursors and the
// command line, which may load a set or ask for one. It is set once the window is on screen,
// where it shows; loading the desktop's animated busy cursor earlier, with no window to show it
// on, would only delay the first picture.
void MainWindow::runStartUpStage(StartUpStage stage) {
  switch (stage) {
    case StartUpStage::NotStarted:
      return;
    case StartUpStage::Shown:
      startUp();
      return;
    case StartUpStage::Painted:
      queueStartUpThrough(StartUpStage::OnScreen);
      return;
    case StartUpStage::OnScreen:
      queueStartUpThrough(StartUpStage::CommandLine);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      registerGameCursors();
      return;
    case StartUpStage::CommandLine:
      queueStartUpThrough(StartUpStage::Deferred);
      readCommandLine();
      centreContent();
      QApplication::restoreOverrideCursor();
      return;
    case StartUpStage::Deferred:
      if (const auto finish = std::exchange(finishStartUp_, {})) finish();
      return;
  }
}

void MainWindow::attach(GameOverDialog& gameOver, QDialog& wizard) {
  gameOverDialog_.adopt(gameOver);
  wizard_.adopt(wizard);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  centreContent();
  // The fixed size needs no undoing; so the first showing, which brings it, leaves no timer behind.
  if (event->size() != QSize(kClientWidth, kClientHeight)) sizeCheck_.start();
}

void MainWindow::keepFixedSize() {
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) || TilingCompositor()) return;
  // KWin ignores a size asked for while the player drags the frame, and keeps the dragged one:
  // the size is put back once the button is let go.
  if (PointerButtonHeld()) return sizeCheck_.start();
  resize(kClientWidth, kClientHeight);
}

void MainWindow::startUp() {
  addMenuEntries();
  QGuiApplication::setApplicationDisplayName(windowTitle());
  round_.resetToIdle();
  LoadDefaultTexts(texts_);
  setGameCursor(1);
  playfield_->preparePlayfield(round_.playerScore(), round_.timeLeft());
  updateCaption();
}

void MainWindow::centreContent() { playfield_->centreContent(width(), height()); }

// Decoded once the window is on screen: until the busy cursor ends no control shows its own, so
// the controls given a number before (cursor 1) take their cursor from the registry here.
void MainWindow::registerGameCursors() {
  for (int number = 1; number <= 7; ++number)
    if (const auto cursor = LoadGameCursor(number)) cursors_.registerCursor(number, *cursor);
  setGameCursor(static_cast<std::uint8_t>(CursorNumberOf(*this)));
}

void MainWindow::setGameCursor(std::uint8_t number) { playfield_->setGameCursor(number, cursors_); }

// Qt takes "[*]" in a title for its mark of unsaved changes; doubled, it shows as written.
void MainWindow::updateCaption() {
  setWindowTitle(DisplayText(CaptionFor(texts_)).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

std::optional<QString> MainWindow::loadStrip(Strip strip, const std::filesystem::path& fileName) {
  return playfield_->loadStrip(StoreOf(strip), fileName);
}

void MainWindow::showEndReport(std::int32_t score) {
  GameOverDialog* gameOver = gameOverDialog_.get();
  if (!gameOver) return;
  // A round that runs out behind the wizard, which stays on top, opens its dialog above it.
  const QDialog* wizard = wizard_.ifMade();
  gameOver->setWindowFlag(Qt::WindowStaysOnTopHint, wizard && wizard->isVisible());
  ShowEndReport(score, texts_, *gameOver, dialogs_, random_);
}

// The main game window and its start-up when first shown.
#include "app/mainwindow.h"

#include <QApplication>
#include <QDialog>
#include <QResizeEvent>
#include <utility>

#include "desktop/gamecursors.h"
#include "game/singlebyte.h"
#include "desktop/userdialogs.h"
#include "controls/gamemenu.h"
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
  resize(kClientWidth, kClientHeight);
  setMinimumSize(kClientWidth, kClientHeight);
  setFocusPolicy(Qt::StrongFocus);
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

// The menu's tip shows where a right click opens the menu: over the banner, the counters and the
// white background, not over the holes.
void MainWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  startUp();
}

void MainWindow::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (painted_) return;
  painted_ = true;
  // Queued, so that the window reaches the screen first.
  QMetaObject::invokeMethod(this, &MainWindow::startUpOnScreen, Qt::QueuedConnection);
  QMetaObject::invokeMethod(this, &MainWindow::finishStartUp, Qt::QueuedConnection);
}

void MainWindow::attach(GameOverDialog& gameOver, QDialog& wizard) {
  gameOverDialog_.adopt(gameOver);
  wizard_.adopt(wizard);
}

void MainWindow::finishStartUp() {
  if (const auto finish = std::exchange(finishStartUp_, {})) finish();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  centreContent();
  // The fixed size needs no undoing; so the first showing, which brings it, leaves no timer behind.
  if (event->size() != QSize(kClientWidth, kClientHeight)) sizeCheck_.start();
}

void MainWindow::keepFixedSize() {
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  resize(kClientWidth, kClientHeight);
}

void MainWindow::startUp() {
  addMenuEntries();
  QGuiApplication::setApplicationDisplayName(windowTitle());
  round_.phase = GamePhase::Idle;
  round_.playerScore = 0;
  LoadDefaultTexts(texts_);
  setGameCursor(1);
  round_.timeLeft = kRoundSeconds;
  playfield_->preparePlayfield(round_.playerScore, round_.timeLeft);
  updateCaption();
}

// The busy cursor covers the start-up work that can take a while: decoding the cursors and the
// command line, which may load a set or ask for one. It is set once the window is on screen,
// where it shows; loading the desktop's animated busy cursor earlier, with no window to show it
// on, would only delay the first picture.
void MainWindow::startUpOnScreen() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  registerGameCursors();
  readCommandLine();
  centreContent();
  QApplication::restoreOverrideCursor();
}

void MainWindow::centreContent() { playfield_->centreContent(width(), height()); }

// Decoded once the window is on screen: until the busy cursor ends no control shows its own, so
// the controls given a number before (cursor 1) take their cursor from the registry now.
void MainWindow::registerGameCursors() {
  for (int number = 1; number <= 7; ++number)
    if (const auto cursor = LoadGameCursor(number)) cursors_.registerCursor(number, *cursor);
  setGameCursor(static_cast<std::uint8_t>(CursorNumberOf(*this)));
}

void MainWindow::setGameCursor(std::uint8_t number) { playfield_->setGameCursor(number, cursors_); }

// Qt takes "[*]" in a title for its mark of unsaved changes; doubled, it shows as written.
void MainWindow::updateCaption() {
  setWindowTitle(FromSingleByte(CaptionFor(texts_)).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

std::optional<QString> MainWindow::loadStrip(Strip strip, const std::filesystem::path& fileName) {
  return playfield_->loadStrip(StoreOf(strip), fileName);
}

void MainWindow::showEndReport(std::int32_t score) {
  finishStartUp();
  GameOverDialog* gameOver = gameOverDialog_.get();
  if (!gameOver) return;
  // A round that runs out behind the wizard, which stays on top, opens its dialog above it.
  const QDialog* wizard = wizard_.ifMade();
  gameOver->setWindowFlag(Qt::WindowStaysOnTopHint, wizard && wizard->isVisible());
  ShowEndReport(score, texts_, *gameOver, dialogs_, random_);
}

// The main game window and its start-up when first shown.
#include "app/tform1.h"

#include <QApplication>
#include <QResizeEvent>

#include "assets/gamecursors.h"
#include "game/picturebox.h"
#include "game/userdialogs.h"

namespace {
constexpr int kClientWidth = 591;
constexpr int kClientHeight = 477;
constexpr int kTickMs = 100;
}  // namespace

TForm1::TForm1(UserDialogs& dialogs, QStringList arguments)
    : dialogs_(dialogs), arguments_(std::move(arguments)) {
  resize(kClientWidth, kClientHeight);
  setMinimumSize(kClientWidth, kClientHeight);
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, Qt::white);
  setPalette(background);

  playfield_ = new Playfield(*this);
  connect(playfield_, &Playfield::holeMouseDown, this, [this](int hole) { round_.Image5MouseDown(hole); });

  animate_.setInterval(kTickMs);
  animate_.setTimerType(Qt::PreciseTimer);
  connect(&animate_, &QTimer::timeout, this, [this] { round_.AnimateTimer(); });
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TForm1::FormShow() {
  registerGameCursors();
  QGuiApplication::setApplicationDisplayName(windowTitle());
  round_.Phase = GamePhase::Idle;
  round_.PlayerScore = 0;
  SetGameCursor(1);
  round_.TimeLeft = kRoundSeconds;
  playfield_->PreparePlayfield(round_.PlayerScore, round_.TimeLeft);
  UpdateCaption();
  FormResize();
  QApplication::restoreOverrideCursor();
}

void TForm1::FormResize() { playfield_->FormResize(width(), height()); }

void TForm1::registerGameCursors() {
  for (int number = 1; number <= 7; ++number)
    if (const auto cursor = loadGameCursor(number)) cursors_.registerCursor(number, *cursor);
}

void TForm1::SetGameCursor(std::uint8_t number) { playfield_->SetGameCursor(number, cursors_); }

void TForm1::UpdateCaption() { setWindowTitle(QStringLiteral("Splatto")); }

void TForm1::ShowEndReport(std::int32_t) {}

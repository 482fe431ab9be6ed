// The main game window and its start-up when first shown.
#include "app/tform1.h"

#include <QApplication>
#include <QDialog>
#include <QResizeEvent>
#include <utility>

#include "assets/gamecursors.h"
#include "controls/systemmenu.h"
#include "game/endreport.h"
#include "game/picturebox.h"
#include "game/singlebyte.h"
#include "game/userdialogs.h"
#include "gameover/tform2.h"

namespace {
constexpr int kClientWidth = 591;
constexpr int kClientHeight = 477;
constexpr int kTickMs = 100;
}  // namespace

TForm1::TForm1(UserDialogs& dialogs, QStringList arguments)
    : dialogs_(dialogs), arguments_(std::move(arguments)) {
  // The widget is still hidden, so Qt holds the resize event back until the first showing. By then
  // playfield_, which FormResize dereferences, has been created.
  resize(kClientWidth, kClientHeight);
  setMinimumSize(kClientWidth, kClientHeight);
  setFocusPolicy(Qt::StrongFocus);
  setAutoFillBackground(true);
  QPalette background = palette();
  background.setColor(QPalette::Window, Qt::white);
  setPalette(background);

  playfield_ = new Playfield(*this);
  connect(playfield_, &Playfield::holeMouseDown, this, [this](int hole) { round_.Image5MouseDown(hole); });
  sysMen_ = new TSystemMenu(*this);
  connect(sysMen_, &TSystemMenu::systemCommand, this, [this](std::uint16_t command) { WMSysCommand(command); });

  animate_.setInterval(kTickMs);
  // Qt's default coarse timer may drift by about 5%, or 5 ms on each 100 ms tick.
  animate_.setTimerType(Qt::PreciseTimer);
  connect(&animate_, &QTimer::timeout, this, [this] { round_.AnimateTimer(); });
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Qt sends a show event at every showing, so without this flag hiding and showing the window
  // again would reset a round in progress.
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TForm1::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (painted_) return;
  painted_ = true;
  // Queued, so that the window reaches the screen first.
  QMetaObject::invokeMethod(this, &TForm1::finishStartUp, Qt::QueuedConnection);
}

// Reached from the event loop after the first paint and directly from ShowEndReport, whichever
// comes first, so it has to bear being called more than once.
void TForm1::finishStartUp() {
  playfield_->loadRoundPictures();
  // The member is emptied before the callback runs, so a second or nested call finds nothing left
  // to run.
  if (const auto finish = std::exchange(finishStartUp_, {})) finish();
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TForm1::FormShow() {
  AddMenuEntries();
  // Comes before SetGameCursor(1) below, which hands this registry to the playfield.
  registerGameCursors();
  // Reads the title the window had before UpdateCaption replaces it with the caption made from the
  // texts.
  QGuiApplication::setApplicationDisplayName(windowTitle());
  round_.Phase = GamePhase::Idle;
  round_.PlayerScore = 0;
  LoadDefaultTexts(texts_);
  SetGameCursor(1);
  // Set before PreparePlayfield, which is given the score and the time as they stand.
  round_.TimeLeft = kRoundSeconds;
  playfield_->PreparePlayfield(round_.PlayerScore, round_.TimeLeft);
  UpdateCaption();
  ReadCommandLine();
  FormResize();
  QApplication::restoreOverrideCursor();
}

void TForm1::FormResize() { playfield_->FormResize(width(), height()); }

void TForm1::registerGameCursors() {
  // A number whose cursor can't be loaded is skipped and stays unregistered; the others are still
  // tried.
  for (int number = 1; number <= 7; ++number)
    if (const auto cursor = loadGameCursor(number)) cursors_.registerCursor(number, *cursor);
}

void TForm1::SetGameCursor(std::uint8_t number) { playfield_->SetGameCursor(number, cursors_); }

// Qt takes "[*]" in a title for its mark of unsaved changes; doubled, it shows as written.
void TForm1::UpdateCaption() {
  setWindowTitle(FromSingleByte(CaptionFor(texts_)).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

std::optional<QString> TForm1::LoadStrip(Strip strip, const QString& fileName) {
  // Any strip other than Mole goes to the Pie store.
  return playfield_->LoadStrip(strip == Strip::Mole ? Store::Mole : Store::Pie, fileName);
}

void TForm1::ShowEndReport(std::int32_t score) {
  // Start-up work still waiting in the event queue is done now, before the dialog opens.
  finishStartUp();
  if (!form2_) return;
  // A round that runs out behind the wizard, which stays on top, opens its dialog above it.
  form2_->setWindowFlag(Qt::WindowStaysOnTopHint, form3_ && form3_->isVisible());
  ::ShowEndReport(score, texts_, *form2_, dialogs_, random_);
}

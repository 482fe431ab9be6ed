// The image set wizard: its four pages laid out at fixed pixel positions, the page flow with
// the checks of the first page, the cursor panels and the build with its progress page.
#include "imageset/setwizard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <algorithm>
#include <vector>

#include "controls/bargauge.h"
#include "common/centreonscreen.h"
#include "common/cursorregistry.h"
#include "common/singlebyte.h"
#include "common/gametexts.h"
#include "imageset/cursorcaptions.h"

namespace {

constexpr int kClientWidth = 452;
constexpr int kClientHeight = 286;
constexpr int kTextPixels = 11;  // the wizard's character height
constexpr int kPathLength = int(kShortStringMax);
constexpr int kPageCount = 4;
constexpr int kLastPage = kPageCount - 1;
const QColor kPurple(0x80, 0x00, 0x80);
constexpr qint64 kEventInterval = 10;  // ms between event-loop passes during a build

const QString kErrorTitle = QStringLiteral("Error");

struct Message {
  QString title;
  QString text;
};

QFont WizardFont(bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(kTextPixels);
  font.setBold(bold);
  return font;
}

struct LabelLook {
  Qt::Alignment alignment = Qt::AlignLeft;
  bool wordWrap = false;
};

// A label filling `place`, the room its text may take; a height of 0 means one line.
QLabel* MakeLabel(QWidget* page, const char* name, QRect place, const QString& text, LabelLook look = {}) {
  auto* label = new QLabel(page);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  label->setAlignment(look.alignment | Qt::AlignTop);
  label->setWordWrap(look.wordWrap);
  if (place.height() == 0) place.setHeight(label->sizeHint().height());
  label->setGeometry(place);
  return label;
}

// One line of text from (left, top), with `room` pixels to the next control or the edge.
QRect Line(int left, int top, int room) { return {left, top, room, 0}; }

// One line of text that stops a few pixels short of the control whose left edge is `next`.
QRect LineBefore(int left, int top, int next) {
  constexpr int kGap = 3;
  return Line(left, top, next - left - kGap);
}

// The layout was drawn for a narrower font: a line wider than its room has its letters moved
// closer together until it fits, rather than running into the control beside it.
void FitIntoRoom(QLabel* label) {
  const int length = int(label->text().remove(u'&').size());
  for (int tries = 0; tries < 4 && !label->wordWrap() && length > 0; ++tries) {
    const int excess = label->sizeHint().width() - label->width();
    if (excess <= 0) return;
    QFont font = label->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() - (excess + 0.5) / length);
    label->setFont(font);
  }
}

QLineEdit* MakeEdit(QWidget* page, const char* name, const QRect& place, int maxLength) {
  auto* edit = new QLineEdit(page);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMaxLength(maxLength);
  edit->setGeometry(place);
  return edit;
}

// An edit given a text shows its beginning, as one typed into from the start.
void PutText(QLineEdit* edit, const QString& text) {
  edit->setText(text);
  edit->setCursorPosition(0);
}

// Buttons are never default, so Enter in an edit presses none of them.
QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& place, const QString& text) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  button->setGeometry(place);
  return button;
}

QFrame* MakeBevel(QWidget* page, const char* name, const QRect& place) {
  auto* bevel = new QFrame(page);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
  bevel->setGeometry(place);
  return bevel;
}

// "Step N of 4", right-aligned at the page's top right corner.
void AddStepLabel(QWidget* page, int pageIndex) {
  MakeLabel(page, "StepLabel", Line(368, 8, 81), QStringLiteral("Step %1 of %2").arg(pageIndex + 1).arg(kPageCount),
            {.alignment = Qt::AlignRight});
}

// What follows the last backslash, slash or colon.
QString FileNamePart(const QString& name) {
  const qsizetype cut = std::max({name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'), name.lastIndexOf(u':')});
  return name.mid(cut + 1);
}

// A typed or chosen name as the file system spells it; never throws, whatever was typed.
std::filesystem::path PathOf(const QString& name) {
#ifdef Q_OS_WIN
  return std::filesystem::path(name.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(name).toStdString());
#endif
}

Message MessageFor(BuildOutcome outcome) {
  switch (outcome) {
    case BuildOutcome::Done:
      return {QStringLiteral("Done."), QStringLiteral("Image Set Completed...")};
    case BuildOutcome::OutputIsInput:
      return {kErrorTitle, QStringLiteral("The output file cannot be one of the BMP files...")};
    case BuildOutcome::CannotOpen:
      return {kErrorTitle, QStringLiteral("Error, can't create/open output file...")};
    case BuildOutcome::TooLarge:
      return {kErrorTitle, QStringLiteral("Error, the BMP files are too large for an image set...")};
    case BuildOutcome::NotEnoughSpace:
      return {kErrorTitle, QStringLiteral("Error, not enough disk space available...")};
    case BuildOutcome::ReadFailed:
      return {kErrorTitle, QStringLiteral("Error, a BMP file could not be read completely. Nothing was saved...")};
    case BuildOutcome::WriteFailed:
      break;
  }
  return {kErrorTitle, QStringLiteral("Error, the image set file could not be written completely. Nothing was saved...")};
}

}  // namespace

SetWizard::SetWizard(UserDialogs& dialogs, const CursorRegistry& cursors, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      dialogs_(dialogs),
      cursors_(cursors) {
  setWindowTitle(QStringLiteral("Splatto - Create New Image Set Wizard"));
  setFixedSize(kClientWidth, kClientHeight);
  setFont(WizardFont());

  Notebook1 = new QStackedWidget(this);
  Notebook1->setObjectName(QStringLiteral("Notebook1"));
  Notebook1->setGeometry(0, 0, 457, 249);
  const std::array<const char*, kPageCount> pageNames = {"Files", "Data", "Output", "Progress"};
  for (int i = 0; i < kPageCount; ++i) {
    auto* page = new QWidget(Notebook1);
    page->setObjectName(QString::fromLatin1(pageNames[std::size_t(i)]));
    AddStepLabel(page, i);
    Notebook1->addWidget(page);
  }
  buildFilesPage(Notebook1->widget(0));
  buildDataPage(Notebook1->widget(1));
  buildOutputPage(Notebook1->widget(2));
  buildProgressPage(Notebook1->widget(3));

  Button3 = MakeButton(this, "Button3", {208, 256, 73, 25}, QStringLiteral("<< Back"));
  Button2 = MakeButton(this, "Button2", {288, 256, 73, 25}, QStringLiteral("Next >>"));
  Button1 = MakeButton(this, "Button1", {368, 256, 81, 25}, QStringLiteral("Cancel"));
  connect(Button3, &QPushButton::clicked, this, &SetWizard::goBack);
  connect(Button2, &QPushButton::clicked, this, &SetWizard::goNext);
  connect(Button1, &QPushButton::clicked, this, &SetWizard::cancel);
  setTabOrders();
  for (QLabel* label : findChildren<QLabel*>()) FitIntoRoom(label);

  OpenDialogue1.filter = QStringLiteral("Windows Bitmap (*.BMP);;All Files (*.*)");
  OpenDialogue1.defaultSuffix = QStringLiteral("BMP");
  OpenDialogue1.fileMustExist = true;
  Saver.title = QStringLiteral("Enter the name for the new .SET file to be created:");
  Saver.filter = QStringLiteral("Splatto Image Set Files (*.SET);;All Files (*.*)");
  Saver.defaultSuffix = QStringLiteral("SET");
  Saver.save = true;
  Saver.confirmOverwrite = true;
}

void SetWizard::buildFilesPage(QWidget* page) {
  Label3 = MakeLabel(page, "Label3", {8, 32, 433, 41},
                     QStringLiteral("This wizard will guide you through the creation process for customisation of the "
                                    "images and text that appears in this game.  Simply follow the on-screen prompts:"),
                     {.wordWrap = true});
  Label4 = MakeLabel(page, "Label4", Line(8, 80, 441), QStringLiteral("Please select the new BMP pictures to use:"));
  Label1 = MakeLabel(page, "Label1", LineBefore(8, 107, 136), QStringLiteral("BMP File &1 (PICT1.BMP) :"));
  BMP1 = MakeEdit(page, "BMP1", {136, 104, 233, 20}, kPathLength);
  Browse1 = MakeButton(page, "Browse1", {376, 104, 73, 19}, QStringLiteral("Browse..."));
  Label2 = MakeLabel(page, "Label2", LineBefore(8, 131, 136), QStringLiteral("BMP File &2 (PICT2.BMP) :"));
  BMP2 = MakeEdit(page, "BMP2", {136, 128, 233, 20}, kPathLength);
  Browse2 = MakeButton(page, "Browse2", {376, 128, 73, 19}, QStringLiteral("Browse..."));
  Label20 = MakeLabel(page, "Label20", Line(8, 195, 121), QStringLiteral("&Output File (.SET File) :"),
                      {.alignment = Qt::AlignRight});
  Output = MakeEdit(page, "Output", {136, 192, 233, 20}, kPathLength);
  Browse4 = MakeButton(page, "Browse4", {376, 192, 73, 19}, QStringLiteral("Browse..."));
  Label1->setBuddy(BMP1);
  Label2->setBuddy(BMP2);
  Label20->setBuddy(Output);
  connect(Browse1, &QPushButton::clicked, this, &SetWizard::browsePopUpStrip);
  connect(Browse2, &QPushButton::clicked, this, &SetWizard::browsePieStrip);
  connect(Browse4, &QPushButton::clicked, this, &SetWizard::browseOutput);
}

void SetWizard::buildDataPage(QWidget* page) {
  // The bevels first, so that the labels and edits lie on top of them.
  Bevel1 = MakeBevel(page, "Bevel1", {8, 120, 217, 125});
  Bevel2 = MakeBevel(page, "Bevel2", {230, 120, 219, 125});
  Label5 = MakeLabel(page, "Label5", Line(8, 32, 441),
                     QStringLiteral("This screen allows you to customize the messages that appear on Splatto:"));
  Label6 = MakeLabel(page, "Label6", LineBefore(8, 59, 200), QStringLiteral("Image Set &Name (Appears in Title Bar):"));
  Name = MakeEdit(page, "Name", {200, 56, 249, 20}, int(kTextCapacity));
  Label7 = MakeLabel(page, "Label7", LineBefore(8, 83, 120), QStringLiteral("&End of game Message:"));
  M1 = MakeEdit(page, "M1", {120, 80, 145, 20}, int(kTextCapacity));
  Label8 = MakeLabel(page, "Label8", LineBefore(270, 83, 288), QStringLiteral("&10"));
  M2 = MakeEdit(page, "M2", {288, 80, 145, 20}, int(kTextCapacity));
  Label30 = MakeLabel(page, "Label30", Line(438, 83, 14), QStringLiteral("20"));
  // Underlined like an access key, but the label focuses nothing.
  Label9 = MakeLabel(page, "Label9", Line(8, 104, 441), QStringLiteral("End of game <u>C</u>omments:"));
  Label9->setTextFormat(Qt::RichText);
  Label18 = MakeLabel(page, "Label18", Line(16, 126, 209), QStringLiteral("Score:   Comment:"));
  Label19 = MakeLabel(page, "Label19", Line(240, 126, 209), QStringLiteral("Score:   Comment:"));
  Label6->setBuddy(Name);
  Label7->setBuddy(M1);
  Label8->setBuddy(M2);

  constexpr std::array<const char*, kCommentCount> kBands = {"0-5:",    "6-20:",    "21-40:",   "41-80:",
                                                             "81-130:", "131-190:", "191-230:", "231+:"};
  for (std::size_t i = 0; i < kCommentCount; ++i) {
    const bool left = i < kCommentCount / 2;
    const int top = 144 + 24 * int(i % 4);
    // The score bands end at x = 51 and 275, and start inside their column's bevel.
    const int bandStart = left ? 9 : 231;
    const int bandEnd = left ? 51 : 275;
    const QByteArray name = "C" + QByteArray::number(int(i) + 1);
    C[i] = MakeEdit(page, name.constData(), {left ? 56 : 280, top, 161, 20}, int(kCommentCapacity));
    MakeLabel(page, (name + "Band").constData(), Line(bandStart, top + 3, bandEnd - bandStart),
              QString::fromLatin1(kBands[i]), {.alignment = Qt::AlignRight});
  }
}

void SetWizard::buildOutputPage(QWidget* page) {
  Label21 = MakeLabel(page, "Label21", {8, 32, 441, 33},
                      QStringLiteral("The last step is to choose the screen cursor (mouse pointer) that should be used. "
                                     "Move the mouse over one of the boxes below to see the cursor, and click on the box "
                                     "to select it..."),
                      {.wordWrap = true});
  for (int n = 1; n <= kCursorCount; ++n) {
    const auto index = std::size_t(n - 1);
    const int left = 32 + 56 * (n - 1);
    auto* panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("B%1").arg(n));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setGeometry(left, 72, 49, 49);
    panel->installEventFilter(this);
    B[index] = panel;
    CursorCaptions[index] = MakeLabel(page, QByteArray("Label" + QByteArray::number(30 + n)).constData(),
                                      {left, 128, 49, 41}, QString::fromLatin1(kCursorCaptions[index]),
                                      {.alignment = Qt::AlignHCenter, .wordWrap = true});
  }
  Label22 = MakeLabel(page, "Label22", Line(8, 208, 449),
                      QStringLiteral("NOTE:    By pressing [NEXT] you will start the creation process..."),
                      {.alignment = Qt::AlignHCenter});
  Label22->setFont(WizardFont(true));
}

void SetWizard::buildProgressPage(QWidget* page) {
  Label23 = MakeLabel(page, "Label23", Line(8, 32, 441),
                      QStringLiteral("Please wait while Splatto Image Set Creation Wizard creates the image set..."));
  Label24 = MakeLabel(page, "Label24", Line(8, 64, 441), QStringLiteral("Progress:"));
  Progress = new BarGauge(page);
  Progress->setObjectName(QStringLiteral("Progress"));
  Progress->setGeometry(8, 80, 441, 25);
  Progress->setForeColor(kPurple);
  Label25 = MakeLabel(page, "Label25", Line(8, 136, 441), QStringLiteral("Please Wait..."),
                      {.alignment = Qt::AlignHCenter});
}

// The notebook's controls page by page, then Cancel, Back, Next.
void SetWizard::setTabOrders() {
  std::vector<QWidget*> chain = {BMP1, BMP2, Output, Browse1, Browse2, Browse4, Name, M1, M2};
  chain.insert(chain.end(), C.begin(), C.end());
  chain.insert(chain.end(), {Button1, Button3, Button2});
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void SetWizard::startAfresh() {
  Button3->setEnabled(false);
  Button2->setEnabled(true);
  Button1->setEnabled(true);
  for (QLineEdit* edit : {Output, BMP1, BMP2, Name}) edit->clear();
  Progress->setProgress(0);
  GameTexts defaults;
  LoadDefaultTexts(defaults);
  PutText(M1, FromSingleByte(defaults.EndMessage1));
  PutText(M2, FromSingleByte(defaults.EndMessage2));
  for (std::size_t i = 0; i < kCommentCount; ++i) PutText(C[i], FromSingleByte(defaults.Comments[i]));
  Notebook1->setCurrentIndex(0);
  mayClose_ = false;
  MarkCursorPanel(selectedCursor_, false);
  selectedCursor_ = 1;
  MarkCursorPanel(selectedCursor_, true);
  for (int n = 1; n <= kCursorCount; ++n) cursors_.apply(*B[std::size_t(n - 1)], n);
  BMP1->setFocus();
}

void SetWizard::MarkCursorPanel(int number, bool lowered) {
  if (number < 1 || number > kCursorCount) return;
  B[std::size_t(number - 1)]->setFrameShadow(lowered ? QFrame::Sunken : QFrame::Raised);
}

void SetWizard::chooseCursor(int number) {
  MarkCursorPanel(selectedCursor_, false);
  selectedCursor_ = static_cast<std::uint8_t>(number);
  MarkCursorPanel(selectedCursor_, true);
}

bool SetWizard::FileFound(const QString& name) { return !name.isEmpty() && QFileInfo(name).isFile(); }

void SetWizard::takeFileName(QLineEdit* edit, const std::optional<QString>& chosen) {
  if (!chosen) return;
  if (chosen->size() > edit->maxLength()) {
    ErrorBox(kErrorTitle, QStringLiteral("Error, the name of this file is longer than %1 characters...").arg(kPathLength));
    return;
  }
  PutText(edit, *chosen);
}

void SetWizard::browsePopUpStrip() {
  OpenDialogue1.title = QStringLiteral("Please select BMP File 1 (PICT1.BMP)");
  const auto chosen = dialogs_.askFile(this, OpenDialogue1);
  if (chosen) OpenDialogue1.start = *chosen;
  takeFileName(BMP1, chosen);
}

void SetWizard::browsePieStrip() {
  OpenDialogue1.title = QStringLiteral("Please select BMP File 2 (PICT2.BMP)");
  const auto chosen = dialogs_.askFile(this, OpenDialogue1);
  if (chosen) OpenDialogue1.start = *chosen;
  takeFileName(BMP2, chosen);
}

void SetWizard::browseOutput() {
  const auto chosen = dialogs_.askFile(this, Saver);
  if (chosen) Saver.start = *chosen;
  takeFileName(Output, chosen);
}

bool SetWizard::filesPageAccepted() {
  for (const QLineEdit* bitmap : {BMP1, BMP2}) {
    if (!FileFound(bitmap->text())) {
      ErrorBox(QStringLiteral("Error, File Not Found..."),
               (QStringLiteral("Error, file ") + bitmap->text() + QStringLiteral(" does not exist...")).left(kShortStringMax));
      return false;
    }
  }
  if (FileNamePart(Output->text()).isEmpty()) {
    ErrorBox(kErrorTitle, QStringLiteral("You have not selected an output file..."));
    return false;
  }
  if (OutputIsAnInput(requestFromFields())) {
    const Message refusal = MessageFor(BuildOutcome::OutputIsInput);
    ErrorBox(refusal.title, refusal.text);
    return false;
  }
  return true;
}

void SetWizard::goNext() {
  const int page = Notebook1->currentIndex();
  if (page > 0 || filesPageAccepted()) Notebook1->setCurrentIndex(std::min(page + 1, kLastPage));
  updateButtons();
  if (Notebook1->currentIndex() == kLastPage) {
    Notebook1->repaint();
    BuildImageSet();
  }
}

void SetWizard::goBack() {
  Notebook1->setCurrentIndex(std::max(Notebook1->currentIndex() - 1, 0));
  updateButtons();
}

void SetWizard::cancel() {
  mayClose_ = true;
  close();
}

void SetWizard::updateButtons() {
  const int page = Notebook1->currentIndex();
  Button3->setEnabled(page == 1 || page == 2);
  Button2->setEnabled(page < kLastPage);
  Button1->setEnabled(page < kLastPage);
}

BuildRequest SetWizard::requestFromFields() const {
  BuildRequest request;
  request.bitmap1 = PathOf(BMP1->text());
  request.bitmap2 = PathOf(BMP2->text());
  request.output = PathOf(Output->text());
  request.record.SetName = ToSingleByte(Name->text());
  request.record.EndMessage1 = ToSingleByte(M1->text());
  request.record.EndMessage2 = ToSingleByte(M2->text());
  for (std::size_t i = 0; i < kCommentCount; ++i) request.record.Comments[i] = ToSingleByte(C[i]->text());
  request.record.CursorNumber = selectedCursor_;
  return request;
}

void SetWizard::BuildImageSet() {
  BuildProgress progress;
  progress.setMaxValue = [this](std::int32_t value) { Progress->setMaxValue(value); };
  progress.setProgress = [this](std::int32_t value) { Progress->setProgress(value); };
  // The build asks after every block; the event loop runs for the first ask and then at most
  // once a frame, which keeps the window live without thousands of empty passes.
  QElapsedTimer sinceEvents;
  progress.processPendingEvents = [&sinceEvents] {
    if (sinceEvents.isValid() && sinceEvents.elapsed() < kEventInterval) return;
    QCoreApplication::processEvents();
    sinceEvents.start();
  };
  BuildResult result;
  {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto normalCursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    result = ::BuildImageSet(requestFromFields(), progress, services);
  }
  const Message message = MessageFor(result.outcome);
  CloseWizardWithMessage(message.title, message.text);
}

void SetWizard::CloseWizardWithMessage(const QString& title, const QString& text) {
  ErrorBox(title, text);
  mayClose_ = true;
  close();
}

void SetWizard::ErrorBox(const QString& title, const QString& text) { dialogs_.errorBox(this, title, text); }

void SetWizard::reject() {
  if (mayClose()) QDialog::reject();
}

void SetWizard::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) startAfresh();
  QDialog::showEvent(event);
  CentreOnScreen(*this);
}

void SetWizard::closeEvent(QCloseEvent* event) {
  if (!mayClose()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// A click on a cursor panel: the left button pressed on it and released over it.
bool SetWizard::eventFilter(QObject* watched, QEvent* event) {
  const auto panel = std::find(B.begin(), B.end(), watched);
  if (panel == B.end() || event->type() != QEvent::MouseButtonRelease) return QDialog::eventFilter(watched, event);
  const auto* mouse = static_cast<QMouseEvent*>(event);
  if (mouse->button() == Qt::LeftButton && (*panel)->rect().contains(mouse->position().toPoint())) {
    chooseCursor(int(panel - B.begin()) + 1);
  }
  return true;
}


// The image set wizard: its four pages laid out at fixed pixel positions, the page flow with
// the checks of the first page, the cursor panels and the build with its progress page.
#include "imageset/setwizard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStackedWidget>
#include <algorithm>
#include <vector>

#include "controls/bargauge.h"
#include "controls/choicepanel.h"
#include "desktop/centreonscreen.h"
#include "desktop/cursorregistry.h"
#include "desktop/dialoglook.h"
#include "desktop/filenames.h"
#include "game/gametexts.h"
#include "game/singlebyte.h"
#include "game/texts.h"
#include "imageset/cursorcaptions.h"
#include "imageset/picturestrips.h"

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

// Buttons are never default; Enter in a field presses Next, which the constructor connects.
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
  MakeLabel(page, "stepLabel", Line(368, 8, 81), QStringLiteral("Step %1 of %2").arg(pageIndex + 1).arg(kPageCount),
            {.alignment = Qt::AlignRight});
}

// The scores of comment `index` (0 to 7) as the game's bands have them, written with `closed`
// (lowest and highest score) for the first seven and `open` (lowest score) for the last.
QString BandText(std::size_t index, const QString& closed, const QString& open) {
  if (index < kScoreBands.size()) return closed.arg(kScoreBands[index].from).arg(kScoreBands[index].to);
  return open.arg(kScoreBands.back().to + 1);
}

// "0-5:" to "231+:", beside the comment fields.
QString BandCaption(std::size_t index) { return BandText(index, QStringLiteral("%1-%2:"), QStringLiteral("%1+:")); }

// What a screen reader calls the field of comment `index`.
QString CommentFieldName(std::size_t index) {
  return BandText(index, QStringLiteral("Comment for scores %1 to %2"),
                  QStringLiteral("Comment for scores %1 and above"));
}

// What follows the last backslash, slash or colon.
QString FileNamePart(const QString& name) {
  const qsizetype cut = std::max({name.lastIndexOf(u'\\'), name.lastIndexOf(u'/'), name.lastIndexOf(u':')});
  return name.mid(cut + 1);
}

// How a failed build's message ends: whether the old set of that name survived it.
QString Consequence(bool oldSetLost) {
  return oldSetLost ? QStringLiteral("The old image set of this name was overwritten and is lost...")
                    : QStringLiteral("Nothing was saved...");
}

Message MessageFor(const BuildResult& result) {
  switch (result.outcome) {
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
      return {kErrorTitle,
              QStringLiteral("Error, a BMP file could not be read completely. ") + Consequence(result.oldSetLost)};
    case BuildOutcome::WriteFailed:
      break;
  }
  return {kErrorTitle, QStringLiteral("Error, the image set file could not be written completely. ") +
                           Consequence(result.oldSetLost)};
}

}  // namespace

SetWizard::SetWizard(UserDialogs& dialogs, const CursorRegistry& cursors, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      dialogs_(dialogs),
      cursors_(cursors) {
  setWindowTitle(QStringLiteral("Splatto - Create New Image Set Wizard"));
  setFixedSize(kClientWidth, kClientHeight);
  setFont(DialogFont(kTextPixels));
  setPalette(DesignedPalette());

  pages_ = new QStackedWidget(this);
  pages_->setObjectName(QStringLiteral("pages"));
  pages_->setGeometry(0, 0, 457, 249);
  const std::array<const char*, kPageCount> pageNames = {"filesPage", "dataPage", "outputPage", "progressPage"};
  for (int i = 0; i < kPageCount; ++i) {
    auto* page = new QWidget(pages_);
    page->setObjectName(QString::fromLatin1(pageNames[std::size_t(i)]));
    AddStepLabel(page, i);
    pages_->addWidget(page);
  }
  buildFilesPage(pages_->widget(0));
  buildDataPage(pages_->widget(1));
  buildOutputPage(pages_->widget(2));
  buildProgressPage(pages_->widget(3));

  backButton_ = MakeButton(this, "backButton", {208, 256, 73, 25}, QStringLiteral("<< Back"));
  nextButton_ = MakeButton(this, "nextButton", {288, 256, 73, 25}, QStringLiteral("Next >>"));
  cancelButton_ = MakeButton(this, "cancelButton", {368, 256, 81, 25}, QStringLiteral("Cancel"));
  connect(backButton_, &QPushButton::clicked, this, &SetWizard::goBack);
  connect(nextButton_, &QPushButton::clicked, this, &SetWizard::goNext);
  connect(cancelButton_, &QPushButton::clicked, this, &SetWizard::cancel);
  setTabOrders();
  // Enter in a field goes on to the next page, as Next does.
  for (QLineEdit* edit : findChildren<QLineEdit*>()) {
    connect(edit, &QLineEdit::returnPressed, this, [this] {
      if (nextButton_->isEnabled()) nextButton_->click();
    });
  }
  GiveDesignedStyle(*this);
  for (QLabel* label : findChildren<QLabel*>()) FitIntoRoom(label);

  bitmapQuestion_.filter = QStringLiteral("Windows Bitmap (*.BMP);;All Files (*.*)");
  bitmapQuestion_.defaultSuffix = QStringLiteral("BMP");
  bitmapQuestion_.fileMustExist = true;
  outputQuestion_.title = QStringLiteral("Enter the name for the new .SET file to be created:");
  outputQuestion_.filter = QStringLiteral("Splatto Image Set Files (*.SET);;All Files (*.*)");
  outputQuestion_.defaultSuffix = QStringLiteral("SET");
  outputQuestion_.save = true;
  outputQuestion_.confirmOverwrite = true;
}

void SetWizard::buildFilesPage(QWidget* page) {
  MakeLabel(page, "filesIntroLabel", {8, 32, 433, 41},
            QStringLiteral("This wizard will guide you through the creation process for customisation of the "
                           "images and text that appears in this game.  Simply follow the on-screen prompts:"),
            {.wordWrap = true});
  MakeLabel(page, "bitmapsLabel", Line(8, 80, 441), QStringLiteral("Please select the new BMP pictures to use:"));
  QLabel* popUpStripLabel =
      MakeLabel(page, "popUpStripLabel", LineBefore(8, 107, 136), QStringLiteral("BMP File &1 (PICT1.BMP) :"));
  popUpStripEdit_ = MakeEdit(page, "popUpStripEdit", {136, 104, 233, 20}, kPathLength);
  popUpStripBrowse_ = MakeButton(page, "popUpStripBrowse", {376, 104, 73, 19}, QStringLiteral("Browse..."));
  QLabel* pieStripLabel =
      MakeLabel(page, "pieStripLabel", LineBefore(8, 131, 136), QStringLiteral("BMP File &2 (PICT2.BMP) :"));
  pieStripEdit_ = MakeEdit(page, "pieStripEdit", {136, 128, 233, 20}, kPathLength);
  pieStripBrowse_ = MakeButton(page, "pieStripBrowse", {376, 128, 73, 19}, QStringLiteral("Browse..."));
  QLabel* outputLabel = MakeLabel(page, "outputLabel", Line(8, 195, 121), QStringLiteral("&Output File (.SET File) :"),
                                  {.alignment = Qt::AlignRight});
  outputEdit_ = MakeEdit(page, "outputEdit", {136, 192, 233, 20}, kPathLength);
  outputBrowse_ = MakeButton(page, "outputBrowse", {376, 192, 73, 19}, QStringLiteral("Browse..."));
  popUpStripLabel->setBuddy(popUpStripEdit_);
  pieStripLabel->setBuddy(pieStripEdit_);
  outputLabel->setBuddy(outputEdit_);
  popUpStripBrowse_->setAccessibleName(QStringLiteral("Browse for BMP File 1 (PICT1.BMP)"));
  pieStripBrowse_->setAccessibleName(QStringLiteral("Browse for BMP File 2 (PICT2.BMP)"));
  outputBrowse_->setAccessibleName(QStringLiteral("Browse for the Output File (.SET File)"));
  connect(popUpStripBrowse_, &QPushButton::clicked, this, &SetWizard::browsePopUpStrip);
  connect(pieStripBrowse_, &QPushButton::clicked, this, &SetWizard::browsePieStrip);
  connect(outputBrowse_, &QPushButton::clicked, this, &SetWizard::browseOutput);
}

void SetWizard::buildDataPage(QWidget* page) {
  // The bevels first, so that the labels and edits lie on top of them.
  MakeBevel(page, "leftCommentsBevel", {8, 120, 217, 125});
  MakeBevel(page, "rightCommentsBevel", {230, 120, 219, 125});
  MakeLabel(page, "dataIntroLabel", Line(8, 32, 441),
            QStringLiteral("This screen allows you to customize the messages that appear on Splatto:"));
  QLabel* setNameLabel = MakeLabel(page, "setNameLabel", LineBefore(8, 59, 200),
                                   QStringLiteral("Image Set &Name (Appears in Title Bar):"));
  setNameEdit_ = MakeEdit(page, "setNameEdit", {200, 56, 249, 20}, int(kTextCapacity));
  QLabel* message1Label =
      MakeLabel(page, "message1Label", LineBefore(8, 83, 120), QStringLiteral("&End of game Message:"));
  message1Edit_ = MakeEdit(page, "message1Edit", {120, 80, 145, 20}, int(kTextCapacity));
  // The sample pie count between the two halves is also the access key of the second half.
  QLabel* pieCountSampleLabel = MakeLabel(page, "pieCountSampleLabel", LineBefore(270, 83, 288), QStringLiteral("&10"));
  message2Edit_ = MakeEdit(page, "message2Edit", {288, 80, 145, 20}, int(kTextCapacity));
  MakeLabel(page, "scoreSampleLabel", Line(438, 83, 14), QStringLiteral("20"));
  // Underlined like an access key, but the label focuses nothing.
  QLabel* commentsLabel =
      MakeLabel(page, "commentsLabel", Line(8, 104, 441), QStringLiteral("End of game <u>C</u>omments:"));
  commentsLabel->setTextFormat(Qt::RichText);
  MakeLabel(page, "leftCommentsHeadingLabel", Line(16, 126, 209), QStringLiteral("Score:   Comment:"));
  MakeLabel(page, "rightCommentsHeadingLabel", Line(240, 126, 209), QStringLiteral("Score:   Comment:"));
  setNameLabel->setBuddy(setNameEdit_);
  message1Label->setBuddy(message1Edit_);
  pieCountSampleLabel->setBuddy(message2Edit_);
  message1Edit_->setAccessibleName(QStringLiteral("End-of-game message, first part"));
  message2Edit_->setAccessibleName(QStringLiteral("End-of-game message, second part"));

  for (std::size_t i = 0; i < kCommentCount; ++i) {
    const bool left = i < kCommentCount / 2;
    const int top = 144 + 24 * int(i % 4);
    // The score bands end at x = 51 and 275, and start inside their column's bevel.
    const int bandStart = left ? 9 : 231;
    const int bandEnd = left ? 51 : 275;
    const QByteArray band = QByteArray::number(int(i) + 1);
    commentEdits_[i] =
        MakeEdit(page, ("commentEdit" + band).constData(), {left ? 56 : 280, top, 161, 20}, int(kCommentCapacity));
    commentEdits_[i]->setAccessibleName(CommentFieldName(i));
    MakeLabel(page, ("commentBandLabel" + band).constData(), Line(bandStart, top + 3, bandEnd - bandStart),
              BandCaption(i), {.alignment = Qt::AlignRight});
  }
}

void SetWizard::buildOutputPage(QWidget* page) {
  MakeLabel(page, "cursorIntroLabel", {8, 32, 441, 33},
            QStringLiteral("The last step is to choose the screen cursor (mouse pointer) that should be used. "
                           "Move the mouse over one of the boxes below to see the cursor, and click on the box "
                           "to select it..."),
            {.wordWrap = true});
  for (int n = 1; n <= kCursorCount; ++n) {
    const auto index = std::size_t(n - 1);
    const int left = 32 + 56 * (n - 1);
    const QString caption = QString::fromLatin1(kCursorCaptions[index]);
    auto* panel = new ChoicePanel(page);
    panel->setObjectName(QStringLiteral("cursorPanel%1").arg(n));
    panel->setGeometry(left, 72, 49, 49);
    panel->setAccessibleName(caption);
    panel->setAccessibleDescription(
        QStringLiteral("Cursor %1 of %2 for the new image set; the arrow keys choose the one beside it")
            .arg(n)
            .arg(kCursorCount));
    connect(panel, &ChoicePanel::clicked, this, [this, n] { chooseCursor(n); });
    connect(panel, &ChoicePanel::stepped, this,
            [this, n](int step) { chooseCursor(std::clamp(n + step, 1, kCursorCount)); });
    cursorPanels_[index] = panel;
    MakeLabel(page, ("cursorCaptionLabel" + QByteArray::number(n)).constData(), {left, 128, 49, 41}, caption,
              {.alignment = Qt::AlignHCenter, .wordWrap = true});
  }
  QLabel* startNote = MakeLabel(page, "startNoteLabel", Line(8, 208, 449),
                                QStringLiteral("NOTE:    By pressing [NEXT] you will start the creation process..."),
                                {.alignment = Qt::AlignHCenter});
  startNote->setFont(DialogFont(kTextPixels, true));
}

void SetWizard::buildProgressPage(QWidget* page) {
  MakeLabel(page, "progressIntroLabel", Line(8, 32, 441),
            QStringLiteral("Please wait while Splatto Image Set Creation Wizard creates the image set..."));
  MakeLabel(page, "progressLabel", Line(8, 64, 441), QStringLiteral("Progress:"));
  progressGauge_ = new BarGauge(page);
  progressGauge_->setObjectName(QStringLiteral("progressGauge"));
  progressGauge_->setGeometry(8, 80, 441, 25);
  progressGauge_->setForeColor(kPurple);
  MakeLabel(page, "pleaseWaitLabel", Line(8, 136, 441), QStringLiteral("Please Wait..."),
            {.alignment = Qt::AlignHCenter});
}

// Each page's controls in turn, then Cancel, Back, Next; then the cursor panels, so that a cursor
// can be chosen from the keyboard too: the chosen one alone is a stop.
void SetWizard::setTabOrders() {
  std::vector<QWidget*> chain = {popUpStripEdit_, pieStripEdit_, outputEdit_,   popUpStripBrowse_, pieStripBrowse_,
                                 outputBrowse_,   setNameEdit_,  message1Edit_, message2Edit_};
  chain.insert(chain.end(), commentEdits_.begin(), commentEdits_.end());
  chain.insert(chain.end(), {cancelButton_, backButton_, nextButton_});
  chain.insert(chain.end(), cursorPanels_.begin(), cursorPanels_.end());
  for (std::size_t i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
  for (ChoicePanel* panel : cursorPanels_) panel->setChosen(false);  // until the first showing chooses one
}

void SetWizard::startAfresh() {
  backButton_->setEnabled(false);
  nextButton_->setEnabled(true);
  cancelButton_->setEnabled(true);
  for (QLineEdit* edit : {outputEdit_, popUpStripEdit_, pieStripEdit_, setNameEdit_}) edit->clear();
  progressGauge_->setProgress(0);
  GameTexts defaults;
  LoadDefaultTexts(defaults);
  PutText(message1Edit_, FromSingleByte(defaults.endMessage1));
  PutText(message2Edit_, FromSingleByte(defaults.endMessage2));
  for (std::size_t i = 0; i < kCommentCount; ++i) PutText(commentEdits_[i], FromSingleByte(defaults.comments[i]));
  pages_->setCurrentIndex(0);
  mayClose_ = false;
  markCursorPanel(selectedCursor_, false);
  selectedCursor_ = 1;
  markCursorPanel(selectedCursor_, true);
  for (int n = 1; n <= kCursorCount; ++n) cursors_.apply(*cursorPanels_[std::size_t(n - 1)], n);
  popUpStripEdit_->setFocus();
}

void SetWizard::markCursorPanel(int number, bool lowered) {
  if (number < 1 || number > kCursorCount) return;
  cursorPanels_[std::size_t(number - 1)]->setChosen(lowered);
}

// The focus, where it was on the panel chosen before, goes with the choice.
void SetWizard::chooseCursor(int number) {
  const bool focused = chosenPanel() && chosenPanel()->hasFocus();
  markCursorPanel(selectedCursor_, false);
  selectedCursor_ = static_cast<std::uint8_t>(number);
  markCursorPanel(selectedCursor_, true);
  if (focused && chosenPanel()) chosenPanel()->setFocus(Qt::OtherFocusReason);
}

ChoicePanel* SetWizard::chosenPanel() const {
  if (selectedCursor_ < 1 || selectedCursor_ > kCursorCount) return nullptr;
  return cursorPanels_[std::size_t(selectedCursor_ - 1)];
}

bool SetWizard::fileFound(const QString& name) { return !name.isEmpty() && QFileInfo(name).isFile(); }

void SetWizard::takeFileName(QLineEdit* edit, const std::optional<QString>& chosen) {
  if (!chosen) return;
  if (chosen->size() > edit->maxLength()) {
    errorBox(kErrorTitle,
             QStringLiteral("Error, the name of this file is longer than %1 characters...").arg(kPathLength));
    return;
  }
  PutText(edit, *chosen);
}

void SetWizard::browsePopUpStrip() {
  bitmapQuestion_.title = QStringLiteral("Please select BMP File 1 (PICT1.BMP)");
  const auto chosen = dialogs_.askFile(this, bitmapQuestion_);
  if (chosen) bitmapQuestion_.start = *chosen;
  takeFileName(popUpStripEdit_, chosen);
}

void SetWizard::browsePieStrip() {
  bitmapQuestion_.title = QStringLiteral("Please select BMP File 2 (PICT2.BMP)");
  const auto chosen = dialogs_.askFile(this, bitmapQuestion_);
  if (chosen) bitmapQuestion_.start = *chosen;
  takeFileName(pieStripEdit_, chosen);
}

void SetWizard::browseOutput() {
  const auto chosen = dialogs_.askFile(this, outputQuestion_);
  if (chosen) outputQuestion_.start = *chosen;
  takeFileName(outputEdit_, chosen);
}

bool SetWizard::filesPageAccepted() {
  for (const QLineEdit* bitmap : {popUpStripEdit_, pieStripEdit_}) {
    if (!fileFound(bitmap->text())) {
      errorBox(QStringLiteral("Error, File Not Found..."),
               (QStringLiteral("Error, file ") + bitmap->text() + QStringLiteral(" does not exist..."))
                   .left(kShortStringMax));
      return false;
    }
  }
  if (FileNamePart(outputEdit_->text()).isEmpty()) {
    errorBox(kErrorTitle, QStringLiteral("You have not selected an output file..."));
    return false;
  }
  if (OutputIsAnInput(requestFromFields())) {
    const Message refusal = MessageFor({BuildOutcome::OutputIsInput, {}});
    errorBox(refusal.title, refusal.text);
    return false;
  }
  return true;
}

void SetWizard::goNext() {
  const int page = pages_->currentIndex();
  if (page > 0 || filesPageAccepted()) showPage(std::min(page + 1, kLastPage));
  updateButtons();
  if (pages_->currentIndex() == kLastPage) {
    pages_->repaint();
    buildImageSet();
  }
}

void SetWizard::goBack() {
  showPage(std::max(pages_->currentIndex() - 1, 0));
  updateButtons();
}

// A page shown puts the focus on its first field: an edit, or the chosen cursor panel.
void SetWizard::showPage(int page) {
  pages_->setCurrentIndex(page);
  const std::array<QWidget*, kPageCount> firstFields = {popUpStripEdit_, setNameEdit_, chosenPanel(), nullptr};
  if (QWidget* first = firstFields[std::size_t(page)]) first->setFocus(Qt::OtherFocusReason);
}

void SetWizard::cancel() {
  mayClose_ = true;
  close();
}

void SetWizard::updateButtons() {
  const int page = pages_->currentIndex();
  backButton_->setEnabled(page == 1 || page == 2);
  nextButton_->setEnabled(page < kLastPage);
  cancelButton_->setEnabled(page < kLastPage);
}

BuildRequest SetWizard::requestFromFields() const {
  BuildRequest request;
  request.bitmap1 = PathOf(popUpStripEdit_->text());
  request.bitmap2 = PathOf(pieStripEdit_->text());
  request.output = PathOf(outputEdit_->text());
  request.record.setName = ToSingleByte(setNameEdit_->text());
  request.record.endMessage1 = ToSingleByte(message1Edit_->text());
  request.record.endMessage2 = ToSingleByte(message2Edit_->text());
  for (std::size_t i = 0; i < kCommentCount; ++i) request.record.comments[i] = ToSingleByte(commentEdits_[i]->text());
  request.record.cursorNumber = selectedCursor_;
  return request;
}

void SetWizard::buildImageSet() {
  BuildProgress progress;
  progress.setMaxValue = [this](std::int32_t value) { progressGauge_->setMaxValue(value); };
  progress.setProgress = [this](std::int32_t value) { progressGauge_->setProgress(value); };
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
    result = BuildImageSetFromPictures(requestFromFields(), progress, services);
  }
  const Message message = MessageFor(result);
  closeWizardWithMessage(message.title, message.text);
}

void SetWizard::closeWizardWithMessage(const QString& title, const QString& text) {
  errorBox(title, text);
  mayClose_ = true;
  close();
}

void SetWizard::errorBox(const QString& title, const QString& text) { dialogs_.errorBox(this, title, text); }

void SetWizard::reject() {
  if (mayClose()) QDialog::reject();
}

void SetWizard::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) startAfresh();
  QDialog::showEvent(event);
  CentreOnScreen(*this);
}

// The close box of the window manager's frame (a close request from the window system) does
// what Cancel does, and only while Cancel may be used: not while a set is being built.
void SetWizard::closeEvent(QCloseEvent* event) {
  if (event->spontaneous() && cancelButton_->isEnabled()) mayClose_ = true;
  if (!mayClose()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

// The game-over dialog's controls, laid out at fixed pixel positions, and its handlers.
#include "gameover/gameoverdialog.h"

#include <QAbstractTextDocumentLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <vector>

#include "buildsettings.h"
#include "controls/linklabel.h"
#include "desktop/accessibleaction.h"
#include "desktop/centreonscreen.h"
#include "desktop/dialoglook.h"
#include "desktop/gamecursors.h"

namespace {

constexpr int kClientWidth = 434;
constexpr int kClientHeight = 393;
constexpr int kTextPixels = 11;   // the dialog's character height
constexpr int kTitlePixels = 32;  // the "Game Over" title's character height
constexpr int kHandCursor = 2;    // the game cursor of the link labels

// The platform's OK button with a bitmap: the picture a fixed margin from the left edge and
// the caption a fixed spacing after it, rather than both centred together.
class GlyphButton final : public QPushButton {
 public:
  static constexpr int kMargin = 5;
  static constexpr int kSpacing = 91;

  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QSize glyph = iconSize();
    const int shift = isDown() ? 1 : 0;
    const QRect glyphRect(kMargin + shift, (height() - glyph.height()) / 2 + shift, glyph.width(), glyph.height());
    icon().paint(&painter, glyphRect, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
    const QRect textRect(glyphRect.right() + 1 + kSpacing, shift, width(), height());
    style()->drawItemText(&painter, textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::ButtonText);
  }
};

void AddBevel(QWidget* parent, const char* name, const QRect& place, QFrame::Shadow shadow) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setFrameStyle(QFrame::Panel | shadow);
  bevel->setLineWidth(1);
  bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
  bevel->setGeometry(place);
}

// How a label looks; the dialog's font, black, left-aligned and one line unless told.
struct LabelLook {
  Qt::Alignment alignment = Qt::AlignLeft;
  bool wordWrap = false;
  bool sizedToText = false;
  bool bold = false;
  int pixels = kTextPixels;
  QColor colour = Qt::black;
};

template <typename Label = QLabel>
Label* MakeLabel(QWidget* parent, const char* name, const QRect& place, const QString& text, const LabelLook& look) {
  auto* label = new Label(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(look.alignment | Qt::AlignTop);
  label->setWordWrap(look.wordWrap);
  label->setFont(DialogFont(look.pixels, look.bold));
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, look.colour);
  label->setPalette(palette);
  label->setText(text);
  label->setGeometry(place);
  if (look.sizedToText && look.wordWrap) {
    label->resize(place.width(), label->heightForWidth(place.width()));
  } else if (look.sizedToText) {
    label->adjustSize();
    label->move(place.topLeft());
  }
  return label;
}

// Where the lines of a word-wrapped label fall, from its top: laid out as the label lays out
// plain text, in a document without margin.
struct TextLine {
  qreal baseline;
  qreal bottom;
};

std::vector<TextLine> WrappedLines(const QLabel* label) {
  QTextDocument document;
  document.setDocumentMargin(0);
  document.setDefaultFont(label->font());
  QTextOption option = document.defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(option);
  document.setPlainText(label->text());
  document.setTextWidth(label->width());
  std::vector<TextLine> lines;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const qreal top = document.documentLayout()->blockBoundingRect(block).top();
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
      const QTextLine line = layout->lineAt(i);
      lines.push_back({top + line.y() + line.ascent(), top + line.y() + line.height()});
    }
  }
  return lines;
}

// A line shows when its baseline lies inside the label; a descender may be cut by a pixel.
bool LineShows(const TextLine& line, const QLabel* label) { return line.baseline <= label->height(); }

bool TextFits(const QLabel* label) {
  const std::vector<TextLine> lines = WrappedLines(label);
  return lines.empty() || LineShows(lines.back(), label);
}

// Narrows the letters of a fixed-size label a little at a time until its text fits, for
// fonts that run wider than the one the layout was drawn with; stops at 90 %.
void TightenToFit(QLabel* label) {
  QFont font = label->font();
  for (int percent = 99; !TextFits(label) && percent >= 90; --percent) {
    font.setLetterSpacing(QFont::PercentageSpacing, percent);
    label->setFont(font);
  }
}

// Hides the lines below the last one that shows, so that a long report ends on a whole line
// instead of half a line running into the label below.
void ShowWholeLinesOnly(QLabel* label) {
  qreal visible = 0;
  bool cut = false;
  for (const TextLine& line : WrappedLines(label)) {
    if (!LineShows(line, label)) {
      cut = true;
      break;
    }
    visible = line.bottom;
  }
  if (cut) {
    label->setMask(QRegion(0, 0, label->width(), std::min(label->height(), qCeil(visible))));
  } else {
    label->clearMask();
  }
}

// Keeps the edit's text in capital letters, whether typed or set.
void ForceCapitals(QLineEdit* edit) {
  QObject::connect(edit, &QLineEdit::textChanged, edit, [edit](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    const int cursor = edit->cursorPosition();
    edit->setText(upper);
    edit->setCursorPosition(cursor);
  });
}

QString Setting(const char* value) { return QString::fromUtf8(value); }

QAccessibleInterface* AccessibleDialog(GameOverDialog* dialog) {
  return new AccessibleWithoutDecoration(dialog, QAccessible::Dialog);
}

}  // namespace

GameOverDialog::GameOverDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  InstallAccessible<GameOverDialog, &AccessibleDialog>();
  setWindowTitle(QStringLiteral("Splatto - Game Over"));
  setFixedSize(kClientWidth, kClientHeight);
  setFont(DialogFont(kTextPixels));
  setPalette(DesignedPalette());

  const LabelLook centredWrapped{.alignment = Qt::AlignHCenter, .wordWrap = true};
  const LabelLook title{.bold = true, .pixels = kTitlePixels};
  LabelLook shadow = title;
  shadow.colour = Qt::white;
  LabelLook titleRed = title;
  titleRed.colour = Qt::red;
  const LabelLook link{.sizedToText = true, .colour = Qt::blue};

  // In creation order: later controls lie on top of earlier ones.
  AddBevel(this, "outerFrame", {0, 0, kClientWidth, kClientHeight}, QFrame::Raised);
  AddBevel(this, "sideFrame", {280, 56, 145, 297}, QFrame::Sunken);
  AddBevel(this, "readmeHintFrame", {288, 272, 129, 73}, QFrame::Raised);
  AddBevel(this, "authorNoteFrame", {288, 96, 129, 169}, QFrame::Raised);
  AddBevel(this, "titleFrame", {8, 8, 417, 41}, QFrame::Sunken);
  // The shadow repeats the title; assistive tools read the title alone.
  HideFromAssistiveTools(*MakeLabel(this, "titleShadowLabel", {128, 11, 174, 37}, QStringLiteral("Game Over"), shadow));
  MakeLabel(this, "titleLabel", {127, 10, 174, 37}, QStringLiteral("Game Over"), titleRed);
  AddBevel(this, "reportFrame", {8, 56, 265, 249}, QFrame::Sunken);
  reportLabel_ = MakeLabel(this, "reportLabel", {16, 64, 249, 57}, QString(), centredWrapped);
  commentLabel_ = MakeLabel(this, "commentLabel", {16, 120, 249, 49}, QString(), centredWrapped);
  AddBevel(this, "disclaimerFrame", {8, 312, 265, 42}, QFrame::Sunken);
  QLabel* disclaimer =
      MakeLabel(this, "disclaimerLabel", {16, 319, 249, 27},
                QStringLiteral("DISCLAIMER: No offence is meant by this game, it was simply created just for fun, "
                               "no other reason."),
                centredWrapped);
  MakeLabel(this, "sendScoresLabel", {296, 64, 117, 13}, QStringLiteral("Send your highscores to:"),
            {.sizedToText = true});
  mailLink_ = MakeLabel<LinkLabel>(this, "mailLink", {288, 80, 131, 13}, Setting(settings::kAuthorMail), link);
  webLink_ = MakeLabel<LinkLabel>(this, "webLink", {133, 367, 276, 13}, Setting(settings::kWebAddress), link);
  QLabel* updates =
      MakeLabel(this, "updatesLabel", {8, 360, 97, 25}, QStringLiteral("Updates and Latest Scores Found At:"),
                {.alignment = Qt::AlignRight, .wordWrap = true, .colour = Qt::red});
  MakeLabel(this, "authorNoteHeadingLabel", {296, 104, 113, 33}, QStringLiteral("NOTE FROM \"The Crumbhand\""),
            {.alignment = Qt::AlignHCenter, .wordWrap = true, .sizedToText = true, .bold = true});
  QLabel* authorNote =
      MakeLabel(this, "authorNoteLabel", {296, 136, 113, 121}, Setting(settings::kAuthorNote), centredWrapped);
  QLabel* readmeHint = MakeLabel(
      this, "readmeHintLabel", {296, 281, 113, 57},
      QStringLiteral("See README.TXT with this program for how to change the picture used to pie."), centredWrapped);
  AddBevel(this, "scoreCodeFrame", {16, 176, 249, 89}, QFrame::Raised);
  QLabel* highScoreTable =
      MakeLabel(this, "highScoreTableLabel", {24, 184, 233, 57},
                QStringLiteral("There's a High Score Table on the Internet. If  you wish to be featured on it then "
                               "send the following code + your name to the address in blue above: (TIP: Use the "
                               "Clipboard to copy code)"),
                centredWrapped);

  for (QLabel* label : {disclaimer, updates, authorNote, readmeHint, highScoreTable}) TightenToFit(label);

  okButton_ = new GlyphButton(QStringLiteral("OK"), this);
  okButton_->setObjectName(QStringLiteral("okButton"));
  okButton_->setGeometry(17, 272, 248, 25);
  okButton_->setDefault(true);
  connect(okButton_, &QPushButton::clicked, this, &GameOverDialog::accept);

  codeEdit_ = new QLineEdit(QStringLiteral("CODE"), this);
  codeEdit_->setObjectName(QStringLiteral("codeEdit"));
  codeEdit_->setGeometry(24, 240, 233, 20);
  ForceCapitals(codeEdit_);
  // OK first, where the focus starts, then the code to copy; then the two links, so that
  // they can be opened from the keyboard too.
  setTabOrder(okButton_, codeEdit_);
  setTabOrder(codeEdit_, mailLink_);
  setTabOrder(mailLink_, webLink_);
  connect(mailLink_, &LinkLabel::activated, this, &GameOverDialog::mailAuthor);
  connect(webLink_, &LinkLabel::activated, this, &GameOverDialog::openWebSite);
  describeForScreenReaders();
  GiveDesignedStyle(*this);
  okButton_->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));

  setLinkCursor(LoadGameCursor(kHandCursor).value_or(QCursor(Qt::ArrowCursor)));
}

void GameOverDialog::describeForScreenReaders() {
  codeEdit_->setAccessibleName(QStringLiteral("Score code"));
  codeEdit_->setAccessibleDescription(
      QStringLiteral("Mail this code with your name to the author to get on the high score table"));
  mailLink_->setAccessibleName(QStringLiteral("Mail the author: ") + mailLink_->text());
  mailLink_->setAccessibleDescription(QStringLiteral("Writes a mail to the author with your mail program"));
  webLink_->setAccessibleName(QStringLiteral("Web site: ") + webLink_->text());
  webLink_->setAccessibleDescription(QStringLiteral("Opens the game's web site, with updates and the latest scores"));
}

void GameOverDialog::setReportText(const QString& text) { reportLabel_->setText(text); }

void GameOverDialog::setComment(const QString& comment) { commentLabel_->setText(comment); }

void GameOverDialog::setScoreCode(const QString& code) { codeEdit_->setText(code); }

QString GameOverDialog::webAddress() const { return webLink_->text(); }

void GameOverDialog::setLinkCursor(const QCursor& cursor) {
  mailLink_->setCursor(cursor);
  webLink_->setCursor(cursor);
}

void GameOverDialog::mailAuthor() {
  if (openLink) openLink(mailLink_->text(), true);
}

void GameOverDialog::openWebSite() {
  if (openLink) openLink(webLink_->text(), false);
}

void GameOverDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowWholeLinesOnly(reportLabel_);
  ShowWholeLinesOnly(commentLabel_);
  CentreOnScreen(*this);
  okButton_->setFocus();
}

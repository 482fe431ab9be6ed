// The game-over dialog's controls, laid out at fixed pixel positions, and its handlers.
#include "gameover/gameoverdialog.h"

#include <QAbstractTextDocumentLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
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

#include "common/gamecursors.h"
#include "buildsettings.h"
#include "common/centreonscreen.h"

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

QFont DialogFont(int pixels, bool bold) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFrame* MakeBevel(QWidget* parent, const char* name, const QRect& place, QFrame::Shadow shadow) {
  auto* bevel = new QFrame(parent);
  bevel->setObjectName(QString::fromLatin1(name));
  bevel->setFrameStyle(QFrame::Panel | shadow);
  bevel->setLineWidth(1);
  bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
  bevel->setGeometry(place);
  return bevel;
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

QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& place, const QString& text, const LabelLook& look) {
  auto* label = new QLabel(parent);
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

}  // namespace

GameOverDialog::GameOverDialog(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Splatto - Game Over"));
  setFixedSize(kClientWidth, kClientHeight);
  setFont(DialogFont(kTextPixels, false));

  const LabelLook centredWrapped{.alignment = Qt::AlignHCenter, .wordWrap = true};
  const LabelLook title{.bold = true, .pixels = kTitlePixels};
  LabelLook shadow = title;
  shadow.colour = Qt::white;
  LabelLook titleRed = title;
  titleRed.colour = Qt::red;
  const LabelLook link{.sizedToText = true, .colour = Qt::blue};

  Bevel1 = MakeBevel(this, "Bevel1", {0, 0, kClientWidth, kClientHeight}, QFrame::Raised);
  Bevel5 = MakeBevel(this, "Bevel5", {280, 56, 145, 297}, QFrame::Sunken);
  Bevel7 = MakeBevel(this, "Bevel7", {288, 272, 129, 73}, QFrame::Raised);
  Bevel6 = MakeBevel(this, "Bevel6", {288, 96, 129, 169}, QFrame::Raised);
  Bevel3 = MakeBevel(this, "Bevel3", {8, 8, 417, 41}, QFrame::Sunken);
  Label2 = MakeLabel(this, "Label2", {128, 11, 174, 37}, QStringLiteral("Game Over"), shadow);
  Label1 = MakeLabel(this, "Label1", {127, 10, 174, 37}, QStringLiteral("Game Over"), titleRed);
  Bevel2 = MakeBevel(this, "Bevel2", {8, 56, 265, 249}, QFrame::Sunken);
  Sc = MakeLabel(this, "_Sc", {16, 64, 249, 57}, QString(), centredWrapped);
  Box = MakeLabel(this, "Box", {16, 120, 249, 49}, QString(), centredWrapped);
  Bevel4 = MakeBevel(this, "Bevel4", {8, 312, 265, 42}, QFrame::Sunken);
  Label4 = MakeLabel(this, "Label4", {16, 319, 249, 27},
                     QStringLiteral("DISCLAIMER: No offence is meant by this game, it was simply created just for fun, "
                                    "no other reason."),
                     centredWrapped);
  SendScoresLabel = MakeLabel(this, "SendScoresLabel", {296, 64, 117, 13}, QStringLiteral("Send your highscores to:"),
                              {.sizedToText = true});
  Label3 = MakeLabel(this, "Label3", {288, 80, 131, 13}, Setting(settings::kAuthorMail), link);
  Label6 = MakeLabel(this, "Label6", {133, 367, 276, 13}, Setting(settings::kWebAddress), link);
  Label7 = MakeLabel(this, "Label7", {8, 360, 97, 25}, QStringLiteral("Updates and Latest Scores Found At:"),
                     {.alignment = Qt::AlignRight, .wordWrap = true, .colour = Qt::red});
  Label5 = MakeLabel(this, "Label5", {296, 104, 113, 33}, QStringLiteral("NOTE FROM \"The Crumbhand\""),
                     {.alignment = Qt::AlignHCenter, .wordWrap = true, .sizedToText = true, .bold = true});
  Label8 = MakeLabel(this, "Label8", {296, 136, 113, 121}, Setting(settings::kAuthorNote), centredWrapped);
  Label9 = MakeLabel(this, "Label9", {296, 281, 113, 57},
                     QStringLiteral("See README.TXT with this program for how to change the picture used to pie."),
                     centredWrapped);
  Bevel8 = MakeBevel(this, "Bevel8", {16, 176, 249, 89}, QFrame::Raised);
  Label10 = MakeLabel(this, "Label10", {24, 184, 233, 57},
                      QStringLiteral("There's a High Score Table on the Internet. If  you wish to be featured on it then "
                                     "send the following code + your name to the address in blue above: (TIP: Use the "
                                     "Clipboard to copy code)"),
                      centredWrapped);

  for (QLabel* label : {Label4, Label7, Label8, Label9, Label10}) TightenToFit(label);

  BitBtn1 = new GlyphButton(style()->standardIcon(QStyle::SP_DialogApplyButton), QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setGeometry(17, 272, 248, 25);
  BitBtn1->setDefault(true);
  connect(BitBtn1, &QPushButton::clicked, this, &GameOverDialog::BitBtn1Click);

  CODE = new QLineEdit(QStringLiteral("CODE"), this);
  CODE->setObjectName(QStringLiteral("CODE"));
  CODE->setGeometry(24, 240, 233, 20);
  ForceCapitals(CODE);
  setTabOrder(BitBtn1, CODE);

  setLinkCursor(loadGameCursor(kHandCursor).value_or(QCursor(Qt::ArrowCursor)));
  for (QLabel* label : {Label3, Label6}) label->installEventFilter(this);
}

void GameOverDialog::setReportText(const QString& text) { Sc->setText(text); }

void GameOverDialog::setComment(const QString& comment) { Box->setText(comment); }

void GameOverDialog::setScoreCode(const QString& code) { CODE->setText(code); }

QString GameOverDialog::webAddress() const { return Label6->text(); }

void GameOverDialog::setLinkCursor(const QCursor& cursor) {
  Label3->setCursor(cursor);
  Label6->setCursor(cursor);
}

void GameOverDialog::BitBtn1Click() { accept(); }

void GameOverDialog::Label3Click() {
  if (openLink) openLink(Label3->text(), true);
}

void GameOverDialog::Label6Click() {
  if (openLink) openLink(Label6->text(), false);
}

// A click on a link label: the left button pressed on it and released over it.
bool GameOverDialog::eventFilter(QObject* watched, QEvent* event) {
  const bool press = event->type() == QEvent::MouseButtonPress;
  const bool release = event->type() == QEvent::MouseButtonRelease;
  if ((press || release) && (watched == Label3 || watched == Label6)) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton) return false;
    auto* label = static_cast<QLabel*>(watched);
    if (release && label->rect().contains(mouse->position().toPoint())) {
      if (label == Label3) Label3Click();
      else Label6Click();
    }
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void GameOverDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  ShowWholeLinesOnly(Sc);
  ShowWholeLinesOnly(Box);
  CentreOnScreen(*this);
  BitBtn1->setFocus();
}


// The game-over dialog: title, report, comment, score code, the author's links and notes.
#pragma once

#include <QDialog>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class GameOverDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit GameOverDialog(QWidget* parent = nullptr);

  // Called by the link labels with their caption; mail is true for the author's address.
  std::function<void(const QString& address, bool mail)> openLink;

  // The end-of-round report, filled in before the dialog is shown; each keeps its text until
  // it is set again.
  void setReportText(const QString& text);  // the message, the pies and the score
  void setComment(const QString& comment);  // the comment for the score band
  void setScoreCode(const QString& code);   // shown in capital letters

  // The game's web address, as Label6 shows it.
  QString webAddress() const;
  // The cursor of the two link labels; game cursor 2, the hand, unless the owner gives another.
  void setLinkCursor(const QCursor& cursor);

  void BitBtn1Click();
  void Label3Click();
  void Label6Click();

  // Controls in creation order: later ones lie on top of earlier ones.
  QFrame* Bevel1 = nullptr;
  QFrame* Bevel5 = nullptr;
  QFrame* Bevel7 = nullptr;
  QFrame* Bevel6 = nullptr;
  QFrame* Bevel3 = nullptr;
  QLabel* Label2 = nullptr;  // the title's white shadow
  QLabel* Label1 = nullptr;  // the red title
  QFrame* Bevel2 = nullptr;
  QLabel* Sc = nullptr;      // the report: message, pies and score (object name "_Sc")
  QLabel* Box = nullptr;     // the comment for the score band
  QFrame* Bevel4 = nullptr;
  QLabel* Label4 = nullptr;  // the disclaimer
  QLabel* SendScoresLabel = nullptr;
  QLabel* Label3 = nullptr;  // the author's mail address
  QLabel* Label6 = nullptr;  // the game's web address
  QLabel* Label7 = nullptr;
  QLabel* Label5 = nullptr;  // heading of the author's note
  QLabel* Label8 = nullptr;  // the author's note
  QLabel* Label9 = nullptr;
  QFrame* Bevel8 = nullptr;
  QLabel* Label10 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QLineEdit* CODE = nullptr;  // the score code, shown in capital letters

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
};

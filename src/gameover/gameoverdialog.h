// The game-over dialog: title, report, comment, score code, the author's links and notes.
#pragma once

#include <QDialog>
#include <functional>

class LinkLabel;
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

  // The game's web address, as the web link shows it.
  QString webAddress() const;
  // The cursor of the two link labels; game cursor 2, the hand, unless the owner gives another.
  void setLinkCursor(const QCursor& cursor);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Names and descriptions of the controls whose text alone does not say what they are for.
  void describeForScreenReaders();
  void mailAuthor();
  void openWebSite();

  QLabel* reportLabel_ = nullptr;
  QLabel* commentLabel_ = nullptr;
  LinkLabel* mailLink_ = nullptr;  // the author's mail address
  LinkLabel* webLink_ = nullptr;   // the game's web address
  QPushButton* okButton_ = nullptr;
  QLineEdit* codeEdit_ = nullptr;
};

// A scripted stand-in for the user: queued file answers, recorded boxes and modal shows.
#pragma once

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "desktop/userdialogs.h"

class FakeDialogs final : public UserDialogs {
 public:
  struct Box {
    QString title;
    QString text;
  };

  // Answers for the next file questions, in order; an empty optional cancels.
  std::deque<std::optional<QString>> fileAnswers;
  std::vector<FileQuestion> questions;
  // For each question, whether the busy cursor was on while it was asked.
  std::vector<bool> busyWhileAsked;
  std::vector<Box> boxes;
  std::vector<QDialog*> shown;
  // Runs while a dialog is "shown"; the dialog is closed afterwards as the user would.
  std::function<void(QDialog&)> whileShown;
  // Runs while a file question is asked, before it is answered.
  std::function<void()> whileAsked;

  std::optional<QString> askFile(QWidget*, const FileQuestion& question) override {
    questions.push_back(question);
    if (whileAsked) whileAsked();
    const QCursor* cursor = QGuiApplication::overrideCursor();
    busyWhileAsked.push_back(cursor && cursor->shape() == Qt::WaitCursor);
    if (fileAnswers.empty() || !fileAnswers.front()) {
      if (!fileAnswers.empty()) fileAnswers.pop_front();
      return std::nullopt;
    }
    const QString answer = *fileAnswers.front();
    fileAnswers.pop_front();
    return answer;
  }

  void errorBox(QWidget*, const QString& title, const QString& text) override { boxes.push_back({title, text}); }

  void showModal(QDialog& dialog) override {
    shown.push_back(&dialog);
    if (whileShown) whileShown(dialog);
  }
};

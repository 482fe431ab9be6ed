// The user as a benchmark plays it: every modal window is closed the moment it opens, and any
// question or error box is a fault of the harness.
#pragma once

#include <QDialog>
#include <cstdio>
#include <functional>

#include "desktop/userdialogs.h"

class ImmediateDialogs final : public UserDialogs {
 public:
  // Runs when a modal window opens, before it is closed again.
  std::function<void(QDialog&)> onShow;
  int unexpected = 0;

  std::optional<QString> askFile(QWidget*, const FileQuestion& question) override {
    report("file question", question.title);
    return std::nullopt;
  }
  void errorBox(QWidget*, const QString& title, const QString& text) override { report(title, text); }
  void showModal(QDialog& dialog) override {
    if (onShow) onShow(dialog);
  }

 private:
  void report(const QString& what, const QString& text) {
    ++unexpected;
    std::fprintf(stderr, "bench: unexpected %s: %s\n", qPrintable(what), qPrintable(text));
  }
};

// The Qt application that drawing text needs, on the offscreen platform, so the commands that
// draw run without a display (a file manager runs the thumbnailer without one).
#pragma once

#include <QGuiApplication>
#include <memory>

class DrawingSession {
 public:
  DrawingSession();

 private:
  int argc_ = 1;
  char name_[12] = "splatto-set";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> application_;
};

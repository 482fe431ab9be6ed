// A raised panel that stands for one choice of several: a left click on it, or Enter or Space
// while it has the focus, asks for it to be chosen; the chosen one is shown lowered. Tab
// reaches it, and screen readers know it as a radio button, checked when chosen.
#pragma once

#include <QFrame>

class ChoicePanel final : public QFrame {
  Q_OBJECT

 public:
  explicit ChoicePanel(QWidget* parent = nullptr);

  // Lowered when chosen, raised when not.
  void setChosen(bool chosen);
  bool isChosen() const { return frameShadow() == QFrame::Sunken; }

 signals:
  void clicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

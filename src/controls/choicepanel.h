// A raised panel that stands for one choice of several: a left click on it, or Enter or Space
// while it has the focus, asks for it to be chosen; the chosen one is shown lowered. The panels
// of one choice make one stop of the tab order, the chosen one, and the arrow keys ask for the
// next or previous choice. Screen readers know it as a radio button, checked when chosen, whose
// action chooses it.
#pragma once

#include <QFrame>

class ChoicePanel final : public QFrame {
  Q_OBJECT

 public:
  explicit ChoicePanel(QWidget* parent = nullptr);

  // Lowered and in the tab order when chosen, raised and out of it when not.
  void setChosen(bool chosen);
  bool isChosen() const { return frameShadow() == QFrame::Sunken; }

 signals:
  void clicked();
  // An arrow key: -1 for the previous choice (left, up), 1 for the next (right, down).
  void stepped(int step);

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // While it has the focus the panel shows its cursor's picture, which the mouse sees over it,
  // and the focus mark.
  void paintEvent(QPaintEvent* event) override;
};

// What lets a control that acts on a click be used from the keyboard as well: which events
// activate it, and the mark that shows it holds the focus.
#pragma once

class QKeyEvent;
class QMouseEvent;
class QWidget;

// The left button released over the control.
bool IsActivatingRelease(const QWidget& control, const QMouseEvent& event);
// Enter, Return or Space, not repeated by a held key.
bool IsActivatingKey(const QKeyEvent& event);
// Draws the style's focus mark over the control while it has the focus; call at the end of
// its paintEvent.
void PaintFocusMark(QWidget& control);

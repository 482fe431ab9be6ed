// A title bar that a modal window draws itself, for Wayland.
#pragma once

class QDialog;

// Qt's Wayland plug-in draws every window's frame itself, and always with minimise, maximise and
// close boxes. This gives `dialog` no frame from Qt and a bar of its own above its content
// instead, laid out like Qt's frame on the main window: the window icon, the title and the
// close box only, which does what the window's Cancel button does. Dragging the bar moves the
// window it is drawn in, as the compositor does it.
void GiveOwnTitleBar(QDialog& dialog);

// Places a window in the middle of the screen it is on.
#pragma once

class QWidget;

void CentreOnScreen(QWidget& window);

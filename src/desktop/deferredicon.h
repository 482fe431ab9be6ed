// An icon whose pictures are made on the first request for one of them: a platform that shows no
// window icon never pays for decoding them.
#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <functional>

// An icon that offers `sizes` and asks `make` for the real icon once a picture is needed.
QIcon DeferredIcon(QList<QSize> sizes, std::function<QIcon()> make);

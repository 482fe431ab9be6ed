// The one drawing primitive of the playfield: a stretching rectangle copy between pictures.
#pragma once

#include <QImage>
#include <QRect>

// Copies source rectangle `from` of `source` onto rectangle `to` of `dest`, scaling each axis on its own
// (nearest pixel, sampled at pixel centres). Where `from` reaches beyond the source picture the destination
// pixels stay as they were, so a copy never fails and never reads outside the picture. Both pictures must be
// 32-bit formats. Returns the smallest rectangle of `dest` that holds every pixel the copy changed (empty
// when none did), so that only that much needs to be shown again.
QRect CopyRect(QImage& dest, const QRect& to, const QImage& source, const QRect& from);

// Copies the pixels of rectangle `to` that lie inside `clip`, mapped from `source` as CopyRect maps
// them, without looking at what `dest` shows: for a change whose extent is known already.
void CopyRectWithin(QImage& dest, const QRect& to, const QImage& source, const QRect& from, const QRect& clip);

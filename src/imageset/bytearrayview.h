// The bytes of a Qt byte array as the ByteView that the set format's pure code reads.
#pragma once

#include <QByteArray>
#include <cstdint>

#include "imageset/format.h"

// A view of `bytes`, valid as long as they are neither changed nor freed.
inline ByteView BytesOf(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

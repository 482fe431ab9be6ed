// Strips in any picture format Qt reads, made bitmap files before a set is built from them.
//
// A set holds its strips as bitmap files, which is all the game and other readers of the format
// decode. A strip that is a bitmap file, or that Qt cannot read at all, is stored byte for byte
// as it is; any other picture is converted to an uncompressed 24-bit bitmap first.
#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "files/pendingfile.h"
#include "imageset/builder.h"

// The request with every strip a bitmap file; the converted ones are scratch files in the
// temporary folder that live as long as this, and are removed by a signal that ends the
// process first.
struct BitmapStrips {
  BuildRequest request;
  std::vector<std::unique_ptr<PendingFile>> converted;
};

// The converted request, or a ReadFailed or WriteFailed result naming the picture and why.
std::variant<BitmapStrips, BuildResult> WithBitmapStrips(const BuildRequest& request);

// BuildImageSet on the request with its strips converted; an output that is one of the original
// pictures is refused before anything is converted.
BuildResult BuildImageSetFromPictures(const BuildRequest& request, const BuildProgress& progress,
                                      const BuildServices& services = {});

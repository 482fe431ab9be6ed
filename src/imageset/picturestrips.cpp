// Converting the strips of a build request to bitmap files in a private temporary folder.
#include "imageset/picturestrips.h"

#include <QDir>
#include <optional>

#include "pictures/bitmapwriter.h"
#include "desktop/filenames.h"
#include "pictures/picturefile.h"

namespace {

bool NeedsConversion(const std::filesystem::path& strip) {
  const QByteArray format = PictureFormatOf(strip);
  return !format.isEmpty() && format != "bmp";
}

// Replaces `strip` with a bitmap file `name` in the folder; the failure when it cannot.
std::optional<BuildResult> Convert(std::filesystem::path& strip, const QDir& folder, const QString& name) {
  const PicturesRead read = ReadPictures(strip, 1);
  if (read.pictures.empty()) return BuildResult{BuildOutcome::ReadFailed, read.error.toStdString()};
  const std::filesystem::path converted = PathOf(folder.filePath(name));
  if (const auto problem = WriteBitmapFile(read.pictures.front(), converted)) {
    return BuildResult{BuildOutcome::WriteFailed, problem->toStdString()};
  }
  strip = converted;
  return std::nullopt;
}

}  // namespace

std::variant<BitmapStrips, BuildResult> WithBitmapStrips(const BuildRequest& request) {
  BitmapStrips strips{request, nullptr};
  const std::pair<std::filesystem::path*, QString> targets[] = {{&strips.request.bitmap1, QStringLiteral("PICT1.BMP")},
                                                                {&strips.request.bitmap2, QStringLiteral("PICT2.BMP")}};
  for (const auto& [strip, name] : targets) {
    if (!NeedsConversion(*strip)) continue;
    if (!strips.folder) {
      strips.folder = std::make_unique<QTemporaryDir>();
      if (!strips.folder->isValid()) {
        return BuildResult{BuildOutcome::WriteFailed, "temporary folder: " + strips.folder->errorString().toStdString()};
      }
    }
    if (auto failure = Convert(*strip, QDir(strips.folder->path()), name)) return *failure;
  }
  return strips;
}

BuildResult BuildImageSetFromPictures(const BuildRequest& request, const BuildProgress& progress,
                                      const BuildServices& services) {
  if (OutputIsAnInput(request)) {
    return {BuildOutcome::OutputIsInput, request.output.string() + ": is one of the bitmap files"};
  }
  auto strips = WithBitmapStrips(request);
  if (auto* failure = std::get_if<BuildResult>(&strips)) return *failure;
  return BuildImageSet(std::get<BitmapStrips>(strips).request, progress, services);
}

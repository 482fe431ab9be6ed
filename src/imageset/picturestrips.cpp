// Converting the strips of a build request to bitmap files in the temporary folder.
#include "imageset/picturestrips.h"

#include <cstdio>
#include <optional>

#include "files/systemerror.h"
#include "files/tempdir.h"
#include "pictures/bitmapwriter.h"
#include "pictures/picturefile.h"

namespace {

bool NeedsConversion(const std::filesystem::path& strip) {
  const QByteArray format = PictureFormatOf(strip);
  return !format.isEmpty() && format != "bmp";
}

// Replaces `strip` with a bitmap file converted from it: a pending file in the temporary folder
// that is never given its name, so that it goes when the build is done or the process is ended.
std::optional<BuildResult> Convert(std::filesystem::path& strip, BitmapStrips& strips) {
  const PicturesRead read = ReadPictures(strip, 1);
  if (read.pictures.empty())
    return BuildResult{BuildOutcome::ReadFailed, strip.string() + ": " + read.error.toStdString()};
  QString reason;
  const auto bytes = EncodePicture(FlattenedOnto(read.pictures.front(), Qt::white), "bmp", reason);
  const std::filesystem::path folder(GetTempDir());
  const auto failure = [&folder](const std::string& why) {
    return BuildResult{BuildOutcome::WriteFailed, "temporary folder " + folder.string() + ": " + why};
  };
  if (!bytes) return failure(reason.toStdString());
  std::error_code error;
  auto scratch = PendingFile::create(folder / "strip.bmp", error);
  if (!scratch) return failure(error.message());
  const std::size_t size = std::size_t(bytes->size());
  if (std::fwrite(bytes->constData(), 1, size, scratch->file()) != size) error = SystemError();
  if (!error) error = scratch->finish();
  if (error) return failure(error.message());
  strip = scratch->temporaryName();
  strips.converted.push_back(std::move(scratch));
  return std::nullopt;
}

}  // namespace

std::variant<BitmapStrips, BuildResult> WithBitmapStrips(const BuildRequest& request) {
  BitmapStrips strips{request, {}};
  for (std::filesystem::path* strip : {&strips.request.bitmap1, &strips.request.bitmap2}) {
    if (!NeedsConversion(*strip)) continue;
    if (auto failure = Convert(*strip, strips)) return *failure;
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

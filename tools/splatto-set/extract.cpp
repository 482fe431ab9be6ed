// splatto-set extract: the two bitmaps of a set back as files, never replacing one unasked, nor
// the set itself, and never writing through a link planted at one of their names.
#include <QByteArray>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "commands.h"
#include "files/namedoutput.h"
#include "files/systemerror.h"
#include "outputfile.h"
#include "setfile.h"

namespace fs = std::filesystem;

namespace {

std::string CannotWrite(const fs::path& name, const std::error_code& error) {
  return "cannot write " + name.string() + ": " + error.message();
}

// Opens `name` under `rules` and writes all of `bytes` into it, not yet committed.
std::unique_ptr<NamedOutput> Written(const fs::path& name, const QByteArray& bytes, const OutputRules& rules,
                                     std::string& problem) {
  std::error_code error;
  auto output = NamedOutput::open(name, rules, error);
  if (output) error = output->begin();
  if (!error && std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), output->file()) != std::size_t(bytes.size())) {
    error = SystemError();
  }
  if (!error) error = output->finish();
  if (!error) return output;
  problem = CannotWrite(name, error);
  return nullptr;
}

}  // namespace

int RunExtract(const Arguments& operands) {
  Arguments rest = operands;
  const bool force = !rest.empty() && rest.front() == "--force";
  if (force) rest.erase(rest.begin());
  if (rest.size() != 2) return UsageError("extract needs a set file and a folder");
  const fs::path folder = rest[1];
  std::error_code error;
  if (!fs::is_directory(folder, error)) return Fail("no folder " + folder.string());

  auto read = ReadSetFile(rest[0]);
  if (const auto* problem = std::get_if<std::string>(&read)) return Fail(*problem);
  const OpenedSet& set = std::get<OpenedSet>(read);
  const fs::path names[] = {folder / "PICT1.BMP", folder / "PICT2.BMP"};
  for (const fs::path& name : names) {
    if (const auto status = RefuseExisting(name, force)) return *status;
  }
  // Both are complete on the disk before either takes its name, so a full disk leaves neither.
  const OutputRules rules = ToolOutput(force, {rest[0]});
  const QByteArray* bytes[] = {&set.bitmap1, &set.bitmap2};
  std::array<std::unique_ptr<NamedOutput>, 2> outputs;
  std::string problem;
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    outputs[i] = Written(names[i], *bytes[i], rules, problem);
    if (!outputs[i]) return Fail(problem);
  }
  for (std::size_t i = 0; i < outputs.size(); ++i) {
    if (const std::error_code error = outputs[i]->commit()) return Fail(CannotWrite(names[i], error));
  }
  return 0;
}

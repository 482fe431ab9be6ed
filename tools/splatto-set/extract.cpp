// splatto-set extract: the two bitmaps of a set back as files, never replacing one unasked, nor
// the set itself, and never writing through a link planted at one of their names.
#include <QByteArray>
#include <array>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "cli/commandwords.h"
#include "commands.h"
#include "files/namedoutput.h"
#include "files/systemerror.h"
#include "options.h"
#include "outputfile.h"
#include "setfile.h"

namespace fs = std::filesystem;

namespace {

std::string CannotWrite(const fs::path& name, const std::error_code& error) {
  return "cannot write " + ShownName(name) + ": " + error.message();
}

// Opens `name` under `rules` and writes all of `bytes` into it, not yet committed.
std::unique_ptr<NamedOutput> Written(const fs::path& name, const QByteArray& bytes, const OutputRules& rules,
                                     std::string& problem) {
  std::error_code error;
  auto output = NamedOutput::open(name, rules, error);
  if (output) error = output->begin();
  if (!error &&
      std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), output->file()) != std::size_t(bytes.size())) {
    error = SystemError();
  }
  if (!error) error = output->finish();
  if (!error) return output;
  problem = CannotWrite(name, error);
  return nullptr;
}

// The folder to write into, made when it does not exist yet (its parent must); whether it was
// made, or the exit status of a failure.
std::variant<bool, int> FolderFor(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return false;
  if (fs::create_directory(folder, error)) return true;
  if (error == std::errc::file_exists) return Fail(folder, "not a folder");
  return Fail("cannot make the folder " + ShownName(folder) + ": " + error.message());
}

std::optional<int> WriteBitmaps(const OpenedSet& set, const fs::path& setName, const fs::path& folder, bool force) {
  const fs::path names[] = {folder / "PICT1.BMP", folder / "PICT2.BMP"};
  for (const fs::path& name : names) {
    if (const auto status = RefuseExisting(name, force)) return *status;
  }
  // Both are complete on the disk before either takes its name, so a full disk leaves neither.
  const OutputRules rules = ToolOutput(force, {setName});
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
  return std::nullopt;
}

int Run(const CommandLine& line) {
  if (const auto problem = OperandCountProblem(line, 2, 2, "extract needs a set file and a folder")) {
    return UsageError(*problem);
  }
  const fs::path setName = PathOfOperand(line.operands[0]);
  auto read = ReadSetFile(setName);
  if (const auto* problem = std::get_if<std::string>(&read)) return Fail(*problem);
  const fs::path folder = PathOfOperand(line.operands[1]);
  const auto made = FolderFor(folder);
  if (const int* status = std::get_if<int>(&made)) return *status;
  const auto status = WriteBitmaps(std::get<OpenedSet>(read), setName, folder, IsGiven(line, kForceOption.name));
  if (!status) return 0;
  std::error_code error;
  if (std::get<bool>(made)) fs::remove(folder, error);  // only while it is still empty
  return *status;
}

constexpr OptionForm kOptions[] = {kForceOption};

}  // namespace

const ToolCommand kExtractCommand{"extract",
                                  "extract [--force] FILE DIR",
                                  "  extract  write the set's two bitmaps into DIR as PICT1.BMP and PICT2.BMP; DIR is\n"
                                  "           made when it does not exist\n",
                                  "  --force               replace existing bitmaps\n",
                                  kOptions,
                                  Run};

// What a named output is, whatever the system: the reasons it is refused, and the whole write
// of a file's bytes.
#include "files/namedoutput.h"

#include <string>

#include "files/systemerror.h"

namespace {

class OutputErrors : public std::error_category {
 public:
  const char* name() const noexcept override { return "output"; }
  std::string message(int value) const override {
    switch (static_cast<OutputRefusal>(value)) {
      case OutputRefusal::IsAnInput:
        return "is one of the input files";
      case OutputRefusal::IsAFolder:
        return "is a folder";
      case OutputRefusal::NotAStream:
        return "not a file, a pipe or a terminal";
      case OutputRefusal::NoReader:
        return "a pipe that nobody reads";
      case OutputRefusal::TakenMeanwhile:
        return "was created by another program while this one wrote it, and is left as it is";
      case OutputRefusal::LinkLoop:
        return "its links lead round in a loop";
      case OutputRefusal::ForeignLink:
        return "a link of another user in a shared folder";
      case OutputRefusal::Exists:
        break;
    }
    return "exists";
  }
};

}  // namespace

const std::error_category& NamedOutputCategory() {
  static const OutputErrors category;
  return category;
}

std::error_code MakeErrorCode(OutputRefusal refusal) { return {static_cast<int>(refusal), NamedOutputCategory()}; }

std::error_code WriteNamedFile(const std::filesystem::path& name, std::string_view bytes, const OutputRules& rules) {
  std::error_code error;
  const auto output = NamedOutput::open(name, rules, error);
  if (!output) return error;
  if ((error = output->begin())) return error;
  if (std::fwrite(bytes.data(), 1, bytes.size(), output->file()) != bytes.size()) return SystemError();
  return output->commit();
}

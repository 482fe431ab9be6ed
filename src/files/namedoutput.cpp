// What a named output is and does whatever the system: the reasons it is refused, what follows
// once the system's half has looked at the name (the pending file or the old file written in
// place, the start and the end of the writing), and the whole write of a file's bytes.
#include "files/namedoutput.h"

#include <string>
#include <utility>

#include "files/systemerror.h"
#include "files/uniquefile.h"
// The system's NamedOutput::State, from the half that the build compiles: that half's
// CMakeLists puts its folder on the include path.
#include "namedoutputstate.h"

namespace fs = std::filesystem;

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

OutputState::~OutputState() {
  direct.discard();
  if (oldDescriptor >= 0) CloseDescriptor(oldDescriptor);
  if (streamDescriptor >= 0) CloseDescriptor(streamDescriptor);
}

std::error_code OutputState::preparePending() {
  std::error_code error;
  pending = PendingFile::create(name, error);
  return pending ? std::error_code() : error;
}

std::error_code OutputState::prepareWritableOld(bool shared, const OutputRules& rules) {
  if (rules.inPlace == InPlace::Always || (rules.inPlace == InPlace::WhenShared && shared)) {
    inPlace = true;
    return {};
  }
  const std::error_code error = preparePending();
  // A folder that refuses the new file still lets a set be rebuilt in place.
  if (error && rules.inPlace == InPlace::WhenShared) {
    inPlace = true;
    return {};
  }
  return error;
}

std::unique_ptr<NamedOutput> NamedOutput::open(const fs::path& name, const OutputRules& rules, std::error_code& error) {
  auto state = std::make_unique<State>();
  error = state->prepare(name, rules);
  if (error) return nullptr;
  return std::unique_ptr<NamedOutput>(new NamedOutput(std::move(state)));
}

NamedOutput::NamedOutput(std::unique_ptr<State> state) : state_(std::move(state)) {}

NamedOutput::~NamedOutput() = default;

const fs::path& NamedOutput::name() const { return state_->name; }

bool NamedOutput::isStream() const { return state_->stream; }

std::int64_t NamedOutput::replacedBytes() const { return state_->inPlace ? 0 : state_->oldBytes; }

std::error_code NamedOutput::begin() {
  State& state = *state_;
  if (state.begun || state.pending) {
    state.begun = true;
    return {};
  }
  std::error_code error;
  const int descriptor = state.directDescriptor(error);
  if (error) return error;
  state.direct = BufferedFile(descriptor, "wb");
  if (!state.direct) return SystemError();
  state.begun = true;
  return {};
}

std::FILE* NamedOutput::file() const {
  if (!state_->begun || state_->finished) return nullptr;
  return state_->pending ? state_->pending->file() : state_->direct.get();
}

bool NamedOutput::emptiedOld() const { return state_->emptied; }

std::error_code NamedOutput::finish() {
  State& state = *state_;
  if (state.finished) return {};
  if (const std::error_code error = begin()) return error;
  if (state.pending) {
    if (const std::error_code error = state.pending->finish()) return error;
  } else {
    if (const std::error_code error = state.flushDirect()) return error;
    if (std::ferror(state.direct.get()) != 0) return std::make_error_code(std::errc::io_error);
    if (!state.direct.close()) return SystemError();
  }
  state.finished = true;
  return {};
}

std::error_code WriteNamedFile(const std::filesystem::path& name, std::string_view bytes, const OutputRules& rules) {
  std::error_code error;
  const auto output = NamedOutput::open(name, rules, error);
  if (!output) return error;
  if ((error = output->begin())) return error;
  if (std::fwrite(bytes.data(), 1, bytes.size(), output->file()) != bytes.size()) return SystemError();
  return output->commit();
}

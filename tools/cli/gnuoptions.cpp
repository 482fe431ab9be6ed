// Reading a command line with getopt_long, in its "operands in order" mode (a leading '-' in the
// letters): the words are never moved about, an operand comes back where it stands, and
// POSIXLY_CORRECT changes nothing. Its own messages are off (':' and opterr), so that a problem
// names the wrong word in the tool's words.
#include "cli/gnuoptions.h"

#include <getopt.h>

#include <algorithm>

namespace {

constexpr int kOperandCode = 1;  // what getopt returns for an operand in this mode
constexpr int kFirstCode = 256;  // getopt's codes for the forms, above every letter

const OptionForm kHelp{"help", 'h', false};
const OptionForm kVersion{"version", 0, false};

bool IsNegativeNumber(std::string_view word) {
  return word.size() > 1 && word[0] == '-' && word[1] >= '0' && word[1] <= '9';
}

// The words as getopt reads them: NUL-terminated copies after an empty program name, each negative
// number behind a blank so that it does not start with '-'.
class Words {
 public:
  explicit Words(const std::vector<std::string>& words) : words_(words) {
    storage_.reserve(words.size() + 1);
    storage_.emplace_back();
    for (const std::string& word : words) storage_.push_back(IsNegativeNumber(word) ? ' ' + word : word);
    for (std::string& word : storage_) pointers_.push_back(word.data());
    pointers_.push_back(nullptr);
  }
  Words(const Words&) = delete;
  Words& operator=(const Words&) = delete;

  int count() const { return static_cast<int>(storage_.size()); }
  char** argv() { return pointers_.data(); }

  // The word at getopt's index, as it was given.
  const std::string& at(int index) const { return words_[static_cast<std::size_t>(index - 1)]; }

  // What getopt hands back, a whole word or the rest of one, with a hidden number shown again.
  std::string restored(const char* text) const {
    if (text == nullptr) return {};
    const auto found = std::find(pointers_.begin() + 1, pointers_.end() - 1, text);
    if (found != pointers_.end() - 1) return at(static_cast<int>(found - pointers_.begin()));
    return text;
  }

 private:
  const std::vector<std::string>& words_;
  std::vector<std::string> storage_;
  std::vector<char*> pointers_;
};

// getopt_long's two tables for the forms, with help and version added.
class GetoptTables {
 public:
  GetoptTables(std::span<const OptionForm> forms, OperandPlace place) : forms_(forms.begin(), forms.end()) {
    forms_.push_back(kHelp);
    forms_.push_back(kVersion);
    letters_ = place == OperandPlace::Anywhere ? "-:" : "+:";
    names_.reserve(forms_.size());
    for (std::size_t i = 0; i < forms_.size(); ++i) {
      const OptionForm& form = forms_[i];
      names_.emplace_back(form.name);
      longOptions_.push_back({names_.back().c_str(), form.takesValue ? required_argument : no_argument, nullptr,
                              kFirstCode + static_cast<int>(i)});
      if (form.letter == 0) continue;
      letters_ += form.letter;
      if (form.takesValue) letters_ += ':';
    }
    longOptions_.push_back({nullptr, 0, nullptr, 0});
  }
  GetoptTables(const GetoptTables&) = delete;
  GetoptTables& operator=(const GetoptTables&) = delete;

  const char* letters() const { return letters_.c_str(); }
  const option* longOptions() const { return longOptions_.data(); }
  const std::vector<OptionForm>& forms() const { return forms_; }

  // The form of a code getopt returned (a long option's code or a letter), or nothing.
  const OptionForm* formFor(int code) const {
    if (code >= kFirstCode) return &forms_[static_cast<std::size_t>(code - kFirstCode)];
    const auto found = std::find_if(forms_.begin(), forms_.end(),
                                    [code](const OptionForm& form) { return form.letter != 0 && form.letter == code; });
    return found == forms_.end() ? nullptr : &*found;
  }

 private:
  std::vector<OptionForm> forms_;
  std::vector<std::string> names_;  // reserved ahead: longOptions_ points into them
  std::vector<option> longOptions_;
  std::string letters_;
};

std::string Spelled(const OptionForm& form, bool asLong) {
  return asLong ? "--" + std::string(form.name) : std::string{'-', form.letter};
}

// The long options that start with what `word` ("--fo" or "--fo=x") names.
std::vector<std::string> LongNamesFor(const GetoptTables& tables, std::string_view word) {
  std::string_view asked = word.substr(2);
  asked = asked.substr(0, asked.find('='));
  std::vector<std::string> names;
  for (const OptionForm& form : tables.forms()) {
    if (form.name.starts_with(asked)) names.push_back("--" + std::string(form.name));
  }
  return names;
}

std::string UnknownLongOption(const GetoptTables& tables, const std::string& word) {
  const auto names = LongNamesFor(tables, word);
  if (names.size() < 2) return "unknown option '" + word + "'";
  std::string problem = "option '" + word + "' is ambiguous; it could be " + names.front();
  for (std::size_t i = 1; i < names.size(); ++i) problem += (i + 1 == names.size() ? " or " : ", ") + names[i];
  return problem;
}

// What getopt's '?' or ':' means, naming the word; getopt has moved past a word it refused whole.
std::string Problem(int code, const Words& words, const GetoptTables& tables) {
  const OptionForm* form = optopt == 0 ? nullptr : tables.formFor(optopt);
  const bool asLong = optopt >= kFirstCode;
  if (code == ':' && form != nullptr) return Spelled(*form, asLong) + " needs a value";
  if (optopt == 0) return UnknownLongOption(tables, words.at(optind - 1));
  if (asLong) return "option '" + words.at(optind - 1) + "': " + Spelled(*form, true) + " takes no value";
  return "unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'";
}

void Take(CommandLine& line, const OptionForm& form, bool asLong, std::string value) {
  if (form.name == kHelp.name) {
    line.help = true;
  } else if (form.name == kVersion.name) {
    line.version = true;
  } else {
    line.options.push_back({form.name, Spelled(form, asLong), std::move(value)});
  }
}

}  // namespace

std::variant<CommandLine, std::string> ParseOptions(const std::vector<std::string>& words,
                                                    std::span<const OptionForm> forms, OperandPlace place) {
  const GetoptTables tables(forms, place);
  Words argv(words);
  CommandLine line;
  optind = 0;  // glibc starts afresh for each new list of words
  opterr = 0;
  for (;;) {
    int longIndex = -1;
    const int code = getopt_long(argv.count(), argv.argv(), tables.letters(), tables.longOptions(), &longIndex);
    if (code == -1) break;
    if (code == kOperandCode) {
      line.operands.push_back(argv.restored(optarg));
      continue;
    }
    const OptionForm* form = tables.formFor(code);
    if (code == '?' || code == ':' || form == nullptr) return Problem(code, argv, tables);
    Take(line, *form, longIndex >= 0, argv.restored(optarg));
  }
  for (int i = optind; i < argv.count(); ++i) line.operands.push_back(argv.at(i));
  return line;
}

const GivenOption* LastGiven(const CommandLine& line, std::string_view name) {
  const auto found = std::find_if(line.options.rbegin(), line.options.rend(),
                                  [name](const GivenOption& option) { return option.name == name; });
  return found == line.options.rend() ? nullptr : &*found;
}

bool IsGiven(const CommandLine& line, std::string_view name) { return LastGiven(line, name) != nullptr; }

std::optional<std::string> OperandCountProblem(const CommandLine& line, std::size_t fewest, std::size_t most,
                                               std::string_view need) {
  if (line.operands.size() < fewest) return std::string(need);
  if (line.operands.size() > most) return "extra operand '" + line.operands[most] + "'; " + std::string(need);
  return std::nullopt;
}

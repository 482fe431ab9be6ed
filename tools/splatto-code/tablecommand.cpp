// The table command: options, the pass over the inputs, the report and the output.
#include "tablecommand.h"

#include <glib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "files/fileidentity.h"
#include "files/folderof.h"
#include "files/namedoutput.h"
#include "files/systemerror.h"
#include "gobjectptr.h"
#include "inputs.h"
#include "scoretable.h"
#include "tableformats.h"
#include "tablereport.h"

namespace {

// Turns the parsed command line into a score table: options are checked first, then the named
// outputs are begun, then the inputs are read one after another, and only then are the report and
// the table stored, in that order. Entries pass one at a time from ReadEntries into the
// ScoreTable, while report lines are written as they arise. For the report and the table alike, a
// null NamedOutput means the standard stream. A failure along the way returns before the table's
// commit, so a begun output is dropped and its old file stays as it was.
constexpr int kNotWritten = 1;

struct TableOptions {
  TableFormat format = TableFormat::Text;
  std::string output;  // empty: standard output
  std::string report;  // empty: standard error
  std::vector<std::string> inputs;
};

// The names must match those TakeOption compares and the lines of kTableOptionsHelp; report has 0
// in place of a letter because it has a long form only.
constexpr OptionForm kOptions[] = {{"format", 'f', true}, {"output", 'o', true}, {"report", 0, true}};

// The problem with one option's value, or nothing; its value is taken into `options`.
std::optional<std::string> TakeOption(TableOptions& options, const GivenOption& option) {
  // An empty value is refused because an empty output or report in TableOptions stands for the
  // standard stream, so an empty file name would silently go there.
  if (option.value.empty()) return option.spelled + " needs a value";
  if (option.name == "format") {
    const auto parsed = ParseTableFormat(option.value);
    if (!parsed) return "'" + option.value + "' is not a table format (text, csv, html or json)";
    options.format = *parsed;
  }
  if (option.name == "output") options.output = option.value;
  if (option.name == "report") options.report = option.value;
  return std::nullopt;
}

std::optional<TableOptions> TableOptionsOf(const CommandLine& line, std::string& problem) {
  TableOptions options;
  for (const GivenOption& option : line.options) {
    if (auto found = TakeOption(options, option)) {
      problem = std::move(*found);
      return std::nullopt;
    }
  }
  if (line.operands.empty()) {
    problem = "table needs at least one mailbox, message or list";
    return std::nullopt;
  }
  options.inputs = line.operands;
  return options;
}

// The day is taken in UTC, as the dates in the table are, so it may differ from the local day near
// midnight.
std::string Today() {
  GDateTime* now = g_date_time_new_now_utc();
  const GText day(g_date_time_format(now, "%Y-%m-%d"));
  g_date_time_unref(now);
  return day ? std::string(day.get()) : std::string();
}

// One report line: where the entry was, why it is left out, and what the keeper needs to answer.
std::string ReportLine(const Submission& submission, const std::string& reason) {
  // Only the parts an entry has are added: a list line without address, date and message id ends
  // after the name, as in "where: reason; from Jane".
  std::string line =
      submission.where + ": " + reason + "; from " + (submission.name.empty() ? "(no name)" : submission.name);
  if (!submission.address.empty()) line += " <" + submission.address + ">";
  if (!submission.date.empty()) line += ", " + submission.date;
  if (!submission.messageId.empty()) line += ", Message-ID <" + submission.messageId + ">";
  return line;
}

int ReportNotWritten(const std::string& path, const std::error_code& error) {
  std::cerr << "splatto-code: " << path << ": cannot be written: " << error.message() << "; no table written\n";
  return kNotWritten;
}

// An output in a Maildir's cur or new would be read as one of its mails while it is written.
bool OutputAmongInputs(const std::string& path, const std::vector<std::string>& inputs) {
  // With input box and output box/new/table.txt the folder is box/new, which matches the second
  // test, so the output is refused.
  const std::filesystem::path folder = FolderOf(path);
  return std::any_of(inputs.begin(), inputs.end(), [&folder](const std::string& input) {
    return SameFile(folder, std::filesystem::path(input) / "cur") ||
           SameFile(folder, std::filesystem::path(input) / "new");
  });
}

// A named output, checked and begun before any input is read, so that a refused one costs
// nothing; the old file keeps its bytes until the new one is complete.
std::unique_ptr<NamedOutput> OpenOutput(const std::string& path, const std::vector<std::string>& inputs,
                                        std::error_code& error) {
  if (OutputAmongInputs(path, inputs)) {
    error = MakeErrorCode(OutputRefusal::IsAnInput);
    return nullptr;
  }
  OutputRules rules;
  rules.inputs.assign(inputs.begin(), inputs.end());
  auto output = NamedOutput::open(path, rules, error);
  if (output) error = output->begin();
  // The caller looks at the pointer alone to see a failure, so a failed begin must give null too,
  // not just a failed open.
  return error ? nullptr : std::move(output);
}

bool WriteOutput(const std::string& path, NamedOutput* output, const std::string& text) {
  if (output == nullptr) {
    // The flush brings a failed write into the stream's state before it is tested.
    std::cout << text << std::flush;
    return static_cast<bool>(std::cout);
  }
  std::error_code error;
  // With an item size of 1 fwrite returns the bytes taken, so a smaller count is a failure and
  // commit is skipped.
  if (std::fwrite(text.data(), 1, text.size(), output->file()) != text.size()) error = SystemError();
  if (!error) error = output->commit();
  if (!error) return true;
  std::cerr << "splatto-code: " << path << ": " << error.message() << "; no table written\n";
  return false;
}

}  // namespace

const std::span<const OptionForm> kTableOptions = kOptions;
const std::string_view kTableOptionsHelp =
    "  -f, --format FORMAT   text (aligned columns, the default), csv, html or json\n"
    "  -o, --output FILE     write the table to FILE instead of standard output\n"
    "  --report FILE         write the report to FILE instead of standard error\n";

int RunTable(const CommandLine& line, const UsageErrorHandler& usageError) {
  std::string problem;
  const auto options = TableOptionsOf(line, problem);
  if (!options) return usageError(problem);
  if (!options->report.empty() && !options->output.empty() &&
      (options->report == options->output || SameFile(options->report, options->output))) {
    return usageError("--report and --output name the same file");
  }

  std::error_code error;
  std::unique_ptr<NamedOutput> reportFile;
  std::unique_ptr<NamedOutput> tableFile;
  if (!options->report.empty() && !(reportFile = OpenOutput(options->report, options->inputs, error))) {
    return ReportNotWritten(options->report, error);
  }
  if (!options->output.empty() && !(tableFile = OpenOutput(options->output, options->inputs, error))) {
    std::cerr << "splatto-code: " << options->output << ": " << error.message() << "; no table written\n";
    return kNotWritten;
  }
  // The handle belongs to reportFile, so the last say must come before its commit.
  std::FILE* const report = reportFile ? reportFile->file() : stderr;
  const auto say = [report](const std::string& line) { std::fprintf(report, "%s\n", line.c_str()); };

  ScoreTable table;
  long read = 0;
  long rejected = 0;
  // Called for an entry refused on arrival and for an earlier one that loses its code to a new
  // one, so a disputed code counts once: two mails with the same valid code give 2 read and 1 left
  // out, whichever was read first.
  const ScoreTable::LeaveOut leaveOut = [&](const Submission& submission, const std::string& reason) {
    ++rejected;
    say(ReportLine(submission, reason));
  };
  const TakeSubmission take = [&](const Submission& submission) {
    ++read;
    // A cut mail gets this line without being counted as left out, since its code may still enter
    // the table.
    if (submission.cutSize != 0) say(ReportLine(submission, CutReason(submission)));
    if (const auto reason = table.add(submission, leaveOut)) leaveOut(submission, *reason);
  };
  const TakeNote note = [&say](const std::string& line) { say(line); };
  for (const std::string& input : options->inputs) {
    if (!ReadEntries(input, take, problem, note)) {
      std::cerr << "splatto-code: " << problem << "; no table written\n";
      return kNotWritten;
    }
  }
  const auto rows = table.ranked();
  say(SummaryLine(read, rejected, rows.size()));
  // A report that was not stored completely (a full disk) fails the command like one never opened.
  if (reportFile) {
    if ((error = reportFile->commit())) return ReportNotWritten(options->report, error);
  } else {
    std::fflush(stderr);
  }
  return WriteOutput(options->output, tableFile.get(), FormatTable(options->format, rows, Today())) ? 0 : kNotWritten;
}

const bool kTableBuilt = true;
std::string_view TableHelpNote() { return {}; }

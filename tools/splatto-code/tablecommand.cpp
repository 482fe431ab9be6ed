// The table command: options, the pass over the inputs, the report and the output.
#include "tablecommand.h"

#include <glib.h>

#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "gobjectptr.h"
#include "inputs.h"
#include "scoretable.h"
#include "tableformats.h"
#include "tablereport.h"

namespace {

constexpr int kNotWritten = 1;

struct TableOptions {
  TableFormat format = TableFormat::Text;
  std::string output;  // empty: standard output
  std::string report;  // empty: standard error
  std::vector<std::string> inputs;
};

constexpr OptionSpec kOptions[] = {{"format", 'f', true}, {"output", 'o', true}, {"report", 0, true}};

// The problem with one option's value, or nothing; its value is taken into `options`.
std::optional<std::string> TakeOption(TableOptions& options, const GivenOption& option) {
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

std::string Today() {
  GDateTime* now = g_date_time_new_now_utc();
  const GText day(g_date_time_format(now, "%Y-%m-%d"));
  g_date_time_unref(now);
  return day ? std::string(day.get()) : std::string();
}

// One report line: where the entry was, why it is left out, and what the keeper needs to answer.
std::string ReportLine(const Submission& submission, const std::string& reason) {
  std::string line = submission.where + ": " + reason + "; from " + (submission.name.empty() ? "(no name)" : submission.name);
  if (!submission.address.empty()) line += " <" + submission.address + ">";
  if (!submission.date.empty()) line += ", " + submission.date;
  if (!submission.messageId.empty()) line += ", Message-ID <" + submission.messageId + ">";
  return line;
}

int ReportNotWritten(const std::string& path) {
  std::cerr << "splatto-code: " << path << ": cannot be written; no table written\n";
  return kNotWritten;
}

bool WriteOutput(const std::string& path, const std::string& text) {
  if (path.empty()) {
    std::cout << text << std::flush;
    return static_cast<bool>(std::cout);
  }
  // Written beside the file and renamed over it: a failed write leaves the old table.
  GError* error = nullptr;
  if (g_file_set_contents(path.c_str(), text.data(), static_cast<gssize>(text.size()), &error)) return true;
  std::cerr << "splatto-code: " << path << ": " << error->message << "; no table written\n";
  g_error_free(error);
  return false;
}

}  // namespace

const std::span<const OptionSpec> kTableOptions = kOptions;
const std::string_view kTableOptionsHelp =
    "  -f, --format FORMAT   text (aligned columns, the default), csv, html or json\n"
    "  -o, --output FILE     write the table to FILE instead of standard output\n"
    "  --report FILE         write the report to FILE instead of standard error\n";

int RunTable(const CommandLine& line, const UsageErrorHandler& usageError) {
  std::string problem;
  const auto options = TableOptionsOf(line, problem);
  if (!options) return usageError(problem);

  std::ofstream reportFile;
  if (!options->report.empty()) {
    reportFile.open(options->report, std::ios::trunc);
    if (!reportFile) return ReportNotWritten(options->report);
  }
  std::ostream& report = options->report.empty() ? std::cerr : reportFile;

  ScoreTable table;
  long read = 0;
  long rejected = 0;
  const ScoreTable::LeaveOut leaveOut = [&](const Submission& submission, const std::string& reason) {
    ++rejected;
    report << ReportLine(submission, reason) << '\n';
  };
  const TakeSubmission take = [&](const Submission& submission) {
    ++read;
    if (submission.cutSize != 0) report << ReportLine(submission, CutReason(submission)) << '\n';
    if (const auto reason = table.add(submission, leaveOut)) leaveOut(submission, *reason);
  };
  const TakeNote note = [&report](const std::string& line) { report << line << '\n'; };
  for (const std::string& input : options->inputs) {
    if (!ReadEntries(input, take, problem, note)) {
      std::cerr << "splatto-code: " << problem << "; no table written\n";
      return kNotWritten;
    }
  }
  const auto rows = table.ranked();
  report << SummaryLine(read, rejected, rows.size()) << '\n';
  report.flush();
  // A report that was not stored completely (a full disk) fails the command like one never opened.
  if (reportFile.is_open()) {
    reportFile.close();
    if (!reportFile) return ReportNotWritten(options->report);
  }
  return WriteOutput(options->output, FormatTable(options->format, rows, Today())) ? 0 : kNotWritten;
}

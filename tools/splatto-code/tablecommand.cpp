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

namespace {

constexpr int kNotWritten = 1;

struct TableOptions {
  TableFormat format = TableFormat::Text;
  std::string output;  // empty: standard output
  std::string report;  // empty: standard error
  std::vector<std::string> inputs;
};

// "--name VALUE" or "--name=VALUE"; advances past the value.
std::optional<std::string> OptionValue(const std::vector<std::string_view>& args, std::size_t& at,
                                       std::string_view name, std::string_view shortName) {
  const std::string_view arg = args[at];
  if (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=') {
    return std::string(arg.substr(name.size() + 1));
  }
  if (arg != name && (shortName.empty() || arg != shortName)) return std::nullopt;
  if (at + 1 >= args.size()) return std::string();
  return std::string(args[++at]);
}

std::optional<TableOptions> ParseOptions(const std::vector<std::string_view>& args, std::string& problem) {
  TableOptions options;
  bool optionsEnded = false;
  for (std::size_t at = 0; at < args.size() && problem.empty(); ++at) {
    const std::string_view arg = args[at];
    std::optional<std::string> value;
    if (optionsEnded || !arg.starts_with('-')) {
      options.inputs.emplace_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if ((value = OptionValue(args, at, "--format", "-f"))) {
      const auto parsed = ParseTableFormat(*value);
      if (!parsed) problem = "'" + *value + "' is not a table format (text, csv, html or json)";
      options.format = parsed.value_or(TableFormat::Text);
    } else if ((value = OptionValue(args, at, "--output", "-o"))) {
      options.output = *value;
    } else if ((value = OptionValue(args, at, "--report", ""))) {
      options.report = *value;
    } else {
      problem = "unknown option '" + std::string(arg) + "' for table";
    }
    if (value && value->empty()) problem = std::string(arg) + " needs a value";
  }
  if (problem.empty() && options.inputs.empty()) problem = "table needs at least one mailbox, message or list";
  if (!problem.empty()) return std::nullopt;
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

int RunTable(const std::vector<std::string_view>& operands, const UsageErrorHandler& usageError) {
  std::string problem;
  const auto options = ParseOptions(operands, problem);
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
  const TakeSubmission take = [&](const Submission& submission) {
    ++read;
    if (const auto reason = table.add(submission)) {
      ++rejected;
      report << ReportLine(submission, *reason) << '\n';
    }
  };
  for (const std::string& input : options->inputs) {
    if (!ReadEntries(input, take, problem)) {
      std::cerr << "splatto-code: " << problem << "; no table written\n";
      return kNotWritten;
    }
  }
  const auto rows = table.ranked();
  report << "splatto-code: " << read << " entries read, " << rejected << " left out, " << rows.size()
         << " players in the table\n";
  report.flush();
  // A report that was not stored completely (a full disk) fails the command like one never opened.
  if (reportFile.is_open()) {
    reportFile.close();
    if (!reportFile) return ReportNotWritten(options->report);
  }
  return WriteOutput(options->output, FormatTable(options->format, rows, Today())) ? 0 : kNotWritten;
}

std::string_view TableHelpNote() { return {}; }

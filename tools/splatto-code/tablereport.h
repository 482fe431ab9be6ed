// The lines of the table command's report that are not about one entry left out.
#pragma once

#include <cstddef>
#include <string>

#include "submission.h"

// The last line: how many entries were read, left out, and how many players made the table.
std::string SummaryLine(long read, long leftOut, std::size_t players);

// Why a cut mail's line is in the report: only its head was read (where a code is).
std::string CutReason(const Submission& submission);

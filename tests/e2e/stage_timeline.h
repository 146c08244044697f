// The marks that the programs of a room's start write (WZ_STAGES), read back and put in order: one
// run's timeline, and the medians of several runs.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

struct StageMark {
  int64_t micros = 0;   // the machine's monotonic clock
  std::string who;      // the player or watcher whose file held the line
  std::string program;  // the program that wrote it
  std::string stage;
};

// The marks of one file, whose lines `who` wrote; lines that are no marks are skipped.
std::vector<StageMark> ReadStageMarks(std::istream& in, std::string_view who);

// A stage of a timeline, named "<who> <program> <stage>" and "#n" after the name of its n-th
// repeat, at milliseconds from the timeline's origin.
struct TimelineEntry {
  std::string name;
  double ms = 0;
};

// The marks in time order, relative to the first mark of `origin_name` (without repeat count)
// and up to the last mark of any name that ends with `end_stage`, inclusive. Empty when either
// is missing.
std::vector<TimelineEntry> Timeline(std::vector<StageMark> marks, std::string_view origin_name,
                                    std::string_view end_stage);

// The milliseconds from the first mark whose name begins with `from` to the first one after it
// whose name begins with `to`; empty when there is no such pair.
std::optional<double> Span(const std::vector<StageMark>& marks, std::string_view from,
                           std::string_view to);

// A stage over several runs: its median and its best (smallest) time.
struct StageSummary {
  std::string name;
  double median_ms = 0;
  double best_ms = 0;
};

// The stages that every run has, ordered by their median.
std::vector<StageSummary> Summarise(const std::vector<std::vector<TimelineEntry>>& runs);

double Median(std::vector<double> values);

}  // namespace wz

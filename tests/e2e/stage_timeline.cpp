#include "stage_timeline.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace wz {

namespace {

std::string NameOf(const StageMark& mark) { return mark.who + " " + mark.program + " " + mark.stage; }

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

std::vector<StageMark> ReadStageMarks(std::istream& in, std::string_view who) {
  std::vector<StageMark> marks;
  for (std::string line; std::getline(in, line);) {
    std::istringstream fields(line);
    StageMark mark;
    std::string pid;
    if (!(fields >> mark.micros >> mark.program >> pid)) continue;
    std::getline(fields >> std::ws, mark.stage);
    if (mark.stage.empty()) continue;
    mark.who = who;
    marks.push_back(std::move(mark));
  }
  return marks;
}

std::vector<TimelineEntry> Timeline(std::vector<StageMark> marks, std::string_view origin_name,
                                    std::string_view end_stage) {
  std::stable_sort(marks.begin(), marks.end(),
                   [](const StageMark& a, const StageMark& b) { return a.micros < b.micros; });
  const auto origin = std::find_if(marks.begin(), marks.end(),
                                   [&](const StageMark& m) { return NameOf(m) == origin_name; });
  const auto end = std::find_if(marks.rbegin(), marks.rend(),
                                [&](const StageMark& m) { return EndsWith(NameOf(m), end_stage); });
  if (origin == marks.end() || end == marks.rend()) return {};
  const auto last = end.base();
  std::vector<TimelineEntry> timeline;
  std::map<std::string, int> seen;
  for (auto m = marks.begin(); m != last; ++m) {
    std::string name = NameOf(*m);
    const int repeat = ++seen[name];
    if (repeat > 1) name += " #" + std::to_string(repeat);
    if (m >= origin) timeline.push_back({name, double(m->micros - origin->micros) / 1000.0});
  }
  return timeline;
}

std::optional<double> Span(const std::vector<StageMark>& marks, std::string_view from,
                           std::string_view to) {
  std::optional<int64_t> start;
  for (const StageMark& m : marks) {
    if (NameOf(m).starts_with(from) && (!start || m.micros < *start)) start = m.micros;
  }
  if (!start) return std::nullopt;
  std::optional<int64_t> stop;
  for (const StageMark& m : marks) {
    if (NameOf(m).starts_with(to) && m.micros >= *start && (!stop || m.micros < *stop)) {
      stop = m.micros;
    }
  }
  if (!stop) return std::nullopt;
  return double(*stop - *start) / 1000.0;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t half = values.size() / 2;
  return values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
}

std::vector<StageSummary> Summarise(const std::vector<std::vector<TimelineEntry>>& runs) {
  std::map<std::string, std::vector<double>> times;
  for (const std::vector<TimelineEntry>& run : runs) {
    for (const TimelineEntry& entry : run) times[entry.name].push_back(entry.ms);
  }
  std::vector<StageSummary> summary;
  for (const auto& [name, values] : times) {
    if (values.size() != runs.size()) continue;
    summary.push_back({name, Median(values), *std::min_element(values.begin(), values.end())});
  }
  std::stable_sort(summary.begin(), summary.end(), [](const StageSummary& a, const StageSummary& b) {
    return a.median_ms < b.median_ms;
  });
  return summary;
}

}  // namespace wz

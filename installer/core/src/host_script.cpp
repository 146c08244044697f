#include "installer/host_script.h"

#include "installer/page_parameters.h"

namespace wz::installer {

namespace {

struct Verb {
  std::string_view name;
  size_t min_args;
  size_t max_args;
};

constexpr Verb kVerbs[] = {
    {"set", 2, 2},   {"get", 1, 1},        {"call", 1, 8},          {"resize", 2, 2},
    {"click", 0, 0}, {"dblclick", 0, 0},   {"cancel-button", 0, 0}, {"wait-idle", 0, 1},
    {"sleep", 1, 1}, {"screenshot", 1, 1}, {"register", 0, 0},      {"unregister", 0, 0},
    {"quit", 0, 0},
};

}  // namespace

Result<HostScript> ParseHostScript(std::string_view text) {
  HostScript script;
  int number = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;
    ++number;
    auto words = SplitCommandLine(line);
    if (words.empty() || words[0].starts_with("#")) continue;
    const Verb* verb = nullptr;
    for (const auto& known : kVerbs) {
      if (known.name == words[0]) verb = &known;
    }
    const size_t count = words.size() - 1;
    if (verb == nullptr || count < verb->min_args || count > verb->max_args) {
      return Result<HostScript>::Failure("line " + std::to_string(number) + ": cannot do '" +
                                         std::string(line) + "'");
    }
    HostCommand command;
    command.verb = words[0];
    command.args.assign(words.begin() + 1, words.end());
    command.line = number;
    script.commands.push_back(std::move(command));
  }
  return script;
}

}  // namespace wz::installer

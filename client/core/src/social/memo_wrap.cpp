#include "client/core/social/memo_wrap.h"

#include "client/core/settings/client_settings.h"

namespace wz::client {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Lays one line of the text out into `lines`.
class LineWrapper {
 public:
  LineWrapper(CodePage cp, int width, size_t max_bytes,
              const std::function<int(std::string_view)>& width_of, std::vector<std::string>& lines)
      : cp_(cp), width_(width), max_bytes_(max_bytes), width_of_(width_of), lines_(lines) {}

  void Wrap(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
      size_t word_start = pos;
      while (word_start < text.size() && IsBlank(text[word_start])) ++word_start;
      size_t word_end = word_start;
      while (word_end < text.size() && !IsBlank(text[word_end])) {
        word_end += CharLengthAt(cp_, text, word_end);
      }
      const std::string_view blanks = text.substr(pos, word_start - pos);
      const std::string_view word = text.substr(word_start, word_end - word_start);
      pos = word_end;
      if (word.empty()) break;  // blanks at the end of the line
      if (Fits(line_ + std::string(blanks) + std::string(word))) {
        line_ += blanks;
        line_ += word;
        continue;
      }
      if (!line_.empty()) Flush();
      AddLongWord(word);
    }
    Flush();
  }

 private:
  bool Fits(const std::string& line) const {
    return line.size() <= max_bytes_ && width_of_(line) <= width_;
  }

  // A word that does not fit after the line's words starts a line; where it does not fit alone,
  // it is cut between two characters.
  void AddLongWord(std::string_view word) {
    size_t pos = 0;
    while (pos < word.size()) {
      const size_t length = CharLengthAt(cp_, word, pos);
      const std::string grown = line_ + std::string(word.substr(pos, length));
      if (!line_.empty() && !Fits(grown)) {
        Flush();
        continue;
      }
      line_ = grown;
      pos += length;
    }
  }

  void Flush() {
    lines_.push_back(std::move(line_));
    line_.clear();
  }

  CodePage cp_;
  int width_;
  size_t max_bytes_;
  const std::function<int(std::string_view)>& width_of_;
  std::vector<std::string>& lines_;
  std::string line_;
};

}  // namespace

std::vector<std::string> WrapMemoText(CodePage cp, std::string_view text, int width,
                                      size_t max_bytes,
                                      const std::function<int(std::string_view)>& width_of) {
  std::vector<std::string> lines;
  for (std::string_view line : SplitTextLines(text)) {
    LineWrapper(cp, width, max_bytes, width_of, lines).Wrap(line);
  }
  return lines;
}

}  // namespace wz::client

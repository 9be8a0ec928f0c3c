/*
 * Appends each line to the file first, then decides by wording and by what was already printed
 * whether the terminal gets it too.
 */
#include "bingo/root/DesktopLog.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <system_error>

namespace bingo {

DesktopLog::DesktopLog(const std::filesystem::path& file, std::function<void(const std::string&)> terminal)
    : _terminal(std::move(terminal)) {
    std::error_code ec;
    // The error code overload keeps a folder that cannot be made from throwing; the open below
    // then just fails.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    _file.open(file, std::ios::app);
}

void DesktopLog::write(const std::string& line) {
    // Flushed line by line, so the last lines before a crash are in the file.
    if (_file.is_open()) _file << line << '\n' << std::flush;
    if (!_terminal || !isProblem(line)) return;
    // A fault that repeats (a lost link retried, a missing picture) is said once.
    if (!_printed.insert(line).second) return;
    _terminal(line);
}

bool DesktopLog::isProblem(const std::string& line) {
    std::string lower(line);
    // tolower is undefined for negative values, hence the unsigned char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::array<const char*, 8> kWords = {"error",  "warning", "fail",    "exception",
                                                      "cannot", "refused", "timeout", "not found"};
    return std::any_of(kWords.begin(), kWords.end(),
                       [&](const char* word) { return lower.find(word) != std::string::npos; });
}

}  // namespace bingo

#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

namespace bingo {

// Where the desktop program's log goes: every line into a file of its data folder, and to the
// terminal only the lines that report a warning or an error, each distinct text once.
class DesktopLog {
public:
    // Opens (appending) the file; a file that cannot be opened leaves only the terminal.
    DesktopLog(const std::filesystem::path& file, std::function<void(const std::string&)> terminal);

    void write(const std::string& line);
    bool fileOpen() const { return _file.is_open(); }

    // A line that reports something going wrong, by its wording.
    static bool isProblem(const std::string& line);

private:
    std::ofstream _file;
    std::function<void(const std::string&)> _terminal;
    std::set<std::string> _printed;
};

}  // namespace bingo

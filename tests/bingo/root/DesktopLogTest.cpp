// The desktop program's log: the whole log in the data folder's file, only problems on the
// terminal, each once.
#include "bingo/root/DesktopLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace bingo {
namespace {

// Seven lines go in: two that are no problem, then three distinct problems, two of them written
// twice. The terminal gets three lines and the file seven.
TEST(DesktopLogTest, EveryLineToTheFileAndEachProblemOnceToTheTerminal) {
    testsupport::TempFolder folder;
    // The test does not make the "client" folder, so the open file below shows that the log
    // creates missing folders itself.
    const auto file = folder.path() / "client" / "bingo.log";
    // Declared outside the block because the log's callback holds a reference to it; the block
    // ends the log before the file is read back.
    std::vector<std::string> terminal;
    {
        DesktopLog log(file, [&terminal](const std::string& line) { terminal.push_back(line); });
        ASSERT_TRUE(log.fileOpen()) << "the data folder is made when missing";
        for (const char* line :
             {"[Analytics] - hit LOBBY_LOAD", "Sending To Client - {\"aevt\": \"rae05\"}",
              "[SFSProConnector] - Zone login refused", "[SFSProConnector] - Zone login refused",
              "Error Get Device Country From ANE", "[CmdAppSFSReconnect] - Got timeout, disconnecting",
              "Error Get Device Country From ANE"})
            log.write(line);
    }
    // Problems come in the order they first appeared. The second "Error Get Device Country From
    // ANE" follows a different problem, so dropping only adjacent repeats would not pass.
    EXPECT_EQ(terminal,
              (std::vector<std::string>{"[SFSProConnector] - Zone login refused", "Error Get Device Country From ANE",
                                        "[CmdAppSFSReconnect] - Got timeout, disconnecting"}));
    std::ifstream in(file);
    std::stringstream read;
    read << in.rdbuf();
    const std::string text = read.str();
    EXPECT_NE(text.find("Sending To Client - {\"aevt\": \"rae05\"}\n"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7) << "the file keeps every line";
}

}  // namespace
}  // namespace bingo

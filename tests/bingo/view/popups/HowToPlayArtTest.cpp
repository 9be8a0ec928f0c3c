// Every room's how-to-play popup in the art libraries: the game writes no label into its OK
// button, so the button's art must carry one of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/art/ArtLibraryReader.h"
#include "platform/art/ClassSpace.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"

namespace bingo {
namespace {

// A file that can't be opened gives an empty string here, not an error, because nothing is then
// copied from its buffer.
std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first non-empty text drawn in the object or below it.
std::string labelIn(const platform::display::DisplayObjectPtr& object) {
    // A field ends the search on its own branch even when its text is empty; the loop one level up
    // then tries the next sibling.
    if (auto field = std::dynamic_pointer_cast<platform::display::TextField>(object)) return field->text();
    auto container = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(object);
    // The container is tested before its count, so a null object or a leaf that is no container
    // skips the loop and gives an empty string.
    for (std::size_t i = 0; container && i < container->numChildren(); ++i)
        if (auto label = labelIn(container->getChildAt(i)); !label.empty()) return label;
    return {};
}

TEST(HowToPlayArtTest, EveryRoomsOkButtonShowsItsLabelInEveryState) {
    // Counts the buttons really checked: without it the test would pass when no library or class
    // name matched.
    int popups = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(BINGO_SOURCE_DIR) + "/assets/art")) {
        if (entry.path().extension() != ".json") continue;
        auto library = platform::art::ArtLibraryReader::read(fileText(entry.path()));
        if (!library) continue;
        // Each library gets its own space, so names() and getDefinition() don't mix the classes of
        // two libraries.
        platform::art::ClassSpace space;
        space.define(library);
        for (const auto& name : space.names()) {
            if (name.find("_HowToPlay") == std::string::npos || name.find("Tutorial") != std::string::npos) continue;
            auto popup = std::dynamic_pointer_cast<platform::display::DisplayObjectContainer>(
                space.getDefinition(name)->create());
            auto ok = popup ? std::dynamic_pointer_cast<platform::display::SimpleButton>(popup->getChildByName("okBtn"))
                            : nullptr;
            // A popup without an "okBtn" is passed over, not failed.
            if (!ok) continue;
            ++popups;
            // Each state is a display tree of its own, so a label missing from just one of them
            // has to be looked for there.
            EXPECT_EQ(labelIn(ok->upState()), "OK") << entry.path().filename() << " " << name;
            EXPECT_EQ(labelIn(ok->overState()), "OK") << entry.path().filename() << " " << name;
            EXPECT_EQ(labelIn(ok->downState()), "OK") << entry.path().filename() << " " << name;
        }
    }
    EXPECT_GT(popups, 0) << "no how-to-play popup with an OK button was found";
}

}  // namespace
}  // namespace bingo

/*
 * Finds packed sounds by a key derived from their path within the pack's folder. One table serves
 * the whole process: the first getAsset or size call scans the folder, and setFolder makes the
 * next such call scan again.
 */
#include "bingo/device/assets/Assets.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <system_error>

#include "bingo/device/assets/PackedSound.h"

#ifndef BINGO_VOICE_PACK_DIR
// The build may define its own folder; this relative default resolves against the working
// directory.
#define BINGO_VOICE_PACK_DIR "voicepack"
#endif

namespace bingo {

namespace fs = std::filesystem;

namespace {

struct Table {
    std::optional<fs::path> folder;
    std::map<std::string, std::shared_ptr<PackedSound>> sounds;
    bool read = false;
};

Table& table() {
    static Table t;
    return t;
}

// Every sound file of the folder and of its sub-folders, by key.
void readTable(Table& t) {
    t.sounds.clear();
    // Set before the scan, so a missing folder counts as an empty pack and is not scanned again on
    // each lookup.
    t.read = true;
    const fs::path root = Assets::folder();
    std::error_code ec;
    // The error_code forms report failure without throwing; a failed step ends the scan and keeps
    // the sounds found so far.
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // The comparison is case-sensitive: "b1.MP3" is left out.
        if (!it->is_regular_file(ec) || it->path().extension() != ".mp3") continue;
        const std::string relative = fs::relative(it->path(), root, ec).generic_string();
        // emplace keeps the first of two files with equal keys, as "a/b.mp3" and "a_b.mp3" both
        // give "MP3_A_B".
        if (!ec) t.sounds.emplace(Assets::keyOf(relative), std::make_shared<PackedSound>(it->path()));
    }
}

}  // namespace

std::string Assets::keyOf(const std::string& fileUrl) {
    // A name without a dot serves as both extension and stem: "b1" gives "B1_B1".
    const std::size_t dot = fileUrl.rfind('.');
    std::string stem = dot == std::string::npos ? fileUrl : fileUrl.substr(0, dot);
    const std::string extension = dot == std::string::npos ? fileUrl : fileUrl.substr(dot + 1);
    std::replace(stem.begin(), stem.end(), '/', '_');
    std::string key = extension + "_" + stem;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::toupper(c); });
    return key;
}

std::shared_ptr<PackedSound> Assets::getAsset(const std::string& fileUrl) {
    Table& t = table();
    if (!t.read) readTable(t);
    auto it = t.sounds.find(keyOf(fileUrl));
    return it == t.sounds.end() ? nullptr : it->second;
}

fs::path Assets::folder() {
    const Table& t = table();
    return t.folder ? *t.folder : fs::path(BINGO_VOICE_PACK_DIR);
}

void Assets::setFolder(fs::path folder) {
    Table& t = table();
    t.folder = std::move(folder);
    t.read = false;
}

std::size_t Assets::size() {
    Table& t = table();
    if (!t.read) readTable(t);
    return t.sounds.size();
}

}  // namespace bingo

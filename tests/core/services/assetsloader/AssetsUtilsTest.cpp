/*
 * Runs a table of URLs through AssetsUtils::getFileType and compares the kind it derives from each
 * extension.
 */
#include <gtest/gtest.h>

#include "core/services/assetsloader/AssetsUtils.h"

using core::AssetsUtils;

// The query is cut off first, so "settings.xml?x=1.mp3" is XML. Case is ignored, a bare "png"
// counts as an extension, and unknown ones give AUTO.
TEST(AssetsUtils, FileTypeFromTheExtensionBeforeTheQuery) {
    struct Case {
        const char* url;
        const char* kind;
    } cases[] = {
        {"http://h/a/pic.PNG?v=12", "IMAGE"},
        {"http://h/a/lib.swf", "SWF"},
        {"http://h/a.b/settings.xml?x=1.mp3", "XML"},
        {"rooms.dat", "JSON"},
        {"voice/one.mp3", "SOUND"},
        {"clip.wav", "SOUND"},
        {"page.php?id=1", "TEXT"},
        {"noextension", "AUTO"},
        {"png", "IMAGE"},
        {"", "AUTO"},
        {"archive.zip", "BINARY"},
        {"style.css", "CSS"},
        {"movie.mov", "VIDEO"},
        {"file.unknown", "AUTO"},
        {"dir.json/file", "AUTO"},
        {"a.jpeg", "IMAGE"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssetsUtils::getFileType(c.url), c.kind) << c.url;
}

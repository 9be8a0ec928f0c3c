/*
 * Checks how font names are resolved, both for ready-made text fields and for embedded items.
 * Field lookup falls back to a default face for a name it does not know, while item lookup reports
 * that nothing was found.
 */
#include "bingo/core/assets/FontsEmbed.h"

#include <gtest/gtest.h>

#include "platform/display/TextField.h"

namespace bingo {
namespace {

using Kind = FontsEmbed::Embedded::Kind;

// The match is case-sensitive: "changa one" and the empty name both end up with BirthRiot, and the
// field is never null.
TEST(FontsEmbed, OnlyTheExactChangaOneNameGetsItsFace) {
    struct Case {
        const char* asked;
        const char* family;
    } cases[] = {{"Changa One", "Changa One"}, {"changa one", "BirthRiot"}, {"Arial", "BirthRiot"}, {"", "BirthRiot"}};
    for (const auto& c : cases) {
        auto field = FontsEmbed::getText(c.asked);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->defaultTextFormat().font, c.family) << c.asked;
        EXPECT_FALSE(field->selectable());
        EXPECT_EQ(field->name(), "txt");
    }
    EXPECT_NE(FontsEmbed::getText("Arial"), FontsEmbed::getText("Arial")) << "a new field every call";
}

TEST(FontsEmbed, ItemsAreFoundByTheirNameAfterTheFntPrefix) {
    struct Case {
        const char* name;
        bool found;
        Kind kind;
        const char* family;
    } cases[] = {
        {"ChangaOne", true, Kind::TextSymbol, "Changa One"},
        {"BirthRiot", true, Kind::TextSymbol, "BirthRiot"},
        {"CLS_ChangaOne", true, Kind::FontClass, "Changa One"},
        {"CLS_BirthRiot", true, Kind::FontClass, "BirthRiot"},
        {"FNT_ChangaOne", false, Kind::TextSymbol, ""},
        {"changaone", false, Kind::TextSymbol, ""},
        {"", false, Kind::TextSymbol, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto item = FontsEmbed::getCls(c.name);
        ASSERT_EQ(item.has_value(), c.found);
        // Names that are not found stop here, so the kind and family in their rows are only
        // fillers.
        if (!item) continue;
        EXPECT_EQ(item->kind, c.kind);
        EXPECT_EQ(item->family, c.family);
        // Compares two truths: file is empty exactly when the item is a TextSymbol.
        EXPECT_EQ(item->file.empty(), c.kind == Kind::TextSymbol) << "a font class carries its file";
    }
}

}  // namespace
}  // namespace bingo

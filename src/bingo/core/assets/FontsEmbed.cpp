/*
 * Ties the art's two font names to real faces through fontconfig. The table in getCls is the one
 * place that pairs an item name with its family and file, and both familyFor and registerFonts
 * read it. registerFonts adds the files and then the aliases to the current fontconfig
 * configuration, with two static flags keeping the outcome. Fields from getText carry just the
 * art's family name, which the aliases turn into an installed face when fontconfig matches it.
 */
#include "bingo/core/assets/FontsEmbed.h"

#include <fontconfig/fontconfig.h>

#include "core/utils/Log.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"

namespace bingo {

namespace {

// Each art name maps to its face at bold weight, DejaVu behind it for missing glyphs.
constexpr const char* kAliases = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test name="family"><string>Changa One</string></test>
    <edit name="family" mode="assign" binding="strong"><string>League Spartan</string><string>DejaVu Sans</string></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
  <match target="pattern">
    <test name="family"><string>BirthRiot</string></test>
    <edit name="family" mode="assign" binding="strong"><string>Comfortaa</string><string>DejaVu Sans</string></edit>
    <edit name="weight" mode="assign"><const>bold</const></edit>
  </match>
</fontconfig>
)";

}  // namespace

std::optional<FontsEmbed::Embedded> FontsEmbed::getCls(const std::string& name) {
    using Kind = Embedded::Kind;
    // The prefix is added here, so "CLS_ChangaOne" finds the font class with its file and
    // "ChangaOne" the text symbol without one.
    const std::string item = "FNT_" + name;
    if (item == "FNT_ChangaOne") return Embedded{Kind::TextSymbol, CHANGA_ONE, {}};
    if (item == "FNT_BirthRiot") return Embedded{Kind::TextSymbol, BIRTH_RIOT, {}};
    if (item == "FNT_CLS_ChangaOne") return Embedded{Kind::FontClass, CHANGA_ONE, FNT_CLS_ChangaOne};
    if (item == "FNT_CLS_BirthRiot") return Embedded{Kind::FontClass, BIRTH_RIOT, FNT_CLS_BirthRiot};
    return std::nullopt;
}

std::string FontsEmbed::familyFor(const std::string& fontName) {
    // Dereferenced unchecked because getCls knows both literals; renaming an item there must be
    // matched here.
    return getCls(fontName == CHANGA_ONE ? "ChangaOne" : "BirthRiot")->family;
}

std::shared_ptr<platform::display::TextField> FontsEmbed::getText(const std::string& fontName) {
    auto symbol = std::make_shared<platform::display::Sprite>();
    auto field = std::make_shared<platform::display::TextField>();
    field->setName("txt");
    // Start from the field's own defaults so that the font is the one setting that changes.
    platform::display::TextFormat format = field->defaultTextFormat();
    format.font = familyFor(fontName);
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    symbol->addChild(field);
    return field;
}

bool FontsEmbed::registerFonts() {
    if (_registered) return _registeredOk;
    // Set before the work, so a failed attempt is not repeated and later calls return its stored
    // result.
    _registered = true;
    FcConfig* config = FcConfigGetCurrent();
    bool ok = true;
    for (const char* name : {"CLS_ChangaOne", "CLS_BirthRiot"}) {
        const std::string file = getCls(name)->file;
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()))) {
            core::Log::log("[FontsEmbed] - font file missing, DejaVu stands in: " + file);
            ok = false;
        }
    }
    // Loaded even after a missing file, because the aliases also supply the DejaVu fallback.
    if (!FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(kAliases), FcTrue)) {
        core::Log::log("[FontsEmbed] - font aliases refused");
        ok = false;
    }
    _registeredOk = ok;
    return ok;
}

}  // namespace bingo

#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform::display {
class TextField;
}

namespace bingo {

// The two faces the app carries: a bold display face that stands for "Changa One" (titles,
// figures) and a rounded playful one for every other text. They are open fonts from Debian's
// packages, registered from their files and aliased to the names the art uses; a glyph neither
// has falls back to DejaVu.
class FontsEmbed {
public:
    FontsEmbed() = delete;

    static constexpr const char* CHANGA_ONE = "Changa One";
    static constexpr const char* BIRTH_RIOT = "BirthRiot";
    // The font files behind the two names.
    static constexpr const char* FNT_CLS_ChangaOne = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
    static constexpr const char* FNT_CLS_BirthRiot = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";

    // What the app carries under a name: a text symbol that sets its face, or a font class that
    // registers it from its file.
    struct Embedded {
        enum class Kind { TextSymbol, FontClass };
        Kind kind;
        std::string family;
        std::string file;  // the font class's file; empty for a text symbol
    };
    // The item named "FNT_" + name ("ChangaOne", "CLS_BirthRiot", ...); none for any other name.
    static std::optional<Embedded> getCls(const std::string& name);

    // A new, unselectable text field in "Changa One" for exactly that name, else in BirthRiot;
    // it is the "txt" child of a new symbol, for the caller to re-parent.
    static std::shared_ptr<platform::display::TextField> getText(const std::string& fontName);
    // The family a name is set in: "Changa One" for exactly that name, else "BirthRiot".
    static std::string familyFor(const std::string& fontName);
    // Registers both faces on the first call; later calls do nothing. False when a file is missing.
    static bool registerFonts();

private:
    static inline bool _registered = false;
    static inline bool _registeredOk = false;
};

}  // namespace bingo

/*
 * Serves screen texts and locale attributes from a document parsed once, giving a fallback value
 * where an entry is missing.
 */
#include "core/classes/gamesettings/LocaleXML.h"

namespace core {

using platform::Value;

void LocaleXML::initialize(const platform::xml::XmlDocument& document) {
    if (initialized_) return;
    initialized_ = true;
    parseSettingsXML(document);
}

std::string LocaleXML::msg(const std::string& textId) const {
    Value record = getSettings("texts", "text", textId);
    Value text = record.get("text");
    return text.isNullish() ? std::string() : text.toString();
}

Value LocaleXML::getLocaleInfo(const std::string& key) const {
    Value v = getSettings("localeinfo", key);
    if (v.isNullish()) return Value(nullptr);
    // Strings and containers pass through unchanged; other values become text, so a number 12 is
    // returned as "12".
    return v.isString() || v.isContainer() ? v : Value(v.toString());
}

std::string LocaleXML::locale() const {
    Value info = settings_.isContainer() ? settings_.get("localeinfo") : Value();
    Value name = info.get("locale");
    std::string text = name.isNullish() ? std::string() : name.toString();
    // EN stands in when the settings, the locale entry or its text is missing.
    return text.empty() ? "EN" : text;
}

}  // namespace core

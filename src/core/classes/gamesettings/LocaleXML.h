#pragma once

#include <string>

#include "core/interfaces/ICleanable.h"
#include "rules/classes/gamesettings/SettingsXML.h"

namespace core {

// The locale document: every screen text by id, the locale's name and its font entry.
class LocaleXML : public SettingsXML, public ICleanable {
public:
    void cleanUp() override { SettingsXML::cleanUp(); }
    // The first call parses the document (its JSON section only); later calls do nothing.
    void initialize(const platform::xml::XmlDocument& document);
    bool initialized() const { return initialized_; }

    // The text of that id; "" when there is none.
    std::string msg(const std::string& textId) const;
    // The attribute as text (a decoded JSON entry as its map), or null.
    platform::Value getLocaleInfo(const std::string& key) const;
    std::string locale() const;

protected:
    void applyDefaults() override {}

private:
    bool initialized_ = false;
};

}  // namespace core

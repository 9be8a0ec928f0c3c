#pragma once

#include <string>
#include <vector>

#include "platform/value/Value.h"
#include "platform/xml/XmlDocument.h"

namespace core {

// Base of the settings documents: the XML as a tree of maps keyed by id, completed by the
// document's own "defaults" section (values for missing fields) and "json" section (fields whose
// text is JSON and is decoded in place).
class SettingsXML {
public:
    static constexpr const char* ELEM_DEFAULTS = "defaults";
    static constexpr const char* ELEM_JSON = "json";
    static constexpr const char* FIELD_PATH = "path";
    static constexpr const char* FIELD_ELEM_TYPE = "elem_type";
    static constexpr const char* VALUE_ELEM_PARENT = "parent";
    static constexpr const char* VALUE_ELEM_LEAF = "leaf";
    static constexpr const char* FIELD_ELEM_IS_SINGLE = "elem_is_single";
    static constexpr const char* VALUE_NOT_SINGLE = "0";
    static constexpr const char* VALUE_SINGLE = "1";
    static constexpr const char* FIELD_JSON = "json_fields";

    SettingsXML() = default;
    virtual ~SettingsXML() = default;
    SettingsXML(const SettingsXML&) = delete;
    SettingsXML& operator=(const SettingsXML&) = delete;

    template <typename... K>
    platform::Value getSettings(const K&... keys) const {
        return getSettingsAt({std::string(keys)...});
    }
    platform::Value getSettingsAt(const std::vector<std::string>& keys) const;
    const platform::Value& getSettingsRoot() const { return settings_; }

    void cleanUp();

protected:
    void parseSettingsXML(const platform::xml::XmlDocument& document);
    virtual void afterInitComplete() {}
    virtual void applyDefaults();
    virtual void applyJsons();

    platform::Value settings_{nullptr};

private:
    // The member a record's path names, or undefined after reporting the missing step.
    platform::Value walk(const platform::Value& record, const std::string& label) const;
    void applyDefault(const platform::Value& record, const platform::Value& target);
    void copyDefaults(const platform::Value& record, const platform::Value& target);
    void applyJson(const platform::Value& record, const platform::Value& target);
    void decodeJsonFields(const platform::Value& record, const platform::Value& target);
};

}  // namespace core

/*
 * Builds the settings tree from an XML document and then lets the document complete itself.
 * parseSettingsXML runs the passes in a fixed order: convert the XML, fill missing fields from the
 * defaults records, decode the JSON fields, drop both instruction sections and call the subclass
 * hook. Both passes find their target with walk and change it in place, since the values it
 * returns share their containers with settings_. Problems in single records go to RulesLog, and
 * the rest of the tree stays usable.
 */
#include "rules/classes/gamesettings/SettingsXML.h"

#include <sstream>

#include "platform/value/Json.h"
#include "rules/RulesLog.h"
#include "rules/classes/gamesettings/XMLUtils.h"

namespace core {

using platform::Value;

namespace {

// getline yields no part after a final comma or for an empty text, so one is added by hand: "a,"
// gives "a" and "", and "" gives one empty part. An empty path therefore still makes walk look up
// one step and report it.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ','))
        parts.push_back(part);
    if (text.empty() || text.back() == ',') parts.emplace_back();
    return parts;
}

std::string trimmed(const std::string& text) {
    auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t\r\n") - start + 1);
}

// A missing field reads as empty text, which equals none of the constants it is compared with. A
// record without elem_is_single is therefore treated as single, and one without elem_type is not a
// parent.
std::string field(const Value& record, const char* name) {
    Value v = record.get(name);
    return v.isNullish() ? std::string() : v.toString();
}

// A JSON field that does not parse reads as an empty object, as the log's JSON helper gives.
Value jsonObject(const std::string& text) {
    std::string error;
    if (auto parsed = platform::Json::parse(text, &error)) return *parsed;
    rules::RulesLog::logError("Utilities.jsonObject, Error in converting jsonString :\"" + text + "\": ERROR - " +
                              error);
    return Value::object();
}

// elem_type is what tells a nested record from an ordinary container of values.
bool isRecord(const Value& v) {
    return v.isContainer() && v.has(SettingsXML::FIELD_ELEM_TYPE);
}

// These fields steer the record itself and must not leak into the settings it is applied to.
bool isSkipField(const std::string& name) {
    return name == SettingsXML::FIELD_PATH || name == SettingsXML::FIELD_ELEM_TYPE ||
           name == SettingsXML::FIELD_ELEM_IS_SINGLE || name == SettingsXML::FIELD_JSON;
}

// elem_is_single "0": the target is a map of records and the record applies to each of them.
template <typename Apply>
void forEachTarget(const Value& record, const Value& target, Apply apply) {
    // Members of the map that are no containers are handed to apply as well; both callers'
    // functions return at once for those.
    if (field(record, SettingsXML::FIELD_ELEM_IS_SINGLE) == SettingsXML::VALUE_NOT_SINGLE) {
        for (const auto& key : target.keys())
            apply(target.get(key));
    } else {
        apply(target);
    }
}

// Whether target is node itself or lies somewhere inside it. Earlier defaults may have made parts
// of the tree shared, so each container is walked once.
bool holds(const Value& node, const Value& target, std::vector<Value>& seen) {
    if (node.sameReference(target)) return true;
    if (!node.isContainer()) return false;
    // Containers are compared by identity, not content, so two equal but separate subtrees are
    // both searched.
    for (const auto& walked : seen)
        if (walked.sameReference(node)) return false;
    seen.push_back(node);
    for (const auto& key : node.keys())
        if (holds(node.get(key), target, seen)) return true;
    return false;
}

bool holds(const Value& node, const Value& target) {
    std::vector<Value> seen;
    return holds(node, target, seen);
}

}  // namespace

Value SettingsXML::getSettingsAt(const std::vector<std::string>& keys) const {
    // Before a parse and after cleanUp there is no tree, and the answer is null without a log
    // entry.
    if (settings_.isNullish()) return Value(nullptr);
    return XMLUtils::getParsedData(settings_, keys);
}

void SettingsXML::cleanUp() {
    settings_ = Value(nullptr);
}

void SettingsXML::parseSettingsXML(const platform::xml::XmlDocument& document) {
    settings_ = XMLUtils::parseEntireXMLToObject(document.root());
    // Defaults come before JSON so that a JSON text filled in as a default is decoded too. The
    // sections can be removed only after both passes, which read their records from them.
    applyDefaults();
    applyJsons();
    settings_.remove(ELEM_DEFAULTS);
    settings_.remove(ELEM_JSON);
    // The hook runs last, so a subclass sees the completed tree without the two instruction
    // sections.
    afterInitComplete();
}

// Follows the comma-separated path from the root, one member a step; "a,b" reads settings_.a.b.
// Parts are not trimmed, so a blank after a comma belongs to the name. An empty text on the way
// counts as missing, and undefined tells the caller to skip the record.
Value SettingsXML::walk(const Value& record, const std::string& label) const {
    Value node = settings_;
    for (const auto& part : split(field(record, FIELD_PATH))) {
        Value next = node.get(part);
        if (next.isNullish() || (next.isString() && next.stringValue().empty())) {
            rules::RulesLog::logError(label + ", element \"" + part + "\" doesn't exist.");
            return Value();
        }
        node = next;
    }
    return node;
}

// A record whose path is missing is reported and skipped; the records after it still apply. A
// failure while one record is copied ends that record; any other failure ends the pass.
void SettingsXML::applyDefaults() {
    try {
        Value defaults = settings_.get(ELEM_DEFAULTS);
        if (!defaults.isContainer()) return;
        for (const auto& key : defaults.keys()) {
            Value record = defaults.get(key);
            if (!record.isContainer()) continue;
            Value target = walk(record, "GameSettingsBase.applyDefaults");
            if (target.isUndefined()) continue;
            try {
                applyDefault(record, target);
            } catch (const std::exception& error) {
                rules::RulesLog::logError("SettingsXML.applyDefault.copy", error);
            }
        }
    } catch (const std::exception& error) {
        rules::RulesLog::logError("SettingsXML.applyDefaults", error);
    }
}

void SettingsXML::applyDefault(const Value& record, const Value& target) {
    forEachTarget(record, target, [&](const Value& one) { copyDefaults(record, one); });
}

void SettingsXML::copyDefaults(const Value& record, const Value& target) {
    if (!target.isContainer()) return;
    // Defaults are copied by reference: a record applied to a part of itself would hold itself.
    if (holds(record, target)) {
        rules::RulesLog::log("SettingsXML.applyDefault.copy, the defaults record for path \"" +
                             field(record, FIELD_PATH) + "\" points inside itself and is left out");
        return;
    }
    // Only a parent record descends into its nested records; otherwise a member that is already
    // present is left alone, whatever it contains.
    bool parent = field(record, FIELD_ELEM_TYPE) == VALUE_ELEM_PARENT;
    for (const auto& name : record.keys()) {
        if (isSkipField(name)) continue;
        Value fallback = record.get(name);
        Value present = target.get(name);
        // Only absent or null members are filled; an empty text counts as present. A record with
        // level 1 and bonus 5 applied to a target with level 3 leaves level at 3 and adds bonus 5.
        // A container taken over this way is shared by all targets that receive it, so a later
        // change in one shows in the others.
        if (present.isNullish()) {
            target.set(name, fallback);
        } else if (parent && isRecord(fallback)) {
            // The member exists on both sides, so the two are merged one level down, where the
            // nested record's own elem_is_single and elem_type apply.
            applyDefault(fallback, present);
        }
    }
}

void SettingsXML::applyJsons() {
    try {
        Value jsons = settings_.get(ELEM_JSON);
        if (!jsons.isContainer()) return;
        for (const auto& key : jsons.keys()) {
            Value record = jsons.get(key);
            if (!record.isContainer()) continue;
            Value target = walk(record, "GameSettingsBase.applyJsons");
            // An exception here ends the whole pass and leaves later records undecoded. Text that
            // merely fails to parse does not: jsonObject reports it and supplies an empty object.
            if (!target.isUndefined()) applyJson(record, target);
        }
    } catch (const std::exception& error) {
        rules::RulesLog::logError("SettingsXML.applyJsons", error);
    }
}

void SettingsXML::applyJson(const Value& record, const Value& target) {
    // Nested calls pass whatever the target holds under the record's name, which may be nothing.
    if (record.isNullish() || target.isNullish()) return;
    forEachTarget(record, target, [&](const Value& one) { decodeJsonFields(record, one); });
}

void SettingsXML::decodeJsonFields(const Value& record, const Value& target) {
    if (!target.isContainer()) return;
    for (const auto& raw : split(field(record, FIELD_JSON))) {
        // Names are trimmed, so "a, b" lists two fields, and empty names are skipped, so a record
        // without json_fields decodes nothing at its own level.
        std::string name = trimmed(raw);
        if (name.empty()) continue;
        Value text = target.get(name);
        // Only texts are decoded: a record reached twice keeps what the first pass made.
        if (text.isString()) target.set(name, jsonObject(text.stringValue()));
    }
    if (field(record, FIELD_ELEM_TYPE) != VALUE_ELEM_PARENT) return;
    for (const auto& name : record.keys()) {
        Value sub = record.get(name);
        // Nested records mirror the shape of the target: the sub-record called name decodes fields
        // of the target's member called name.
        if (isRecord(sub)) applyJson(sub, target.get(name));
    }
}

}  // namespace core

#include "platform/net/amf/Amf0Reader.h"

#include <utility>

#include "platform/net/amf/Amf0Marker.h"
#include "platform/net/amf/AmfNamedEntries.h"

namespace platform::net {

std::optional<Value> Amf0Reader::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    ByteReader in(bytes);
    AmfDecodeLimits limits(bytes.size());
    Amf0Reader reader(in, limits);
    try {
        return reader.readValue();
    } catch (const AmfDecodeError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

std::string Amf0Reader::readShortString() {
    std::string text = in_.text(in_.u16());
    limits_.charge(text.size());
    return text;
}

Value Amf0Reader::readValue() {
    std::uint8_t marker = in_.u8();
    switch (marker) {
        case Amf0Marker::Number:
            return Value(in_.f64());
        case Amf0Marker::Boolean:
            return Value(in_.u8() != 0);
        case Amf0Marker::String:
            return Value(readShortString());
        case Amf0Marker::Object:
            return readObject({});
        case Amf0Marker::Null:
            return Value(nullptr);
        case Amf0Marker::Undefined:
        case Amf0Marker::Unsupported:
            return Value();
        case Amf0Marker::Reference:
            return reference();
        case Amf0Marker::EcmaArray:
            return readEcmaArray();
        case Amf0Marker::StrictArray:
            return readStrictArray();
        case Amf0Marker::Date: {
            double ms = in_.f64();
            in_.s16();  // time zone: always 0 in practice and ignored by readers
            return Value::date(ms);
        }
        case Amf0Marker::LongString:
        case Amf0Marker::XmlDocument: {
            std::string text = in_.text(in_.u32());
            limits_.charge(text.size());
            return Value(std::move(text));
        }
        case Amf0Marker::TypedObject: {
            std::string className = readShortString();
            return readObject(std::move(className));
        }
        case Amf0Marker::AvmPlus:
            return amf3_.readValue();
        default:
            throw AmfDecodeError("unsupported AMF0 marker " + std::to_string(marker));
    }
}

std::size_t Amf0Reader::reserve() {
    objects_.emplace_back();
    return objects_.size() - 1;
}

Value Amf0Reader::reference() {
    std::uint16_t index = in_.u16();
    if (index >= objects_.size()) throw AmfDecodeError("reference out of range");
    if (!objects_[index].complete) throw AmfDecodeError("reference to an unfinished object");
    return objects_[index].value;
}

void Amf0Reader::readProperties(const Value& target, bool intoArray) {
    for (;;) {
        std::string key = readShortString();
        if (key.empty()) {
            if (in_.u8() != Amf0Marker::ObjectEnd) throw AmfDecodeError("missing object end");
            return;
        }
        Value v = readValue();
        if (intoArray) {
            AmfNamedEntries::set(target, std::move(key), std::move(v), limits_);
        } else {
            target.set(std::move(key), std::move(v));
        }
    }
}

Value Amf0Reader::readObject(std::string className) {
    AmfDepthGuard depth(limits_);
    std::size_t slot = reserve();
    Value object = Value::object(std::move(className));
    readProperties(object, false);
    objects_[slot] = {object, true};
    return object;
}

Value Amf0Reader::readEcmaArray() {
    AmfDepthGuard depth(limits_);
    std::size_t slot = reserve();
    in_.u32();  // the count is only a hint; the entries end with the object end marker
    Value array = Value::array();
    readProperties(array, true);
    objects_[slot] = {array, true};
    return array;
}

Value Amf0Reader::readStrictArray() {
    AmfDepthGuard depth(limits_);
    std::size_t slot = reserve();
    std::uint32_t count = in_.u32();
    in_.require(count);  // every value takes at least one byte
    limits_.charge(count);
    std::vector<Value> elements;
    elements.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i)
        elements.push_back(readValue());
    Value array = Value::arrayOf(std::move(elements));
    objects_[slot] = {array, true};
    return array;
}

}  // namespace platform::net

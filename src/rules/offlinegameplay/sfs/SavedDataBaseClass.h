#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/value/Value.h"

namespace bingo {

class OfflineSFSHost;
class OfflineSFSStore;

// A local store of a saved round. Every value is kept as text: numbers in decimal, lists as
// JSON. Writes are visible at once; flush() makes them durable a moment later.
class SavedDataBaseClass {
public:
    SavedDataBaseClass(std::string key, OfflineSFSHost& host);
    virtual ~SavedDataBaseClass() = default;
    SavedDataBaseClass(const SavedDataBaseClass&) = delete;
    SavedDataBaseClass& operator=(const SavedDataBaseClass&) = delete;

    // Opens the store; one that belongs to another room is emptied.
    virtual void initService();
    void flush();
    void setValue(const std::string& key, const std::string& text);
    std::optional<std::string> getData(const std::string& key) const;
    // The stored integer, or -1 when the key is absent or not a number.
    int getInt(const std::string& key) const;
    // The stored JSON list, or none when absent or not a list.
    std::optional<platform::Value> getArray(const std::string& key) const;
    void clearAll();
    virtual void cleanUp();

    std::string roomId() const;
    void setRoomId(const std::string& id) { setValue("roomId", id); }
    bool isOpen() const { return static_cast<bool>(_savedData); }

protected:
    OfflineSFSHost& host() const { return _host; }

private:
    std::string _key;
    OfflineSFSHost& _host;
    std::shared_ptr<OfflineSFSStore> _savedData;
};

}  // namespace bingo

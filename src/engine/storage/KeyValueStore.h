#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

/// Integers and flags under text keys, in an SQLite file. A write has reached the file when it returns, and survives
/// the process being killed. Nothing here fails: a damaged file is renamed aside, and when the file cannot be written
/// the values live in memory.
class KeyValueStore {
public:
    using Value = std::variant<int, bool>;

    explicit KeyValueStore(std::filesystem::path file);

    std::optional<Value> find(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    void set(std::string_view key, Value value);
    /// Of what `writes` sets, the file gets everything or nothing. Calls may be nested.
    void atomically(const std::function<void()>& writes);

private:
    int open();
    int readAll();
    void setAside();
    int writeUnsaved();
    void save();
    void reportFailure(int code);

    std::filesystem::path file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
    std::map<std::string, Value, std::less<>> values;
    std::map<std::string, Value> unsaved;  ///< Kept after a failure, so that the next write makes up for it.
    int nesting = 0;
    bool hasReportedFailure = false;
};

}  // namespace engine

/*
 * Keeps all values in a map in memory, which answers every read, and copies changes to an SQLite
 * table. Opening checks the file and loads the table into the map. Each `set` changes the map and
 * `unsaved`, and `save` then writes all of `unsaved` in one transaction, unless an enclosing
 * `atomically` puts that off. A null `database` means that the values live in memory only.
 */
#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <utility>

#include "engine/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

// Null when the SQL cannot be compiled, for instance because a column is missing; callers must
// test for it.
Statement prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

std::string_view textOf(const Statement& row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
    return text ? text : "";
}

int numberOf(KeyValueStore::Value value) {
    return std::visit([](auto held) { return int(held); }, value);
}

}  // namespace

KeyValueStore::KeyValueStore(fs::path path) : file(std::move(path)), database(nullptr, sqlite3_close) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    int code = open();
    // A plain error here means a table of another shape.
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) {
        setAside();
        code = open();
    }
    if (code == SQLITE_OK) return;
    // Without a database `save` returns at once, while reads and `set` go on working on the map.
    database.reset();
    reportFailure(code);
}

int KeyValueStore::open() {
    sqlite3* opened = nullptr;
    int code = sqlite3_open(file.c_str(), &opened);
    // SQLite usually gives a handle even when opening fails, and it has to be closed too; so it is
    // owned before the code is looked at.
    database.reset(opened);
    if (code != SQLITE_OK) return code;
    // Waits up to 200 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(opened, 200);
    code = execute(
        opened,
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS saved (key TEXT PRIMARY KEY, value INTEGER, is_flag INTEGER) WITHOUT ROWID");
    return code == SQLITE_OK ? readAll() : code;
}

int KeyValueStore::readAll() {
    const auto check = prepare(database.get(), "PRAGMA quick_check");
    // A sound file yields a single row that says "ok"; otherwise the rows describe the damage.
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return sqlite3_errcode(database.get());
    if (textOf(check, 0) != "ok") return SQLITE_CORRUPT;

    const auto row = prepare(database.get(), "SELECT key, value, is_flag FROM saved");
    if (!row) return sqlite3_errcode(database.get());
    int code = SQLITE_OK;
    while ((code = sqlite3_step(row.get())) == SQLITE_ROW) {
        const int number = sqlite3_column_int(row.get(), 1);
        values.emplace(textOf(row, 0), sqlite3_column_int(row.get(), 2) ? Value(number != 0) : Value(number));
    }
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

void KeyValueStore::setAside() {
    // The connection must be closed before its files are renamed. The values go too, as `readAll`
    // may have loaded some rows before it met the damage.
    database.reset();
    values.clear();
    std::error_code ignored;
    std::string aside = file.string() + ".damaged";
    // Earlier copies are kept: the names run .damaged, .damaged2, .damaged3. The -wal and -shm
    // files move along, so that the fresh database does not pick up the old one's log.
    for (int n = 2; fs::exists(aside, ignored); ++n) aside = fmt::format("{}.damaged{}", file.string(), n);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::rename(file.string() + suffix, aside + suffix, ignored);
    log("store", "the saved progress is damaged; it is kept as {} and the game starts fresh", aside);
}

void KeyValueStore::reportFailure(int code) {
    if (std::exchange(hasReportedFailure, true)) return;
    log("store", "{} cannot be written ({}); playing on from memory", file.string(), sqlite3_errstr(code));
}

std::optional<KeyValueStore::Value> KeyValueStore::find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

int KeyValueStore::getInt(std::string_view key, int fallback) const {
    return numberOf(find(key).value_or(fallback));
}

bool KeyValueStore::getBool(std::string_view key, bool fallback) const {
    // Goes through int, so a number reads as a flag too: 5 gives true, 0 gives false.
    return getInt(key, fallback) != 0;
}

void KeyValueStore::set(std::string_view key, Value value) {
    values.insert_or_assign(std::string(key), value);
    unsaved.insert_or_assign(std::string(key), value);
    save();
}

void KeyValueStore::atomically(const std::function<void()>& writes) {
    // Only the outermost call brings the count back to 0 and saves; the `save` calls of inner ones
    // and of each `set` return early.
    ++nesting;
    writes();
    --nesting;
    save();
}

void KeyValueStore::save() {
    if (nesting > 0 || !database) return;
    if (const int code = writeUnsaved(); code != SQLITE_OK) {
        // The insert statement is finalized by now, as `writeUnsaved` has returned. `unsaved`
        // stays filled, so the next `save` tries these values again with the new ones.
        execute(database.get(), "ROLLBACK");
        return reportFailure(code);
    }
    unsaved.clear();
}

int KeyValueStore::writeUnsaved() {
    // Takes the write lock at once, so a busy database shows here and not halfway through the
    // rows.
    if (const int code = execute(database.get(), "BEGIN IMMEDIATE"); code != SQLITE_OK) return code;
    const auto insert = prepare(database.get(), "REPLACE INTO saved VALUES (?, ?, ?)");
    if (!insert) return sqlite3_errcode(database.get());
    for (const auto& [key, value] : unsaved) {
        // SQLite does not copy the key; it points into `unsaved`, which does not change until the
        // statement is done.
        sqlite3_bind_text(insert.get(), 1, key.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(insert.get(), 2, numberOf(value));
        sqlite3_bind_int(insert.get(), 3, std::holds_alternative<bool>(value));
        if (const int code = sqlite3_step(insert.get()); code != SQLITE_DONE) return code;
        // A statement must be reset before it can be bound again for the next row.
        sqlite3_reset(insert.get());
    }
    return execute(database.get(), "COMMIT");
}

}  // namespace engine

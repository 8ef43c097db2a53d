/*
 * Wraps SQLite connections and statements so that handles are released by destructors and errors
 * stay with the statement that met them. A statement is prepared on construction, bound from left
 * to right, then stepped by run() or nextRow(). The first error finalizes it, and the null handle
 * turns the later calls into no-ops, which lets callers chain them and check once at the end. The
 * sql helpers build on this, and a transaction is made of such calls on one connection.
 */
#include "game/persistence/SqlStatement.h"

#include <sqlite3.h>

#include <climits>
#include <cstring>

#include "engine/base/Log.h"

static_assert(kSqlOk == SQLITE_OK, "the store's success code is SQLite's");

struct StoreConnection::Native {
    sqlite3* db = nullptr;
    // Closing a null handle is harmless, so this also suits an open that produced none.
    ~Native() { sqlite3_close_v2(db); }
};

struct SqlStatement::Prepared {
    sqlite3_stmt* stmt = nullptr;
    ~Prepared() { sqlite3_finalize(stmt); }
};

StoreConnection::StoreConnection(std::unique_ptr<Native> native) : native_(std::move(native)) {}

StoreConnection::~StoreConnection() = default;

std::unique_ptr<StoreConnection> StoreConnection::open(const std::string& path, int& result,
                                                       std::string& reason) {
    auto native = std::make_unique<Native>();
    // SQLite usually hands back a handle even when opening fails; native owns it either way, so
    // the early exits below still close it.
    result = sqlite3_open_v2(path.c_str(), &native->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (result == SQLITE_OK) return std::unique_ptr<StoreConnection>(new StoreConnection(std::move(native)));
    reason = sqlite3_errstr(result);
    if (int error = native->db ? sqlite3_system_errno(native->db) : 0)
        reason += std::string(": ") + std::strerror(error);
    return nullptr;
}

void StoreConnection::setBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(native_->db, milliseconds);
}

void StoreConnection::keepFilesAsFoundOnClose(bool keep) {
    sqlite3_db_config(native_->db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
    // The second setting is needed as well: without it the last connection to close would delete
    // the log even when no checkpoint runs.
    int persist = keep ? 1 : 0;
    sqlite3_file_control(native_->db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
}

bool StoreConnection::checkpoint() {
    int rc = sqlite3_wal_checkpoint_v2(native_->db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;
    engine::logWarning("zuna.db: the write-ahead log cannot be copied into the main file now: %s",
                       sqlite3_errmsg(native_->db));
    return false;
}

bool StoreConnection::meansDamage(int result) {
    // Extended codes carry the primary code in their low byte: 779, a corrupt index, gives 11,
    // SQLITE_CORRUPT.
    int primary = result & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string StoreConnection::describe(int result) {
    return sqlite3_errstr(result);
}

SqlStatement::SqlStatement(StoreConnection* db, const std::string& sql)
    : db_(db), sql_(sql), prepared_(std::make_unique<Prepared>()) {
    if (!db_) return;
    sqlite3* native = db_->native_->db;
    int rc =
        sqlite3_prepare_v2(native, sql_.c_str(), static_cast<int>(sql_.size()), &prepared_->stmt, nullptr);
    if (rc != SQLITE_OK) fail(rc);
}

SqlStatement::~SqlStatement() = default;

void SqlStatement::fail(int rc) {
    // Keeps the first error; a later one would hide the cause.
    if (failed()) return;
    error_ = rc & 0xff;
    // The message is copied before the finalize below, since further SQLite calls on the
    // connection may replace it.
    errorText_ = db_ ? sqlite3_errmsg(db_->native_->db) : sqlite3_errstr(rc);
    sqlite3_finalize(prepared_->stmt);
    prepared_->stmt = nullptr;
}

SqlStatement& SqlStatement::bind(int value) {
    if (!prepared_->stmt) return *this;
    // SQLite numbers parameters from 1, and a surplus value fails the statement with a range
    // error.
    int rc = sqlite3_bind_int(prepared_->stmt, nextParameter_++, value);
    if (rc != SQLITE_OK) fail(rc);
    return *this;
}

SqlStatement& SqlStatement::bind(const std::vector<int>& values) {
    for (int value : values) bind(value);
    return *this;
}

bool SqlStatement::run() {
    if (!prepared_->stmt) return false;
    // Rows are stepped over, because the statement is complete only at SQLITE_DONE.
    int rc = sqlite3_step(prepared_->stmt);
    while (rc == SQLITE_ROW) rc = sqlite3_step(prepared_->stmt);
    if (rc != SQLITE_DONE) {
        fail(rc);
        return false;
    }
    return true;
}

bool SqlStatement::nextRow() {
    if (!prepared_->stmt) return false;
    int rc = sqlite3_step(prepared_->stmt);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) fail(rc);
    return false;
}

int SqlStatement::columnInt(int column) const {
    if (!prepared_->stmt) return 0;
    // Read as 64 bits so that the range can be checked: 3000000000 becomes INT_MAX, where a 32-bit
    // read would keep only the low bits.
    sqlite3_int64 value = sqlite3_column_int64(prepared_->stmt, column);
    if (value >= INT_MIN && value <= INT_MAX) return static_cast<int>(value);
    int held = value < 0 ? INT_MIN : INT_MAX;
    engine::logWarning("zuna.db: %s = %lld does not fit the game's numbers; read as %d",
                       sqlite3_column_name(prepared_->stmt, column), static_cast<long long>(value), held);
    return held;
}

std::string SqlStatement::columnText(int column) const {
    // SQLite returns null for a NULL column, which becomes empty text; the string copies the
    // bytes, which SQLite may free on the next step.
    const unsigned char* text = prepared_->stmt ? sqlite3_column_text(prepared_->stmt, column) : nullptr;
    return text ? reinterpret_cast<const char*>(text) : "";
}

namespace {

bool reportFailure(const SqlStatement& statement) {
    if (!statement.failed()) return true;
    engine::logWarning("sqlite: \"%s\" failed: %s", statement.sql().c_str(), statement.errorText().c_str());
    return false;
}

}  // namespace

bool sqlRun(StoreConnection* db, const std::string& sql, const std::vector<int>& values) {
    SqlStatement statement(db, sql);
    statement.bind(values).run();
    // Without a connection the result is false but nothing is logged.
    return !statement.skipped() && reportFailure(statement);
}

bool sqlRun(StoreConnection* db, const std::string& sql, std::initializer_list<int> values) {
    return sqlRun(db, sql, std::vector<int>(values));
}

bool sqlEachRow(StoreConnection* db, const std::string& sql,
                const std::function<void(const SqlStatement&)>& onRow) {
    SqlStatement statement(db, sql);
    while (statement.nextRow()) onRow(statement);
    return !statement.skipped() && reportFailure(statement);
}

bool sqlInTransaction(StoreConnection* db, const std::function<bool()>& work) {
    // IMMEDIATE takes the write lock at once, so waiting for another writer happens here and not
    // halfway through the work.
    if (!db || !sqlRun(db, "BEGIN IMMEDIATE")) return false;
    // A failed COMMIT also falls through to the rollback, so the connection is not left inside an
    // open transaction.
    if (work() && sqlRun(db, "COMMIT")) return true;
    sqlRun(db, "ROLLBACK");
    return false;
}

// No rows give an empty string, which is not a valid VALUES list.
std::string sqlPlaceholderRows(int rows, int columns) {
    std::string row = "(";
    for (int c = 0; c < columns; ++c) row += c ? ", ?" : "?";
    row += ")";
    std::string text;
    for (int r = 0; r < rows; ++r) text += (r ? ", " : "") + row;
    return text;
}

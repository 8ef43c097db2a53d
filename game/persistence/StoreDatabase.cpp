#include "game/persistence/StoreDatabase.h"

#include <ctime>
#include <filesystem>

#include "engine/base/Log.h"
#include "game/persistence/SqlStatement.h"
#include "game/persistence/StoreSchema.h"

namespace {

// The companions SQLite keeps beside a database; they belong to it and move with it.
const char* const kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

// Long enough for a second copy of the game to finish its write, short enough not to be noticed.
constexpr int kBusyTimeoutMs = 1000;

enum class Outcome { Ready, Damaged, Unavailable };

struct Attempt {
    sqlite3* db = nullptr;
    int openResult = SQLITE_OK;
    Outcome outcome = Outcome::Ready;
    std::string reason;
};

Outcome outcomeOf(int rc) {
    switch (rc & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_CANTOPEN:
            return Outcome::Damaged;
        default:
            return Outcome::Unavailable;
    }
}

// The first column of the first row, or the error text; returns the primary result code. The
// statement is done when this returns, so the next pragma runs outside any transaction.
int firstText(sqlite3* db, const char* sql, std::string& text) {
    SqlStatement statement(db, sql);
    text = statement.nextRow() ? statement.columnText(0) : "";
    if (statement.failed()) text = statement.errorText();
    return statement.errorCode();
}

// While a file is only being looked at, closing it must leave it as found: no checkpoint into a
// damaged file and no deleting of its write-ahead log, which may hold the player's latest changes.
void keepFilesAsFoundOnClose(sqlite3* db, bool keep) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, keep ? 1 : 0, nullptr);
    int persist = keep ? 1 : 0;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
}

Attempt failed(Attempt attempt, int rc, const std::string& reason) {
    sqlite3_close_v2(attempt.db);
    attempt.db = nullptr;
    attempt.outcome = outcomeOf(rc);
    attempt.reason = reason;
    return attempt;
}

// Every change is committed on its own and fsynced before the call returns: WAL with synchronous
// FULL. It costs about 0.27 ms a change against 18 us with synchronous NORMAL, but NORMAL only
// survives a crash of the game, not the phone losing power, and a flat battery is a common way for
// a phone game to end. Changes come from menu actions and battle ends, so the cost never shows.
Attempt tryOpen(const std::string& path) {
    Attempt attempt;
    attempt.openResult =
        sqlite3_open_v2(path.c_str(), &attempt.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (attempt.openResult != SQLITE_OK) {
        return failed(attempt, attempt.openResult, sqlite3_errstr(attempt.openResult));
    }
    sqlite3_busy_timeout(attempt.db, kBusyTimeoutMs);
    keepFilesAsFoundOnClose(attempt.db, true);

    std::string verdict;
    if (int rc = firstText(attempt.db, "PRAGMA quick_check", verdict)) return failed(attempt, rc, verdict);
    if (verdict != "ok") return failed(attempt, SQLITE_CORRUPT, "quick_check: " + verdict);

    std::string mode;
    if (int rc = firstText(attempt.db, "PRAGMA journal_mode = WAL", mode)) return failed(attempt, rc, mode);
    if (mode != "wal")
        engine::logWarning("zuna.db: journal mode stays %s; WAL is not available here", mode.c_str());

    std::string ignored;
    if (int rc = firstText(attempt.db, "PRAGMA synchronous = FULL", ignored))
        return failed(attempt, rc, ignored);

    if (int rc = createMissingStoreTables(attempt.db)) {
        return failed(attempt, rc, std::string("creating the tables: ") + sqlite3_errstr(rc));
    }
    keepFilesAsFoundOnClose(attempt.db, false);
    return attempt;
}

std::string timeStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Anything at all, a file or a folder: whatever sits where the database should be is kept.
bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

bool anyFileAt(const std::string& base) {
    if (exists(base)) return true;
    for (const char* suffix : kCompanionSuffixes) {
        if (exists(base + suffix)) return true;
    }
    return false;
}

bool rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return !ec;
}

// The companions go first: a fresh file must never meet the old file's write-ahead log.
bool moveAside(const std::string& path, const std::string& aside) {
    for (const char* suffix : kCompanionSuffixes) {
        std::string from = path + suffix;
        if (exists(from) && !rename(from, aside + suffix)) return false;
    }
    return rename(path, aside);
}

}  // namespace

std::string damagedStoreName(const std::string& path) {
    std::string base = path + ".damaged-" + timeStamp();
    std::string name = base;
    for (int n = 2; anyFileAt(name); ++n) name = base + "-" + std::to_string(n);
    return name;
}

sqlite3* openStoreDatabase(const std::string& path, int& openResult) {
    Attempt attempt = tryOpen(path);
    if (attempt.outcome == Outcome::Damaged && exists(path)) {
        std::string aside = damagedStoreName(path);
        if (!moveAside(path, aside)) {
            engine::logWarning(
                "zuna.db: %s is damaged (%s) and could not be moved aside; playing without saving",
                path.c_str(), attempt.reason.c_str());
            openResult = attempt.openResult;
            return nullptr;
        }
        engine::logWarning(
            "zuna.db: %s is damaged or cannot be opened (%s); kept it as %s and started with fresh data",
            path.c_str(), attempt.reason.c_str(), aside.c_str());
        attempt = tryOpen(path);
    }
    openResult = attempt.openResult;
    if (attempt.outcome != Outcome::Ready) {
        engine::logWarning("zuna.db: cannot use %s (%s); playing without saving", path.c_str(),
                           attempt.reason.c_str());
    }
    return attempt.db;
}

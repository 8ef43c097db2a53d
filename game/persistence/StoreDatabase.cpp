#include "game/persistence/StoreDatabase.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "game/persistence/StoreSchema.h"

namespace {

// The companions SQLite keeps beside a database; they belong to it and move with it.
const std::vector<std::string> kCompanionSuffixes = {"-wal", "-shm", "-journal"};

// The table of the counters: created now means the player starts from the first values.
constexpr const char* kCountersTable = "userData_Table";

// Long enough for a second copy of the game to finish its write, short enough not to be noticed.
constexpr int kBusyTimeoutMs = 1000;

enum class Outcome { Ready, Damaged, Unavailable };

struct Attempt {
    std::unique_ptr<StoreConnection> db;
    int openResult = kSqlOk;
    Outcome outcome = Outcome::Ready;
    std::string reason;
    bool startedFresh = false;
};

// The first column of the first row, or the error text; returns the primary result code. The
// statement is done when this returns, so the next pragma runs outside any transaction.
int firstText(StoreConnection* db, const char* sql, std::string& text) {
    SqlStatement statement(db, sql);
    text = statement.nextRow() ? statement.columnText(0) : "";
    if (statement.failed()) text = statement.errorText();
    return statement.errorCode();
}

Attempt failed(Attempt attempt, Outcome outcome, const std::string& reason) {
    attempt.db.reset();
    attempt.outcome = outcome;
    attempt.reason = reason;
    return attempt;
}

Attempt failed(Attempt attempt, int rc, const std::string& reason) {
    return failed(std::move(attempt),
                  StoreConnection::meansDamage(rc) ? Outcome::Damaged : Outcome::Unavailable, reason);
}

// Anything at all, a file or a folder: whatever sits where the database should be is kept.
bool exists(const std::string& path) {
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool isSomethingOtherThanAFile(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

// Every change is committed on its own and fsynced before the call returns: WAL with synchronous
// FULL. It costs about 0.27 ms a change against 18 us with synchronous NORMAL, but NORMAL only
// survives a crash of the game, not the phone losing power, and a flat battery is a common way for
// a phone game to end. Changes come from menu actions and battle ends, so the cost never shows.
//
// A new file gets its tables before it turns to WAL, so the main file holds them from the start;
// from then on a file without its tables beside a write-ahead log can only mean a lost log.
Attempt tryOpen(const std::string& path) {
    Attempt attempt;
    if (isSomethingOtherThanAFile(path))
        return failed(std::move(attempt), Outcome::Damaged, "it is not a file");
    const bool logBeside = exists(path + "-wal");
    std::string why;
    attempt.db = StoreConnection::open(path, attempt.openResult, why);
    if (!attempt.db) return failed(std::move(attempt), Outcome::Unavailable, why);
    StoreConnection* db = attempt.db.get();
    db->setBusyTimeout(kBusyTimeoutMs);
    db->keepFilesAsFoundOnClose(true);

    std::string verdict;
    if (int rc = firstText(db, "PRAGMA quick_check", verdict)) return failed(std::move(attempt), rc, verdict);
    if (verdict != "ok") return failed(std::move(attempt), Outcome::Damaged, "quick_check: " + verdict);

    const int version = readStoreSchemaVersion(db);
    if (version > kStoreSchemaVersion) {
        return failed(std::move(attempt), Outcome::Unavailable,
                      "a newer version of the game wrote it (schema " + std::to_string(version) +
                          ", this one knows up to " + std::to_string(kStoreSchemaVersion) + ")");
    }
    if (logBeside && !hasAnyStoreTable(db)) {
        return failed(std::move(attempt), Outcome::Damaged,
                      "its tables are missing while a write-ahead log lies beside it; the log is damaged");
    }

    std::vector<std::string> created;
    if (int rc = createMissingStoreTables(db, created)) {
        return failed(std::move(attempt), rc, "creating the tables: " + StoreConnection::describe(rc));
    }
    attempt.startedFresh = std::find(created.begin(), created.end(), kCountersTable) != created.end();

    std::string mode;
    if (int rc = firstText(db, "PRAGMA journal_mode = WAL", mode))
        return failed(std::move(attempt), rc, mode);
    if (mode != "wal")
        engine::logWarning("zuna.db: journal mode stays %s; WAL is not available here", mode.c_str());

    std::string ignored;
    if (int rc = firstText(db, "PRAGMA synchronous = FULL", ignored))
        return failed(std::move(attempt), rc, ignored);

    db->checkpoint();
    db->keepFilesAsFoundOnClose(false);
    return attempt;
}

bool rename(const std::string& from, const std::string& to) {
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    return !ec;
}

// The companions go first: a fresh file must never meet the old file's write-ahead log.
bool moveAside(const std::string& path, const std::string& aside) {
    for (const std::string& suffix : kCompanionSuffixes) {
        std::string from = path + suffix;
        if (exists(from) && !rename(from, aside + suffix)) return false;
    }
    return !exists(path) || rename(path, aside);
}

}  // namespace

StoreOpening openStoreDatabase(const std::string& path) {
    Attempt attempt = tryOpen(path);
    if (attempt.outcome == Outcome::Damaged) {
        std::string aside = engine::FileUtils::asideName(path, "damaged", kCompanionSuffixes);
        if (!moveAside(path, aside)) {
            engine::logWarning(
                "zuna.db: %s is damaged (%s) and could not be moved aside; playing without saving",
                path.c_str(), attempt.reason.c_str());
            return {nullptr, attempt.openResult, false};
        }
        engine::logWarning("zuna.db: %s is damaged (%s); kept it as %s and started with fresh data",
                           path.c_str(), attempt.reason.c_str(), aside.c_str());
        attempt = tryOpen(path);
    }
    if (attempt.outcome != Outcome::Ready) {
        engine::logWarning(
            "zuna.db: cannot use %s (%s); playing without saving, and the file is left as it is",
            path.c_str(), attempt.reason.c_str());
    }
    return {std::move(attempt.db), attempt.openResult, attempt.startedFresh};
}

/*
 * Defines the store's integer tables with their first rows and brings a database file up to that
 * definition. createMissingStoreTables wraps the whole pass in one transaction and walks
 * storeTables(): a table the file lacks is created and seeded, and one it has only gets back seed
 * rows that are gone. The helpers hand back a result code that is tested as a truth value, so
 * kSqlOk has to be zero; the first failure travels up and rolls everything back. Nothing here
 * compares or alters the columns of a table that already exists.
 */
#include "game/persistence/StoreSchema.h"

#include <set>

#include "engine/base/Log.h"
#include "game/config/CsvMgr.h"
#include "game/persistence/SqlStatement.h"
#include "game/persistence/UpgradeLines.h"

namespace {

constexpr int kRoleCount = 3;
constexpr int kCardCount = 9;
// Sets both the columns data0 to data22 and the width of the seed row. The two must agree, because
// the INSERT names no columns and fills them by position.
constexpr int kGamePropertyCount = 23;

std::vector<std::string> gamePropertyColumns() {
    std::vector<std::string> columns;
    for (int i = 0; i < kGamePropertyCount; ++i) columns.push_back("data" + std::to_string(i));
    return columns;
}

// Values stand in the column order of roleInfo_Table, id first, since addMissingKeyedRows takes
// the first value as the key. A role without a configuration row still gets a database row, so
// that later updates have something to change.
std::vector<std::vector<int>> roleSeeds() {
    std::vector<std::vector<int>> rows;
    for (int id = 1; id <= kRoleCount; ++id) {
        const csvRoleUpgrade_s* role = CsvMgr::GetInst()->GetCsvRoleUpgrade()->GetByID(id);
        if (!role)
            engine::logWarning("store: the role table has no role %d; it starts locked at grade 0", id);
        rows.push_back({id, role ? role->roleGrade : 0, role ? role->isUnlock : 0});
    }
    return rows;
}

std::vector<std::vector<int>> cardSeeds() {
    std::vector<std::vector<int>> rows;
    for (int id = 1; id <= kCardCount; ++id) {
        const csvCardAtkPConfig_s* card = CsvMgr::GetInst()->GetCsvCardAtkPConfig()->GetByID(id);
        if (!card) engine::logWarning("store: the card table has no card %d; it starts locked", id);
        rows.push_back({id, card ? card->lockState : 0});
    }
    return rows;
}

// One row for each upgrade line as type, grade, maxgrade: the first line, with a first maximum of
// 3, gives {1, 0, 3}.
std::vector<std::vector<int>> gradeSeeds() {
    std::vector<std::vector<int>> rows;
    for (int i = 0; i < kUpgradeLineCount; ++i)
        rows.push_back({upgradeLines()[i].type, 0, upgradeLines()[i].firstMaxGrade});
    return rows;
}

std::vector<std::vector<int>> noRows() {
    return {};
}

// For cardInfo_Table this gives "CREATE TABLE cardInfo_Table(id INTEGER PRIMARY KEY, lockstate
// INTEGER)". The statement fails on a table that exists, so the caller checks for that first.
std::string createStatement(const StoreTable& table) {
    std::string sql = std::string("CREATE TABLE ") + table.name + "(";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (i) sql += ", ";
        sql += table.columns[i] + " INTEGER";
        // The null test has to come first: comparing a std::string with a null pointer is
        // undefined.
        if (table.keyColumn && table.columns[i] == table.keyColumn) sql += " PRIMARY KEY";
    }
    return sql + ")";
}

// Runs one statement and returns its primary result code; the caller reports.
int execute(StoreConnection* db, const std::string& sql, const std::vector<int>& values = {}) {
    SqlStatement statement(db, sql);
    statement.bind(values).run();
    return statement.errorCode();
}

// Writes all seed rows with one INSERT by laying them end to end: three roles of three columns
// become nine bound values. Each row must therefore be exactly as wide as the column list.
int seedTable(StoreConnection* db, const StoreTable& table) {
    std::vector<std::vector<int>> rows = table.seedRows();
    // A VALUES clause without rows is not valid SQL, so a table without seeds ends here as a
    // success.
    if (rows.empty()) return kSqlOk;
    std::vector<int> values;
    for (const auto& row : rows) values.insert(values.end(), row.begin(), row.end());
    std::string sql =
        std::string("INSERT INTO ") + table.name + " VALUES " +
        sqlPlaceholderRows(static_cast<int>(rows.size()), static_cast<int>(table.columns.size()));
    return execute(db, sql, values);
}

// The loop stops at the last row and on an error alike; only the returned code tells whether the
// set is complete.
int readTableNames(StoreConnection* db, std::set<std::string>& names) {
    SqlStatement statement(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (statement.nextRow()) names.insert(statement.columnText(0));
    return statement.errorCode();
}

// A one-row table that lost its row would read as zeros and ignore every later update.
int reseedIfEmpty(StoreConnection* db, const StoreTable& table) {
    SqlStatement count(db, std::string("SELECT count(*) FROM ") + table.name);
    int rows = count.nextRow() ? count.columnInt(0) : 0;
    // Checked before the count is used: a failed read also leaves rows at 0, and seeding on that
    // would put a second row into a table that still has its own.
    if (count.failed()) return count.errorCode();
    if (rows > 0) return kSqlOk;
    engine::logWarning("zuna.db: %s had no row; it starts again from its first values", table.name);
    return seedTable(db, table);
}

// A keyed row the file lacks (an older or edited file) would take updates that change nothing.
int addMissingKeyedRows(StoreConnection* db, const StoreTable& table) {
    std::set<int> present;
    SqlStatement keys(db, std::string("SELECT ") + table.keyColumn + " FROM " + table.name);
    while (keys.nextRow()) present.insert(keys.columnInt(0));
    if (keys.failed()) return keys.errorCode();
    std::string added;
    const std::string insert = std::string("INSERT INTO ") + table.name + " VALUES " +
                               sqlPlaceholderRows(1, static_cast<int>(table.columns.size()));
    // Rows the file already has keep their saved values. If cardInfo_Table holds the ids 1 to 8,
    // only the row of card 9 is inserted.
    for (const std::vector<int>& row : table.seedRows()) {
        if (present.count(row.front())) continue;
        if (int rc = execute(db, insert, row)) return rc;
        added += (added.empty() ? "" : ", ") + std::to_string(row.front());
    }
    if (!added.empty()) {
        engine::logWarning("zuna.db: %s lacked the rows of %s %s; added them with their first values",
                           table.name, table.keyColumn, added.c_str());
    }
    return kSqlOk;
}

// Three cases: a keyed table is completed row by row, an unkeyed one with a seed must hold at
// least one row, and an unkeyed one without seeds, such as TaskState_Table, may rightly be empty.
int completeTable(StoreConnection* db, const StoreTable& table) {
    if (table.keyColumn) return addMissingKeyedRows(db, table);
    return table.seedRows().empty() ? kSqlOk : reseedIfEmpty(db, table);
}

int createTablesInTransaction(StoreConnection* db, std::vector<std::string>& created) {
    std::set<std::string> existing;
    if (int rc = readTableNames(db, existing)) return rc;

    for (const StoreTable& table : storeTables()) {
        if (existing.count(table.name)) {
            if (int rc = completeTable(db, table)) return rc;
            continue;
        }
        if (int rc = execute(db, createStatement(table))) return rc;
        if (int rc = seedTable(db, table)) return rc;
        created.push_back(table.name);
    }
    // Only a new file is stamped; a file written by a newer game keeps its own number. A pragma
    // takes no parameters, so the number is written out.
    static_assert(kStoreSchemaVersion == 1, "stamp the new version below");
    // SQLite reports 0 for a file whose user_version was never set. The stamp belongs to the open
    // transaction, so a rollback takes it back together with the tables.
    if (readStoreSchemaVersion(db) == 0) return execute(db, "PRAGMA user_version = 1");
    return kSqlOk;
}

}  // namespace

// Built at the first call and then kept. The seeds are functions rather than rows, so the
// configuration tables are read when a table is seeded or completed, not when this list is made.
const std::vector<StoreTable>& storeTables() {
    static const std::vector<StoreTable> tables = {
        {"userData_Table",
         {"newUser", "life", "gold", "gem", "dazhao", "hudun", "optionRoleId"},
         nullptr,
         [] {
             // By column order: newUser 0, life 3, gold 20000, gem 0, dazhao 5, hudun 5,
             // optionRoleId 1.
             return std::vector<std::vector<int>>{{0, 3, 20000, 0, 5, 5, 1}};
         }},
        {"gamePro_Table", gamePropertyColumns(), nullptr,
         [] { return std::vector<std::vector<int>>{std::vector<int>(kGamePropertyCount, 0)}; }},
        {"TaskState_Table", {"taskid", "state"}, nullptr, noRows},
        {"dayTask_Table", {"taskid", "state"}, nullptr, noRows},
        {"roleInfo_Table", {"id", "roleGrade", "isunlock"}, "id", roleSeeds},
        {"gradeInfo_Table", {"type", "grade", "maxgrade"}, "type", gradeSeeds},
        {"cardInfo_Table", {"id", "lockstate"}, "id", cardSeeds},
        {"cardOption_Table",
         {"type", "cardid", "cardStar"},
         "type",
         [] {
             // Types 1, 2 and 3 start with the cards 1, 4 and 7, each at cardStar 1.
             return std::vector<std::vector<int>>{{1, 1, 1}, {2, 4, 1}, {3, 7, 1}};
         }},
    };
    return tables;
}

int readStoreSchemaVersion(StoreConnection* db) {
    SqlStatement statement(db, "PRAGMA user_version");
    // The -1 keeps a failed read apart from 0, which would have the file stamped as new.
    return statement.nextRow() ? statement.columnInt(0) : -1;
}

bool hasAnyStoreTable(StoreConnection* db) {
    std::set<std::string> existing;
    if (readTableNames(db, existing) != kSqlOk) return false;
    for (const StoreTable& table : storeTables()) {
        if (existing.count(table.name)) return true;
    }
    return false;
}

int createMissingStoreTables(StoreConnection* db, std::vector<std::string>& created) {
    // IMMEDIATE takes the write lock at once, so a file another connection is writing fails here,
    // before any table is looked at and with nothing to roll back.
    if (int rc = execute(db, "BEGIN IMMEDIATE")) return rc;
    int rc = createTablesInTransaction(db, created);
    if (rc == kSqlOk) rc = execute(db, "COMMIT");
    if (rc != kSqlOk) {
        // Also reached when COMMIT itself fails, which can leave the transaction open. The result
        // of the rollback is dropped so that the caller gets the code of the first failure.
        execute(db, "ROLLBACK");
        // The rollback has undone these tables, so their names must not be reported as created.
        created.clear();
    }
    return rc;
}

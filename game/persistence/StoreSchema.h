#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/persistence/SqlStatement.h"

// The tables of "zuna.db". Every column is an integer. A table is created together with its seed
// rows the first time the store opens the file; afterwards its rows belong to the system that
// owns it.
struct StoreTable {
    const char* name;
    std::vector<std::string> columns;
    const char* keyColumn;  // the primary key, or null for tables of repeatable rows
    std::function<std::vector<std::vector<int>>()> seedRows;
};

// Recorded as PRAGMA user_version, so that a later version of the game can migrate the file.
constexpr int kStoreSchemaVersion = 1;

const std::vector<StoreTable>& storeTables();

// Creates every missing table with its seed rows, puts back the seed rows a table lacks (the one
// row of a one-row table, or a keyed row) with a warning, and stamps the schema version of a new
// file, in one transaction: a kill part-way leaves either the old file or the complete new
// tables. Names every table it created in `created`. Returns kSqlOk or the primary result code
// of the statement that failed.
int createMissingStoreTables(StoreConnection* db, std::vector<std::string>& created);

// Whether the file holds any of the store's tables; false also when it cannot be read.
bool hasAnyStoreTable(StoreConnection* db);

// The recorded schema version, or -1 when it cannot be read.
int readStoreSchemaVersion(StoreConnection* db);

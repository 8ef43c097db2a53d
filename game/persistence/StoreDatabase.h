#pragma once

#include <memory>
#include <string>

#include "game/persistence/SqlStatement.h"

// What opening the store's file gave.
struct StoreOpening {
    // Ready for write-through with every table present, or null: the store then plays on its
    // in-memory defaults without saving and tries again at its next start-up.
    std::unique_ptr<StoreConnection> connection;
    // The result code of the last attempt, for the log.
    int openResult = kSqlOk;
    // The counters were seeded just now: a new file, or one started in place of a damaged one.
    bool startedFresh = false;
};

// Opens the store's database file. Only a file that is damaged (SQLite finds it corrupt or not a
// database, something other than a file sits in its place, or its tables are gone while a
// write-ahead log was beside it) is moved aside together with its "-wal", "-shm" and "-journal"
// companions, never deleted, and a fresh file is started. A file that cannot be opened or read
// now, or that a newer version of the game wrote, is left untouched. The write-ahead log is
// copied into the main file on the way.
StoreOpening openStoreDatabase(const std::string& path);

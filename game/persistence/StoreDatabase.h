#pragma once

#include <string>

#include <sqlite3.h>

// Opens the store's database file ready for write-through, with every table present, or returns
// null when no usable file can be had (the store then runs on its in-memory defaults and tries
// again at its next start-up). A file that cannot be opened or is damaged is moved aside together
// with its "-wal" and "-shm" companions, never deleted, and a fresh file is started.
// openResult receives the result code of the last attempt.
sqlite3* openStoreDatabase(const std::string& path, int& openResult);

// The name a damaged file at path is kept under: the path with ".damaged-<date>-<time>" and, if
// that is taken, a running number.
std::string damagedStoreName(const std::string& path);

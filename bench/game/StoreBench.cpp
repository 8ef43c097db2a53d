// One write-through change of a counter through the store, against one bare upsert on a
// connection set up the same way (WAL, synchronous FULL): the difference is what the store adds
// to SQLite's own commit.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "game/persistence/NewDataMgr.h"
#include "tests/tools/TempDir.h"

namespace {

// Both singletons are destroyed before the store is first asked for, so the store is created anew
// after the writable path points at the scratch folder. Setting the path later would leave an
// instance that had started without it.
void BM_SaveChange(benchmark::State& state) {
    TempDir folder;
    engine::setLogQuiet(true);
    engine::FileUtils::getInstance()->setResourceRoot(ZUNA_BENCH_RESOURCES);
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::UserDefault::destroyInstance();
    NewDataMgr::destroyInstance();
    NewDataMgr* store = NewDataMgr::getInstance();
    store->initGameData();
    // Skipping before the loop makes the loop body run zero times, so the teardown below is
    // reached either way.
    if (!store->getDatabase()) state.SkipWithError("the store could not open its database");

    for (auto _ : state) store->addGoodsNumWithID(GoodsID_Gold, 1, true);

    // The store and the settings go while `folder` is still in scope, since their files live in
    // it.
    NewDataMgr::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::setLogQuiet(false);
}
BENCHMARK(BM_SaveChange)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Drops SQLite's message; the caller reads it from the connection with sqlite3_errmsg.
bool exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void BM_SaveBareSqlite(benchmark::State& state) {
    TempDir folder;
    std::string path = folder.path() + "/bare.db";
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    // The chain stops at the first failure, which leaves `upsert` null. The table has to exist
    // before the upsert is prepared, because preparing checks the names against the schema.
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK || !exec(db, "PRAGMA journal_mode = WAL") ||
        !exec(db, "PRAGMA synchronous = FULL") ||
        !exec(db, "CREATE TABLE counter(id INTEGER PRIMARY KEY, value INTEGER)") ||
        sqlite3_prepare_v2(db,
                           "INSERT INTO counter(id, value) VALUES(1, ?) "
                           "ON CONFLICT(id) DO UPDATE SET value = excluded.value",
                           -1, &upsert, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
    }

    int value = 0;
    for (auto _ : state) {
        // The counter grows on each pass, so the row really changes: the first step inserts 1, the
        // second takes the conflict branch and stores 2. No transaction is open, so each step
        // commits by itself.
        sqlite3_bind_int(upsert, 1, ++value);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        // A stepped statement refuses new bindings until it is reset.
        sqlite3_reset(upsert);
    }

    // The statement goes first: sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_SaveBareSqlite)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// The store's SQLite calls. SQLite's own types stay inside SqlStatement.cpp, the one file that
// calls it; the rest of the game sees these two classes and plain result codes.

// SQLite's result code for success; every other code is a failure.
constexpr int kSqlOk = 0;

// One open database file, closed when destroyed.
class StoreConnection {
public:
    // Opens read-write, creating the file when it is missing. Null when it cannot be opened, with
    // the result code and a reason that says why (the system's own words when it gave any).
    static std::unique_ptr<StoreConnection> open(const std::string& path, int& result, std::string& reason);
    ~StoreConnection();
    StoreConnection(const StoreConnection&) = delete;
    StoreConnection& operator=(const StoreConnection&) = delete;

    // Waits this long for a second copy of the game to finish its write.
    void setBusyTimeout(int milliseconds);
    // While a file is only being looked at, closing it must leave it as found: no checkpoint into
    // a damaged file and no deleting of its write-ahead log, which may hold the latest changes.
    void keepFilesAsFoundOnClose(bool keep);
    // Copies the write-ahead log into the main file and empties the log, so that the main file
    // alone holds everything; false with the reason logged when it cannot.
    bool checkpoint();

    // Whether a result code says the file is damaged (corrupt, or not a database at all), as
    // opposed to a file that cannot be reached or read now.
    static bool meansDamage(int result);
    static std::string describe(int result);

private:
    friend class SqlStatement;
    struct Native;
    explicit StoreConnection(std::unique_ptr<Native> native);
    std::unique_ptr<Native> native_;
};

// One prepared statement of the store. Values only ever travel as bound parameters; the text
// holds nothing but the statement and its placeholders. A null connection (the store could not
// open its file) makes every call a quiet no-op; the first failure ends the statement and is kept
// for the caller to report.
class SqlStatement {
public:
    SqlStatement(StoreConnection* db, const std::string& sql);
    ~SqlStatement();
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    // Binds the next parameter, left to right.
    SqlStatement& bind(int value);
    SqlStatement& bind(const std::vector<int>& values);

    // Runs a statement that returns no rows.
    bool run();
    // Steps to the next row; false at the end or on failure.
    bool nextRow();
    // A stored number that does not fit an int is held at the nearest end, with a warning.
    int columnInt(int column) const;
    std::string columnText(int column) const;

    bool skipped() const { return db_ == nullptr; }
    bool failed() const { return error_ != kSqlOk; }
    // The primary result code of the failure, kSqlOk while none.
    int errorCode() const { return error_; }
    std::string errorText() const { return errorText_; }
    const std::string& sql() const { return sql_; }

private:
    struct Prepared;
    void fail(int rc);

    StoreConnection* db_;
    std::string sql_;
    std::unique_ptr<Prepared> prepared_;
    int nextParameter_ = 1;
    int error_ = kSqlOk;
    std::string errorText_;
};

// Runs one statement with its values; a failure is logged and ignored, as every store write is.
bool sqlRun(StoreConnection* db, const std::string& sql, std::initializer_list<int> values = {});
bool sqlRun(StoreConnection* db, const std::string& sql, const std::vector<int>& values);

// Runs a query and hands every row to the callback; a failure is logged.
bool sqlEachRow(StoreConnection* db, const std::string& sql,
                const std::function<void(const SqlStatement&)>& onRow);

// Runs the writes of `work` as one transaction: committed when it returns true, rolled back
// otherwise, so that a crash or a failure leaves either all of them or none. False when it was
// rolled back or the database is not open.
bool sqlInTransaction(StoreConnection* db, const std::function<bool()>& work);

// "(?, ?, ?), (?, ?, ?)": the placeholders of a multi-row insert.
std::string sqlPlaceholderRows(int rows, int columns);

#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <sqlite3.h>

// One prepared statement of the store. Values only ever travel as bound parameters; the text
// holds nothing but the statement and its placeholders. A null connection (the store could not
// open its file) makes every call a quiet no-op; the first failure ends the statement and is kept
// for the caller to report.
class SqlStatement {
public:
    SqlStatement(sqlite3* db, const std::string& sql);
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
    int columnInt(int column) const;
    std::string columnText(int column) const;

    bool skipped() const { return db_ == nullptr; }
    bool failed() const { return error_ != SQLITE_OK; }
    // The primary result code of the failure, SQLITE_OK while none.
    int errorCode() const { return error_; }
    std::string errorText() const { return errorText_; }
    const std::string& sql() const { return sql_; }

private:
    void fail(int rc);

    sqlite3* db_;
    std::string sql_;
    sqlite3_stmt* stmt_ = nullptr;
    int nextParameter_ = 1;
    int error_ = SQLITE_OK;
    std::string errorText_;
};

// Runs one statement with its values; a failure is logged and ignored, as every store write is.
bool sqlRun(sqlite3* db, const std::string& sql, std::initializer_list<int> values = {});
bool sqlRun(sqlite3* db, const std::string& sql, const std::vector<int>& values);

// Runs a query and hands every row to the callback; a failure is logged.
bool sqlEachRow(sqlite3* db, const std::string& sql, const std::function<void(const SqlStatement&)>& onRow);

// "(?, ?, ?), (?, ?, ?)": the placeholders of a multi-row insert.
std::string sqlPlaceholderRows(int rows, int columns);

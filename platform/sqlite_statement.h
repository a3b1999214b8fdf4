#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// A prepared statement kept for the life of its connection. Bound text and blobs are not
// copied: they must stay alive until the statement is run, which happens at once.
class SqliteStatement {
public:
    SqliteStatement() = default;
    // Prepares `sql` on `db`; ok() tells whether that worked.
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool ok() const { return stmt_ != nullptr; }

    // Parameters count from 1, as in SQL.
    SqliteStatement& BindText(int index, std::string_view text);
    SqliteStatement& BindBlob(int index, std::string_view bytes);
    SqliteStatement& BindInt64(int index, std::int64_t value);
    SqliteStatement& BindDouble(int index, double value);
    SqliteStatement& BindNull(int index);

    // One step: SQLITE_ROW, SQLITE_DONE or an error code. Reset() before the next use.
    int Step();
    // Runs to the end and resets; SQLITE_DONE on success, else the error code.
    int Run();
    void Reset();

    // Columns count from 0; valid after Step() returned SQLITE_ROW.
    int ColumnType(int column) const;
    std::int64_t ColumnInt64(int column) const;
    double ColumnDouble(int column) const;
    std::string_view ColumnText(int column) const;
    std::string_view ColumnBlob(int column) const;

private:
    void Finalize();

    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace platform

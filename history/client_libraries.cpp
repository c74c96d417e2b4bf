/*
 * Fills two tables of C function pointers, one for PostgreSQL's libpq and one for SQLite, by
 * looking the symbols up at run time instead of linking to them. Each table is built on the first
 * call to its accessor and then shared by later callers. A caller gets either a complete table or
 * null, so it must test the pointer before use.
 */
#include "history/client_libraries.h"

#include <dlfcn.h>

namespace history {
namespace {

// The library by its Debian run-time name: the one Qt's driver loaded, else loaded now.
void* library(const char* name) {
    // RTLD_NOLOAD yields a handle only if the library is already in the process, so nothing is
    // loaded by this attempt. The handle is never closed here, which keeps the looked-up pointers
    // valid.
    void* handle = ::dlopen(name, RTLD_NOW | RTLD_NOLOAD);
    return handle ? handle : ::dlopen(name, RTLD_NOW);
}

template <typename Function>
bool find(void* library, const char* name, Function& function) {
    // The cast is unchecked: the member's type must match the library's real signature, or calls
    // through it are undefined.
    function = reinterpret_cast<Function>(::dlsym(library, name));
    return function != nullptr;
}

}  // namespace

const LibpqFunctions* libpq() {
    // Initialised once, even with several threads calling; a failure is remembered too, so a
    // library installed later is not noticed until restart.
    static const LibpqFunctions* const found = []() -> const LibpqFunctions* {
        static LibpqFunctions f{};
        void* const pq = library("libpq.so.5");
        // The null test must come first, since glibc takes a null handle as RTLD_DEFAULT and would
        // search the whole process.
        const bool all =
            pq && find(pq, "PQexec", f.exec) && find(pq, "PQresultStatus", f.resultStatus) &&
            find(pq, "PQclear", f.clear) && find(pq, "PQputCopyData", f.putCopyData) &&
            find(pq, "PQputCopyEnd", f.putCopyEnd) && find(pq, "PQgetResult", f.getResult) &&
            find(pq, "PQresultErrorMessage", f.resultErrorMessage) &&
            find(pq, "PQerrorMessage", f.errorMessage) &&
            find(pq, "PQresultErrorField", f.resultErrorField) &&
            find(pq, "PQcmdTuples", f.cmdTuples) && find(pq, "PQexecParams", f.execParams) &&
            find(pq, "PQntuples", f.ntuples) && find(pq, "PQnfields", f.nfields) &&
            find(pq, "PQftype", f.ftype) && find(pq, "PQgetvalue", f.getvalue) &&
            find(pq, "PQgetlength", f.getlength) && find(pq, "PQgetisnull", f.getisnull);
        return all ? &f : nullptr;
    }();
    return found;
}

const SqliteFunctions* sqlite() {
    static const SqliteFunctions* const found = []() -> const SqliteFunctions* {
        static SqliteFunctions f{};
        void* const lite = library("libsqlite3.so.0");
        const bool all =
            lite && find(lite, "sqlite3_prepare_v2", f.prepare) &&
            find(lite, "sqlite3_finalize", f.finalize) &&
            find(lite, "sqlite3_bind_text16", f.bindText16) &&
            find(lite, "sqlite3_bind_double", f.bindDouble) &&
            find(lite, "sqlite3_bind_null", f.bindNull) &&
            find(lite, "sqlite3_bind_int64", f.bindInt64) && find(lite, "sqlite3_step", f.step) &&
            find(lite, "sqlite3_reset", f.reset) && find(lite, "sqlite3_changes", f.changes) &&
            find(lite, "sqlite3_errmsg", f.errmsg) &&
            find(lite, "sqlite3_extended_errcode", f.extendedErrcode) &&
            find(lite, "sqlite3_column_double", f.columnDouble) &&
            find(lite, "sqlite3_column_text", f.columnText) &&
            find(lite, "sqlite3_column_bytes", f.columnBytes) &&
            find(lite, "sqlite3_column_int64", f.columnInt64) &&
            find(lite, "sqlite3_column_type", f.columnType);
        // One missing symbol gives null, although the lookups before it have already filled part
        // of the table.
        return all ? &f : nullptr;
    }();
    return found;
}

}  // namespace history

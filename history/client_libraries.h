// The functions of libpq and of SQLite that bulk recording and bulk reading call,
// looked up at run time in the libraries Qt's SQL drivers load for a connection. They are never
// linked into the programs: a command that opens no PostgreSQL history never loads libpq and the
// twenty libraries it needs.
#pragma once

#include <libpq-fe.h>
#include <sqlite3.h>

namespace history {

struct LibpqFunctions {
    decltype(&PQexec) exec;
    decltype(&PQresultStatus) resultStatus;
    decltype(&PQclear) clear;
    decltype(&PQputCopyData) putCopyData;
    decltype(&PQputCopyEnd) putCopyEnd;
    decltype(&PQgetResult) getResult;
    decltype(&PQresultErrorMessage) resultErrorMessage;
    decltype(&PQerrorMessage) errorMessage;
    decltype(&PQresultErrorField) resultErrorField;
    decltype(&PQcmdTuples) cmdTuples;
    decltype(&PQexecParams) execParams;
    decltype(&PQntuples) ntuples;
    decltype(&PQnfields) nfields;
    decltype(&PQftype) ftype;
    decltype(&PQgetvalue) getvalue;
    decltype(&PQgetlength) getlength;
    decltype(&PQgetisnull) getisnull;
};

struct SqliteFunctions {
    decltype(&sqlite3_prepare_v2) prepare;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_bind_text16) bindText16;
    decltype(&sqlite3_bind_double) bindDouble;
    decltype(&sqlite3_bind_null) bindNull;
    decltype(&sqlite3_bind_int64) bindInt64;
    decltype(&sqlite3_step) step;
    decltype(&sqlite3_reset) reset;
    decltype(&sqlite3_changes) changes;
    decltype(&sqlite3_errmsg) errmsg;
    decltype(&sqlite3_extended_errcode) extendedErrcode;
    decltype(&sqlite3_column_double) columnDouble;
    decltype(&sqlite3_column_text) columnText;
    decltype(&sqlite3_column_bytes) columnBytes;
    decltype(&sqlite3_column_int64) columnInt64;
    decltype(&sqlite3_column_type) columnType;
};

// The functions, once a driver has loaded its library; null when it cannot be found.
const LibpqFunctions* libpq();
const SqliteFunctions* sqlite();

}  // namespace history

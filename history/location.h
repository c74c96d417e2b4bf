// Where the measurement history is kept: the environment variable VEXA_HISTORY, else a line
// "history=URL" in vexa-cm.ini in the working folder, else history.sqlite there.
//   history=off                               nothing is recorded
//   history=sqlite:///path/file.sqlite        an SQLite file (a relative path: the working folder)
//   history=postgresql://user@host:port/db    a PostgreSQL database shared by the lab
// A PostgreSQL address may pass libpq's connection options on as a query: sslmode (verify-full
// when not given: the server's certificate checked against the lab's authority, given with
// ?sslrootcert=/path/lab-ca.crt or as ~/.postgresql/root.crt; a weaker mode only when the
// address names it, and then with a warning), sslrootcert, sslcert, sslkey, sslcrl,
// connect_timeout and application_name; ?host=/run/postgresql names a Unix socket's folder
// (local: no TLS). A
// password never stands in the URL or the settings file: PostgreSQL's own PGPASSWORD or
// ~/.pgpass give it, and an address that carries one is refused without being repeated.
#pragma once

#include <QString>
#include <optional>

#include "history/failure.h"
#include "store/key_value_settings.h"

namespace history {

struct Location {
    enum class Kind { Off, Sqlite, Postgres };
    Kind kind = Kind::Sqlite;
    QString sqlitePath;  // SQLite
    QString user, host, database;
    int port = 5432;
    QString options;  // PostgreSQL: the libpq options passed on (sslmode and the like), quoted
    QString sslmode;  // PostgreSQL: the TLS mode asked for
    // A workstation's local queue, not a history: its rows wait to be sent, and nothing of the
    // lab's record (events) is made in it.
    bool queue = false;
    QString describe() const;  // for messages: the file, or user@host:port/db
    bool overSocket() const;   // PostgreSQL through a Unix socket (a host that is a folder)
    // One line when TLS is asked for without checking the server (TCP with a weaker sslmode
    // than verify-full); empty otherwise.
    QString tlsWarning() const;
};

inline constexpr const char* kSettingsFileName = store::kProgramSettingsFileName;
inline constexpr const char* kDefaultFileName = "history.sqlite";

// The location a URL names; nothing (with `problem` saying why) for a URL that names none, or
// one carrying a password.
Result<Location> parseLocation(const QString& url);
// The location in force for the working folder `folder`.
// Who measures at this workstation: `operator=NAME` in vexa-cm.ini in `folder`, else the
// system's user name.
QString operatorName(const QString& folder);

Result<Location> locateHistory(const QString& folder);

}  // namespace history

#include "history/location.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>
#include <iterator>

#include "store/key_value_settings.h"

namespace history {

QString Location::describe() const {
    switch (kind) {
        case Kind::Off: return "off";
        case Kind::Sqlite: return sqlitePath;
        case Kind::Postgres: return QString("%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
    }
    return {};
}

bool Location::overSocket() const {
    return kind == Kind::Postgres && host.startsWith('/');
}

QString Location::tlsWarning() const {
    if (kind != Kind::Postgres || overSocket() || sslmode == "verify-full") return {};
    return QString(
               "the history %1 is reached with sslmode=%2: the server's certificate is not "
               "checked, so the rows and a password may go in clear or to another machine")
        .arg(describe(), sslmode);
}

namespace {

// The address's authority: after "://" (or from the start) up to the path, query or fragment.
QString authorityOf(const QString& url) {
    const qsizetype scheme = url.indexOf("://");
    const qsizetype from = scheme < 0 ? 0 : scheme + 3;
    qsizetype to = url.size();
    for (const QChar end : {QChar('/'), QChar('?'), QChar('#')}) {
        const qsizetype at = url.indexOf(end, from);
        if (at >= 0) to = std::min(to, at);
    }
    return url.mid(from, to - from);
}

// Whether the address carries a password, however it is spelled: user:password@ in its
// authority, or a password= option.
bool carriesPassword(const QString& url) {
    // Percent-encoding hides nothing: the address is looked at as the server would read it too
    // ("qc%3AS3cret@host", "?pass%77ord=").
    for (const QString& spelled :
         {url, QUrl::fromPercentEncoding(url.toUtf8()),
          QUrl::fromPercentEncoding(QUrl::fromPercentEncoding(url.toUtf8()).toUtf8())}) {
        const QString authority = authorityOf(spelled);
        const qsizetype at = authority.lastIndexOf('@');
        if (at >= 0 && authority.left(at).contains(':')) return true;
        if (spelled.contains(QRegularExpression("[?&]\\s*password\\s*=",
                                                QRegularExpression::CaseInsensitiveOption)))
            return true;
    }
    return false;
}

// The libpq options an address may pass on (`?sslmode=verify-full&sslrootcert=...`): TLS and its
// certificates, how long to wait for the server, and the name the server lists the program
// under. Nothing else, and never a password.
constexpr const char* kPassedOptions[] = {"sslmode", "sslrootcert",     "sslcert",         "sslkey",
                                          "sslcrl",  "connect_timeout", "application_name"};
constexpr const char* kSslModes[] = {"disable", "allow",     "prefer",
                                     "require", "verify-ca", "verify-full"};

// One option as libpq reads it: the value in single quotes, its quotes and backslashes escaped,
// so no value can add an option of its own.
QString quotedOption(const QString& key, QString value) {
    value.replace('\\', "\\\\").replace('\'', "\\'");
    return key + "='" + value + "'";
}

}  // namespace

namespace {

std::optional<Location> parsed(const QString& text, QString& problem) {
    const QString url = text.trimmed();
    Location location;
    // Whatever else is wrong with it, an address with a password is refused and never repeated.
    if (carriesPassword(url)) {
        problem =
            "history: a password does not belong in the address (use PGPASSWORD or ~/.pgpass)";
        return std::nullopt;
    }
    if (url == "off") {
        location.kind = Location::Kind::Off;
        return location;
    }
    const QString scheme = url.section("://", 0, 0).toLower();
    const QString rest = url.contains("://") ? url.section("://", 1) : QString();
    if (scheme == "sqlite" && url.contains("://")) {
        location.kind = Location::Kind::Sqlite;
        location.sqlitePath = rest;
        if (location.sqlitePath.isEmpty()) {
            problem = "history=" + url + ": no file named";
            return std::nullopt;
        }
        // SQLite's names for a database in memory: it would "record" rows that vanish.
        if (location.sqlitePath == ":memory:" || location.sqlitePath.startsWith("file:") ||
            location.sqlitePath.contains("mode=memory")) {
            problem = "history=" + url + ": a database in memory keeps nothing; name a file";
            return std::nullopt;
        }
        return location;
    }
    if ((scheme == "postgresql" || scheme == "postgres") && url.contains("://")) {
        const QUrl parsed("postgresql://" + rest, QUrl::StrictMode);
        const bool socketNamed = QUrlQuery(parsed).hasQueryItem("host");
        if (!parsed.isValid() || (parsed.host().isEmpty() && !socketNamed) || parsed.port() == 0) {
            problem =
                "history=" + url + ": not a database address (postgresql://user@host:port/db)";
            return std::nullopt;
        }
        location.kind = Location::Kind::Postgres;
        location.user = parsed.userName();
        location.host = parsed.host();
        // A Unix socket's folder, as libpq takes it (?host=/run/postgresql): local, no TLS.
        const QString socket = QUrlQuery(parsed).queryItemValue("host", QUrl::FullyDecoded);
        if (!socket.isEmpty()) {
            if (!socket.startsWith('/')) {
                problem = "history=" + url +
                          ": host= names the folder of the server's socket (/run/postgresql); "
                          "a server's name goes after the @";
                return std::nullopt;
            }
            location.host = socket;
        }
        location.port = parsed.port(5432);
        location.database = parsed.path().mid(1);
        if (location.database.isEmpty()) location.database = location.user;
        // Over TCP the server's certificate is checked against the lab's authority unless the
        // address asks for less: the password never goes in clear or to an impostor.
        QStringList options;
        QString sslmode = "verify-full";
        for (const auto& [key, value] : QUrlQuery(parsed).queryItems(QUrl::FullyDecoded)) {
            if (key == "host") continue;  // the socket's folder, above
            if (std::find(std::begin(kPassedOptions), std::end(kPassedOptions), key) ==
                std::end(kPassedOptions)) {
                problem = "history=" + url + ": unknown option " + key;
                return std::nullopt;
            }
            if (value.contains(';')) {  // the connection's options are ;-separated
                problem = "history=" + url + ": option " + key + " holds a ';'";
                return std::nullopt;
            }
            if (key == "sslmode") {
                if (std::find(std::begin(kSslModes), std::end(kSslModes), value) ==
                    std::end(kSslModes)) {
                    problem = "history=" + url +
                              ": sslmode is one of disable, allow, prefer, "
                              "require, verify-ca, verify-full";
                    return std::nullopt;
                }
                sslmode = value;
                continue;
            }
            options << quotedOption(key, value);
        }
        location.sslmode = sslmode;
        // Over a Unix socket libpq uses no TLS whatever the mode: none is asked for.
        if (!location.overSocket()) options.prepend(quotedOption("sslmode", sslmode));
        location.options = options.join(' ');
        return location;
    }
    problem = "history=" + url + ": use off, sqlite:///file or postgresql://user@host:port/db";
    return std::nullopt;
}

// The value of `key=` in vexa-cm.ini in `folder` (the last such line), or empty.
QString setting(const QString& folder, const QString& key) {
    const auto value = store::readSetting(QDir(folder).filePath(kSettingsFileName).toStdString(),
                                          key.toStdString());
    return value ? QString::fromStdString(*value) : QString();
}

}  // namespace

QString operatorName(const QString& folder) {
    const QString set = setting(folder, "operator");
    if (!set.isEmpty()) return set;
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

Result<Location> parseLocation(const QString& text) {
    QString problem;
    if (auto location = parsed(text, problem)) return std::move(*location);
    return Failure{FailureKind::Address, problem};
}

Result<Location> locateHistory(const QString& folder) {
    const QDir dir(folder);
    QString url = qEnvironmentVariable("VEXA_HISTORY");
    if (url.isEmpty()) url = setting(folder, "history");
    if (url.isEmpty()) {
        Location location;
        location.sqlitePath = dir.filePath(kDefaultFileName);
        return location;
    }
    auto location = parseLocation(url);
    if (location && location->kind == Location::Kind::Sqlite &&
        QDir::isRelativePath(location->sqlitePath)) {
        location->sqlitePath = dir.filePath(location->sqlitePath);
    }
    return location;
}

}  // namespace history

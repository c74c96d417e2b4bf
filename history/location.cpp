#include "history/location.h"

#include <QDir>
#include <QFile>
#include <QUrl>

namespace history {

QString Location::describe() const {
    switch (kind) {
        case Kind::Off: return "off";
        case Kind::Sqlite: return sqlitePath;
        case Kind::Postgres: return QString("%1@%2:%3/%4").arg(user, host).arg(port).arg(database);
    }
    return {};
}

std::optional<Location> parseLocation(const QString& text, QString& problem) {
    const QString url = text.trimmed();
    Location location;
    if (url == "off") {
        location.kind = Location::Kind::Off;
        return location;
    }
    if (url.startsWith("sqlite://")) {
        location.kind = Location::Kind::Sqlite;
        location.sqlitePath = url.mid(QString("sqlite://").size());
        if (location.sqlitePath.isEmpty()) {
            problem = "history=" + url + ": no file named";
            return std::nullopt;
        }
        return location;
    }
    if (url.startsWith("postgresql://") || url.startsWith("postgres://")) {
        const QUrl parsed(url, QUrl::StrictMode);
        if (!parsed.isValid() || parsed.host().isEmpty()) {
            problem = "history=" + url + ": not a database address";
            return std::nullopt;
        }
        if (!parsed.password().isEmpty()) {
            problem =
                "history: a password does not belong in the address (use PGPASSWORD or "
                "~/.pgpass)";
            return std::nullopt;
        }
        location.kind = Location::Kind::Postgres;
        location.user = parsed.userName();
        location.host = parsed.host();
        location.port = parsed.port(5432);
        location.database = parsed.path().mid(1);
        if (location.database.isEmpty()) location.database = location.user;
        return location;
    }
    problem = "history=" + url + ": use off, sqlite:///file or postgresql://user@host:port/db";
    return std::nullopt;
}

namespace {

// The value of `key=` in vexa-cm.ini in `folder` (the last such line), or empty.
QString setting(const QString& folder, const QString& key) {
    QString value;
    QFile settings(QDir(folder).filePath(kSettingsFileName));
    if (settings.open(QIODevice::ReadOnly | QIODevice::Text)) {
        while (!settings.atEnd()) {
            const QString line = QString::fromUtf8(settings.readLine()).trimmed();
            if (line.startsWith(key + "=")) value = line.mid(key.size() + 1).trimmed();
        }
    }
    return value;
}

}  // namespace

QString operatorName(const QString& folder) {
    const QString set = setting(folder, "operator");
    if (!set.isEmpty()) return set;
    const QString user = qEnvironmentVariable("USER");
    return user.isEmpty() ? qEnvironmentVariable("USERNAME") : user;
}

std::optional<Location> locateHistory(const QString& folder, QString& problem) {
    const QDir dir(folder);
    QString url = qEnvironmentVariable("VEXA_HISTORY");
    if (url.isEmpty()) url = setting(folder, "history");
    if (url.isEmpty()) {
        Location location;
        location.sqlitePath = dir.filePath(kDefaultFileName);
        return location;
    }
    auto location = parseLocation(url, problem);
    if (location && location->kind == Location::Kind::Sqlite &&
        QDir::isRelativePath(location->sqlitePath)) {
        location->sqlitePath = dir.filePath(location->sqlitePath);
    }
    return location;
}

}  // namespace history

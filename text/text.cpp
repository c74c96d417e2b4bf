#include "text/text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace text {

QString fromGbk(std::string_view bytes) {
    // Most sample names are plain ASCII: they need no decoder at all.
    bool ascii = true;
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (ascii) return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    // One decoder for all names (opening one costs about a microsecond); stateless, so a name
    // cut inside a character never spills into the next one.
    thread_local QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::optional<std::string> toGbk(const QString& text) {
    QStringEncoder encoder("GBK");
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) return std::nullopt;
    return bytes.toStdString();
}

QString fitToGbk(const QString& text, std::size_t maxBytes) {
    QString kept;
    std::size_t used = 0;
    for (qsizetype i = 0; i < text.size();) {
        // One character: a surrogate pair is encoded whole.
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        const QString character = text.mid(i, length);
        i += length;
        const auto bytes = toGbk(character);
        if (!bytes || bytes->empty()) continue;  // no GBK form: left out
        if (used + bytes->size() > maxBytes) break;
        kept += character;
        used += bytes->size();
    }
    return kept;
}

}  // namespace text

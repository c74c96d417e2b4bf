#include "text/text.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace text {

bool validUtf8(std::string_view bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded =
        decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !decoder.hasError();
}

QString fromUtf8OrGbk(std::string_view bytes) {
    return validUtf8(bytes) ? fromUtf8(bytes) : fromGbk(bytes);
}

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
    // A name that ends in a lead byte (cut inside its last character) keeps that byte as a
    // replacement character, as a bad byte inside a name is shown: never silently dropped.
    std::size_t at = 0;
    bool cutAtEnd = false;
    while (at < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        if (byte < 0x81 || byte == 0xFF) {
            ++at;
        } else if (at + 1 >= bytes.size()) {
            cutAtEnd = true;
            break;
        } else {
            const auto next = static_cast<unsigned char>(bytes[at + 1]);
            // GB18030's four-byte form has a digit second.
            const std::size_t length = next >= 0x30 && next <= 0x39 ? 4 : 2;
            if (at + length > bytes.size()) {
                cutAtEnd = true;
                break;
            }
            at += length;
        }
    }
    const std::string_view whole = cutAtEnd ? bytes.substr(0, at) : bytes;
    QString decoded =
        decoder.decode(QByteArrayView(whole.data(), static_cast<qsizetype>(whole.size())));
    if (cutAtEnd) decoded += QChar(QChar::ReplacementCharacter);
    return decoded;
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

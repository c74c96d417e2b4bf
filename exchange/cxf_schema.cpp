// The CxF3 core schema check, with libxml2's validator: the schema is compiled in (a resource of
// this library) and parsed once; a file is parsed with no network and no external entities.
#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <QFile>
#include <mutex>

#include "exchange/cxf.h"

namespace exchange {
namespace {

struct FirstError {
    std::string text;
};

void keepFirst(void* into, xmlErrorPtr error) {
    auto* first = static_cast<FirstError*>(into);
    if (!first->text.empty() || !error) return;
    std::string message = error->message ? error->message : "the file cannot be read";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    first->text = "line " + std::to_string(error->line) + ": " + message;
}

// Messages about the schema itself are dropped: coreSchema tells its failure by returning null.
void ignore(void*, xmlErrorPtr) {}

// The schema, parsed once for the process (libxml2's schema is read-only once parsed).
xmlSchemaPtr coreSchema() {
    static xmlSchemaPtr schema = nullptr;
    static std::once_flag once;
    // A failed read or parse also counts as the one run: the schema then stays null for the life
    // of the process.
    std::call_once(once, [] {
        QFile file(":/exchange/CxF3_Core.xsd");
        if (!file.open(QIODevice::ReadOnly)) return;
        const QByteArray bytes = file.readAll();
        xmlSchemaParserCtxtPtr parser =
            xmlSchemaNewMemParserCtxt(bytes.constData(), static_cast<int>(bytes.size()));
        if (!parser) return;
        xmlSchemaSetParserStructuredErrors(parser, ignore, nullptr);
        schema = xmlSchemaParse(parser);
        xmlSchemaFreeParserCtxt(parser);
    });
    return schema;
}

}  // namespace

std::string cxfSchemaProblem(std::string_view text) {
    const xmlSchemaPtr schema = coreSchema();
    if (!schema) return "the CxF3 schema cannot be read";
    // The parser takes the length as an int, so the cast below must not overflow.
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) return "the file is too large";
    FirstError first;
    xmlParserCtxtPtr parser = xmlNewParserCtxt();
    if (!parser) return "not enough memory";
    // The handler is libxml2's own setting and holds the address of a local, so each path from
    // here must reach the reset below before returning.
    xmlSetStructuredErrorFunc(&first, keepFirst);
    xmlDocPtr doc =
        xmlCtxtReadMemory(parser, text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // Without a document the result must not be empty, since empty means a valid file: the
    // context's last error is asked for, then a fixed text is used.
    if (!doc && first.text.empty()) {
        const xmlError* error = xmlCtxtGetLastError(parser);
        keepFirst(&first, const_cast<xmlErrorPtr>(error));
        if (first.text.empty()) first.text = "no XML";
    }
    if (doc) {
        xmlSchemaValidCtxtPtr valid = xmlSchemaNewValidCtxt(schema);
        if (!valid) {
            first.text = "not enough memory";
        } else {
            xmlSchemaSetValidStructuredErrors(valid, keepFirst, &first);
            // Covers a validation that fails without having reported a message.
            if (xmlSchemaValidateDoc(valid, doc) != 0 && first.text.empty())
                first.text = "the file does not follow the CxF3 schema";
            xmlSchemaFreeValidCtxt(valid);
        }
        xmlFreeDoc(doc);
    }
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    xmlFreeParserCtxt(parser);
    return first.text;
}

}  // namespace exchange

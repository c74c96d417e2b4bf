// Writing CxF3 files.
#include <QString>
#include <QXmlStreamWriter>

#include "color/exchange_lab.h"
#include "color/formula.h"
#include "exchange/cxf.h"
#include "exchange/cxf_names.h"
#include "exchange/exchange_numbers.h"

namespace exchange {
namespace {

QString q(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void element(QXmlStreamWriter& xml, const char* name, const std::string& text) {
    xml.writeTextElement(kCxfNamespace, name, q(text));
}

void tag(QXmlStreamWriter& xml, const char* name, const std::string& value) {
    xml.writeEmptyElement(kCxfNamespace, "Tag");
    xml.writeAttribute("Name", name);
    xml.writeAttribute("Value", q(value));
}

void standardTags(QXmlStreamWriter& xml, const color::NamedStandard& s) {
    xml.writeStartElement(kCxfNamespace, "TagCollection");
    xml.writeAttribute("Name", q(kStandardTags));
    tag(xml, kTagVersion, std::to_string(s.version));
    // The program's own L*a*b* (the meter's constants), so the library reads back exactly the
    // standard it keeps; other programs read the colour values above.
    tag(xml, kTagL, exactNumber(s.lab.L));
    tag(xml, kTagA, exactNumber(s.lab.a));
    tag(xml, kTagB, exactNumber(s.lab.b));
    for (const StandardLimitTag& limit : standardLimitTags())
        tag(xml, limit.name, exactNumber(s.*limit.field));
    tag(xml, kTagFormula, color::formulaKey(s.formula));
    if (!s.createdBy.empty()) tag(xml, kTagCreatedBy, s.createdBy);
    if (!s.createdAt.empty()) tag(xml, kTagCreatedAt, s.createdAt);
    if (!s.retired.empty()) tag(xml, kTagRetired, s.retired);
    if (!s.origin.empty()) tag(xml, kTagOrigin, s.origin);
    xml.writeEndElement();
}

void object(QXmlStreamWriter& xml, const ExchangedColour& c, std::string_view type, int n) {
    xml.writeStartElement(kCxfNamespace, "Object");
    xml.writeAttribute("ObjectType", q(type));
    xml.writeAttribute("Name", q(c.name));
    // An Id is an XML name: the file's own number of the object.
    xml.writeAttribute("Id", "o" + QString::number(n));
    std::string created = c.standard && !c.standard->createdAt.empty() ? c.standard->createdAt
                          : c.date.empty()                             ? std::string("1970-01-01")
                                                                       : c.date;
    if (created.size() == 10) created += "T00:00:00";
    element(xml, "CreationDate", created);
    if (c.standard && !c.standard->note.empty()) element(xml, "Comment", c.standard->note);
    xml.writeStartElement(kCxfNamespace, "ColorValues");
    const color::Lab lab = color::exchangeLabOfXyz(c.xyz);
    xml.writeStartElement(kCxfNamespace, "ColorCIELab");
    xml.writeAttribute("ColorSpecification", kSpecificationId);
    element(xml, "L", fixedNumber(std::max(lab.L, 0.0), 4));
    element(xml, "A", fixedNumber(lab.a, 4));
    element(xml, "B", fixedNumber(lab.b, 4));
    xml.writeEndElement();
    xml.writeStartElement(kCxfNamespace, "ColorCIEXYZ");
    xml.writeAttribute("ColorSpecification", kSpecificationId);
    // A standard's X, Y, Z exactly (they are computed); a sample's as its project keeps them.
    const auto value = [&c](double v) { return c.standard ? exactNumber(v) : fixedNumber(v, 2); };
    element(xml, "X", value(c.xyz.X));
    element(xml, "Y", value(c.xyz.Y));
    element(xml, "Z", value(c.xyz.Z));
    xml.writeEndElement();
    xml.writeEndElement();  // ColorValues
    if (c.standard) standardTags(xml, *c.standard);
    xml.writeEndElement();  // Object
}

// The one ColorSpecification element every colour value of the file refers to.
void conditionsElement(QXmlStreamWriter& xml) {
    xml.writeStartElement(kCxfNamespace, "ColorSpecificationCollection");
    xml.writeStartElement(kCxfNamespace, "ColorSpecification");
    xml.writeAttribute("Id", kSpecificationId);
    xml.writeStartElement(kCxfNamespace, "TristimulusSpec");
    element(xml, "Illuminant", "D65");
    element(xml, "Observer", "10_Degree");
    element(xml, "Method", "unknown");
    xml.writeEndElement();
    xml.writeStartElement(kCxfNamespace, "MeasurementSpec");
    element(xml, "MeasurementType", "Colorimetric_Reflectance");
    // The meter lights the sample at 0° and looks through a sphere (0/d): the specular
    // reflection leaves by the entry port.
    xml.writeStartElement(kCxfNamespace, "GeometryChoice");
    element(xml, "SphereGeometry", "Specular_Excluded");
    xml.writeEndElement();
    xml.writeStartElement(kCxfNamespace, "Device");
    element(xml, "Model", "VEXA-60");
    xml.writeEndElement();
    xml.writeEndElement();  // MeasurementSpec
    xml.writeEndElement();  // ColorSpecification
    xml.writeEndElement();
}

}  // namespace

std::string cxfText(const ExchangeHeader& header, std::span<const ExchangedColour> colours,
                    std::string_view objectType) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeNamespace(kCxfNamespace, "cc");
    xml.writeStartElement(kCxfNamespace, "CxF");
    xml.writeStartElement(kCxfNamespace, "FileInformation");
    element(xml, "Creator", header.originator);
    element(xml, "CreationDate", header.created);
    element(xml, "Description", header.description);
    xml.writeEndElement();
    xml.writeStartElement(kCxfNamespace, "Resources");
    // An ObjectCollection holds at least one Object: a file of none has none.
    if (!colours.empty()) {
        xml.writeStartElement(kCxfNamespace, "ObjectCollection");
        int n = 0;
        for (const ExchangedColour& c : colours)
            object(xml, c, objectType, ++n);
        xml.writeEndElement();
    }
    conditionsElement(xml);
    xml.writeEndElement();  // Resources
    xml.writeEndElement();  // CxF
    xml.writeEndDocument();
    return bytes.toStdString();
}

}  // namespace exchange

// CxF3: every file written is valid against the core schema (as xmllint checks it, and as the
// reader checks it first); samples and standards read back as written; a spectrum is taken for
// D65 and 10° whatever else the object says; an object for other conditions only, a file that
// does not validate and one that asks for an outside entity are refused.
#include <gtest/gtest.h>

#include <QProcess>
#include <string>
#include <vector>

#include "color/whiteness.h"
#include "exchange/cxf.h"
#include "tests/color/spectral_fixtures.h"
#include "tests/exchange/exchanged_colours.h"
#include "tests/support/temp_dir.h"

namespace {

using exchange::ExchangedColour;
using exchange::readCxf;
using exchange::ReadProblem;

const exchange::ExchangeHeader kHeader{"VEXA-cm 1.0", "a.col", "2026-01-07T08:00:00Z"};

// What xmllint says of `text` against the core schema: its exit status and messages.
std::pair<int, std::string> xmllint(const std::string& text) {
    // xmllint is given a path, so the text goes to a file first. The directory object stays in
    // scope until the process has been waited for.
    testsupport::TempDir dir;
    testsupport::writeBytes(dir.file("f.cxf"), text);
    QProcess lint;
    // xmllint reports validation errors on standard error; merged, they come back with readAll and
    // can be shown when a check fails.
    lint.setProcessChannelMode(QProcess::MergedChannels);
    lint.start(VEXA_XMLLINT, QStringList{"--noout", "--schema", VEXA_CXF_SCHEMA,
                                         QString::fromStdString(dir.file("f.cxf"))});
    // The exit status means something only once the process has ended, so this wait of up to 30
    // seconds comes before it is read.
    lint.waitForFinished(30000);
    return {lint.exitCode(), lint.readAll().toStdString()};
}

// The second name holds <, & and >, which must be escaped in the XML and come back unchanged.
std::vector<ExchangedColour> samples() {
    std::vector<ExchangedColour> colours(2);
    colours[0] = testsupport::colour("1", "A001", "2026-01-05", {78.50, 83.20, 88.90});
    colours[1] = testsupport::colour("2", "漂白棉 <A&B>", "2026-01-06", {30.12, 20.50, 10.30});
    return colours;
}

// A file of another program's: one object whose colour values are `values`, under a
// specification of `illuminant` and `observer` with a 10 nm range from `start`.
std::string foreignFile(const std::string& values, const std::string& illuminant = "D65",
                        const std::string& observer = "10_Degree", int start = 400) {
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<cc:CxF xmlns:cc="http://colorexchangeformat.com/CxF3-core">
<cc:Resources>
<cc:ObjectCollection>
<cc:Object ObjectType="Target" Name="Brand red" Id="r1">
<cc:CreationDate>2025-11-02T10:00:00Z</cc:CreationDate>
<cc:ColorValues>
)" + values +
           R"(
</cc:ColorValues>
</cc:Object>
</cc:ObjectCollection>
<cc:ColorSpecificationCollection>
<cc:ColorSpecification Id="S1">
<cc:TristimulusSpec><cc:Illuminant>)" +
           illuminant + "</cc:Illuminant><cc:Observer>" + observer +
           R"(</cc:Observer><cc:Method>E308_Table5</cc:Method></cc:TristimulusSpec>
<cc:MeasurementSpec><cc:MeasurementType>Spectrum_Reflectance</cc:MeasurementType>
<cc:GeometryChoice><cc:SingleAngle><cc:SingleAngleConfiguration>Annular</cc:SingleAngleConfiguration><cc:IlluminationAngle>45</cc:IlluminationAngle><cc:MeasurementAngle>0</cc:MeasurementAngle></cc:SingleAngle></cc:GeometryChoice>
<cc:WavelengthRange StartWL=")" +
           std::to_string(start) + R"(" Increment="10"/>
</cc:MeasurementSpec>
</cc:ColorSpecification>
</cc:ColorSpecificationCollection>
</cc:Resources>
</cc:CxF>
)";
}

TEST(Cxf, SamplesAreWrittenValidAndReadBackAsWritten) {
    const std::vector<ExchangedColour> colours = samples();
    const std::string text = exchange::cxfText(kHeader, colours, exchange::kSampleObjectType);
    // Two separate checks of the same text: the external program here, then the project's own
    // validation, which must agree that there is nothing to report.
    const auto [status, said] = xmllint(text);
    EXPECT_EQ(status, 0) << said;
    EXPECT_EQ(exchange::cxfSchemaProblem(text), "");
    for (const char* part :
         {"<cc:Illuminant>D65</cc:Illuminant>", "<cc:Observer>10_Degree</cc:Observer>",
          "<cc:SphereGeometry>Specular_Excluded</cc:SphereGeometry>", "ObjectType=\"Sample\"",
          "<cc:X>30.12</cc:X>"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    ReadProblem problem;
    const auto back = readCxf(text, problem);
    ASSERT_TRUE(back) << problem.text();
    ASSERT_EQ(back->size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ((*back)[i].name, colours[i].name);
        EXPECT_EQ((*back)[i].date, colours[i].date);
        EXPECT_DOUBLE_EQ((*back)[i].xyz.X, colours[i].xyz.X);
        EXPECT_DOUBLE_EQ((*back)[i].xyz.Y, colours[i].xyz.Y);
        EXPECT_DOUBLE_EQ((*back)[i].xyz.Z, colours[i].xyz.Z);
        // A sample carries no standard; one turning up here would mean the two object types are
        // mixed up on reading.
        EXPECT_FALSE((*back)[i].standard);
    }
    // A file of no object is still valid (an empty collection would not be).
    EXPECT_EQ(xmllint(exchange::cxfText(kHeader, {}, exchange::kSampleObjectType)).first, 0);
}

TEST(Cxf, StandardsReadBackWithTheirLimitsExactly) {
    // Each pass or Tol limit is half of its Cast partner, as in 0.2 and 0.4 for L*, so a pair read
    // back the wrong way round would not equal what was written.
    color::NamedStandard s;
    s.name = "漂白棉 A-12";
    s.version = 3;
    s.lab = {93.1, -0.79, 0.31};
    s.dEPass = 0.5, s.dECast = 1.0, s.dLTol = 0.2, s.dLCast = 0.4;
    s.daTol = 0.15, s.daCast = 0.3, s.dbTol = 0.25, s.dbCast = 0.5;
    s.formula.formula = color::Formula::Cmc;
    s.formula.l = 2;
    s.formula.c = 1;
    s.whitenessPass = 2, s.whitenessCast = 4;
    s.note = "客户 甲";
    s.createdAt = "2026-01-02T03:04:05Z";
    s.origin = "5a0b";
    // X, Y, Z are derived from the standard's own L*a*b*, so the object's colour and the standard
    // attached to it agree.
    ExchangedColour c = testsupport::colour("1", s.name, "2026-01-02", color::xyzFromLab(s.lab));
    c.standard = s;
    // A pointer and a length pass the single colour without building a vector for it.
    const std::string text = exchange::cxfText(kHeader, {&c, 1}, exchange::kStandardObjectType);
    EXPECT_EQ(xmllint(text).first, 0) << xmllint(text).second;
    EXPECT_NE(text.find("ObjectType=\"Standard\""), std::string::npos);
    ReadProblem problem;
    const auto back = readCxf(text, problem);
    // Success and size are tested in one fatal check, because the next lines take the first entry
    // and dereference its standard.
    ASSERT_TRUE(back && back->size() == 1) << problem.text();
    ASSERT_TRUE((*back)[0].standard);
    const color::NamedStandard& r = *(*back)[0].standard;
    // Version, origin and creation time are also compared one by one, so the test does not rest on
    // whether sameContent covers them.
    EXPECT_TRUE(r.sameContent(s));
    EXPECT_EQ(r.version, 3);
    EXPECT_EQ(r.origin, "5a0b");
    EXPECT_EQ(r.createdAt, s.createdAt);
}

TEST(Cxf, ASpectrumIsTakenForD65AndTenDegreesWhateverTheObjectSays) {
    // The orange of tests/data/spectral_reference.py under a D50, 2° specification, with a Lab
    // for those conditions beside it: the spectrum decides.
    const color::Spectrum orange = testsupport::orangeSpectrum();
    // The blank goes in front of each value but the first, which gives a list with no blank at
    // either end.
    std::string values;
    for (const double r : orange.reflectance)
        values += (values.empty() ? "" : " ") + std::to_string(r);
    // No start is passed, so the range begins at 400 nm in steps of 10, and the orange's values
    // must follow that grid. The Lab beside the spectrum is a different colour, so a reader that
    // preferred it would miss the X, Y, Z below.
    const std::string text = foreignFile(
        "<cc:ReflectanceSpectrum ColorSpecification=\"S1\">" + values +
            "</cc:ReflectanceSpectrum>\n<cc:ColorCIELab ColorSpecification=\"S1\"><cc:L>60</cc:L>"
            "<cc:A>50</cc:A><cc:B>60</cc:B></cc:ColorCIELab>",
        "D50", "2_Degree");
    ReadProblem problem;
    const auto read = readCxf(text, problem);
    ASSERT_TRUE(read) << problem.text();
    EXPECT_TRUE((*read)[0].fromSpectrum);
    // The same figures as in the CGATS spectrum test: both formats must lead to the same colour
    // for the same reflectances.
    EXPECT_NEAR((*read)[0].xyz.X, 38.4334, 0.01);
    EXPECT_NEAR((*read)[0].xyz.Y, 26.7536, 0.01);
    EXPECT_NEAR((*read)[0].xyz.Z, 5.5094, 0.01);
    EXPECT_EQ((*read)[0].name, "Brand red");
    // The creation time 2025-11-02T10:00:00Z is cut to its day.
    EXPECT_EQ((*read)[0].date, "2025-11-02");
}

// The first three cases pass the schema and are refused for what the object holds; the others
// already fail validation, so their message starts with "no valid CxF3 file". The two edited files
// are built twice with the same arguments, once to find the position and once to change the text
// there. Both replacements cover eight characters: the whole Id attribute with its leading blank,
// or "<cc:L>60".
TEST(Cxf, WhatCannotBeReadIsRefusedNamingTheElementOrLine) {
    const std::string lab =
        "<cc:ColorCIELab ColorSpecification=\"S1\"><cc:L>60</cc:L><cc:A>50</cc:A><cc:B>60</cc:B>"
        "</cc:ColorCIELab>";
    const struct {
        const char* name;
        std::string text;
        const char* said;
    } cases[] = {
        {"L*a*b* for D50 and 2° only", foreignFile(lab, "D50", "2_Degree"),
         "Object \"Brand red\" (line 5): holds ColorCIELab for D50 and 2_Degree only"},
        {"no colour",
         foreignFile("<cc:ColorSRGB ColorSpecification=\"S1\"><cc:R>1</cc:R><cc:G>2"
                     "</cc:G><cc:B>3</cc:B></cc:ColorSRGB>"),
         "holds no colour"},
        {"a reflectance the schema allows but no spectrum reads",
         foreignFile("<cc:ReflectanceSpectrum ColorSpecification=\"S1\"></cc:ReflectanceSpectrum>"),
         "ReflectanceSpectrum: the spectrum holds no values"},
        {"a required attribute missing",
         foreignFile(lab).replace(foreignFile(lab).find(" Id=\"r1\""), 8, ""),
         "no valid CxF3 file: line 5"},
        {"a value the schema forbids",
         foreignFile(lab).replace(foreignFile(lab).find("<cc:L>60"), 8, "<cc:L>-5"),
         "no valid CxF3 file: line 8"},
        {"not XML", "样品 时间 X Y Z\r\n", "no valid CxF3 file: line 1"},
        {"another XML", "<?xml version=\"1.0\"?><svg xmlns=\"http://www.w3.org/2000/svg\"/>",
         "no valid CxF3 file"},
    };
    for (const auto& c : cases) {
        ReadProblem problem;
        EXPECT_FALSE(readCxf(c.text, problem)) << c.name;
        EXPECT_NE(problem.text().find(c.said), std::string::npos)
            << c.name << ": " << problem.text();
    }
}

TEST(Cxf, AnOutsideEntityIsNeverRead) {
    // A file that asks for a file of the machine in a name: the parser reads no outside entity,
    // so no byte of it can reach a sample's name.
    testsupport::TempDir dir;
    // The word is unlike anything else in the file, so finding it in the output can only mean this
    // file was read.
    testsupport::writeBytes(dir.file("secret.txt"), "TOPSECRET");
    // The colour itself is readable for D65 and 10°, so the entity is the only thing that can
    // stand in the way of reading it.
    std::string text = foreignFile(
        "<cc:ColorCIEXYZ ColorSpecification=\"S1\"><cc:X>1</cc:X>"
        "<cc:Y>2</cc:Y><cc:Z>3</cc:Z></cc:ColorCIEXYZ>");
    // A replacement of length 0 inserts the text: the DOCTYPE has to stand after the XML
    // declaration and before the root element.
    text.replace(
        text.find("<cc:CxF"), 0,
        "<!DOCTYPE cc:CxF [<!ENTITY s SYSTEM \"file://" + dir.file("secret.txt") + "\">]>\n");
    // The name is an attribute, and XML allows no reference to an external entity in an attribute
    // value, so a refusal is a proper outcome here.
    text.replace(text.find("Brand red"), 9, "&s;");
    ReadProblem problem;
    const auto read = readCxf(text, problem);
    // Either outcome is accepted, as long as the word does not come through: not in the name if
    // the file is read, nor in the message if it is refused.
    if (read) {
        ASSERT_EQ(read->size(), 1u);
        EXPECT_EQ((*read)[0].name.find("TOPSECRET"), std::string::npos);
    } else {
        EXPECT_EQ(problem.text().find("TOPSECRET"), std::string::npos);
    }
}

}  // namespace

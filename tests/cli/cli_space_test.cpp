// vexa-cli show and export --space: every column of each colour space for one sample, against
// values worked by hand from the fields its project file stores.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cmath>
#include <map>

#include "tests/support/cli_run.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::cli;
using testsupport::CliRun;

// The stored fields of sample `k` (from 1) of a project file, by the names of its header line.
std::map<QString, double> storedFields(const std::string& project, int k) {
    const QStringList lines =
        QString::fromLatin1(testsupport::readBytes(project)).split("\r\n", Qt::SkipEmptyParts);
    const QStringList names = {"X",    "Y",   "Z",   "x",  "y",  "L*",   "a*",  "b*",  "dL*",
                               "da*",  "db*", "dE*", "l",  "a",  "b",    "dl",  "da",  "db",
                               "de",   "C",   "dC",  "H",  "dH", "degs", "ssr", "def", "gs",
                               "r457", "wg",  "tw",  "wh", "gw", "ws",   "wb",  "wy"};
    const QStringList words = lines.value(k).split(' ', Qt::SkipEmptyParts);
    std::map<QString, double> fields;
    for (int i = 0; i < names.size(); ++i)
        fields[names[i]] = words.value(3 + i).toDouble();  // after number, name and date
    return fields;
}

QString fixed(double value, int decimals = 2) {
    const QString text = QString::number(value, 'f', decimals);
    return text.startsWith('-') && text.count(QRegularExpression("[1-9]")) == 0 ? text.mid(1)
                                                                                : text;
}

// The standard's X, Y, Z worked back from its L*a*b* (each the sample's less its difference) by
// the meter's formulas: f = t^0.3333, so t = f^(1/0.3333) (whites are far above the linear
// branch), then its chromaticity and CIE whiteness and tint.
struct Standard {
    double X, Y, Z, x, y, W, T;
};
Standard standardOf(const std::map<QString, double>& f) {
    const double L = f.at("L*") - f.at("dL*"), a = f.at("a*") - f.at("da*"),
                 b = f.at("b*") - f.at("db*");
    const double fy = (L + 16) / 116, fx = fy + a / 500, fz = fy - b / 200;
    Standard s{};
    s.X = 94.83 * std::pow(fx, 1 / 0.3333);
    s.Y = 100 * std::pow(fy, 1 / 0.3333);
    s.Z = 107.38 * std::pow(fz, 1 / 0.3333);
    s.x = s.X / (s.X + s.Y + s.Z);
    s.y = s.Y / (s.X + s.Y + s.Z);
    s.W = s.Y + 800 * (0.3138 - s.x) + 1700 * (0.331 - s.y);
    s.T = 900 * (0.3138 - s.x) - 650 * (0.331 - s.y);
    return s;
}

QStringList row(const std::string& out, int line) {
    return QString::fromStdString(out).split('\n').value(line).split('\t');
}

TEST(CliSpace, ShowListsEverySpacesColumnsAsWorkedByHand) {
    const std::string project = testsupport::dataFile("near_whites.col");
    const int k = 7;  // a yellowed white, out of the CIE whiteness formula's range
    const auto f = storedFields(project, k);
    const Standard standard = standardOf(f);
    const double yi = 100 * (1.3013 * f.at("X") - 1.1498 * f.at("Z")) / f.at("Y");
    const double standardYi = 100 * (1.3013 * standard.X - 1.1498 * standard.Z) / standard.Y;
    const QString mark = " 超出适用范围";
    const struct {
        const char* space;
        QStringList titles, values;
    } spaces[] = {
        {"cie",
         {"L*", "a*", "b*", "dL*", "da*", "db*", "dE*", "dL*判定", "da*判定", "db*判定"},
         {fixed(f.at("L*")), fixed(f.at("a*")), fixed(f.at("b*")), fixed(f.at("dL*")),
          fixed(f.at("da*")), fixed(f.at("db*")), fixed(f.at("dE*"))}},
        {"hunter",
         {"L(H)", "a(H)", "b(H)", "dL(H)", "da(H)", "db(H)", "ΔE(H)", "dE*", "dL(H)判定",
          "da(H)判定", "db(H)判定"},
         {fixed(f.at("l")), fixed(f.at("a")), fixed(f.at("b")), fixed(f.at("dl")),
          fixed(f.at("da")), fixed(f.at("db")),
          fixed(std::sqrt(f.at("dl") * f.at("dl") + f.at("da") * f.at("da") +
                          f.at("db") * f.at("db"))),
          fixed(f.at("dE*"))}},
        {"xy",
         {"Y", "x", "y", "dY", "dx", "dy", "dE*"},
         {fixed(f.at("Y")), fixed(f.at("x"), 4), fixed(f.at("y"), 4), fixed(f.at("Y") - standard.Y),
          fixed(f.at("x") - standard.x, 4), fixed(f.at("y") - standard.y, 4), fixed(f.at("dE*"))}},
        {"white",
         {"W10", "T10", "YI", "R457", "dW10", "dT10", "dYI", "dR457", "dE*"},
         {fixed(f.at("wg")) + mark, fixed(f.at("tw")) + mark, fixed(yi), fixed(f.at("r457")),
          fixed(f.at("wg") - standard.W), fixed(f.at("tw") - standard.T), fixed(yi - standardYi),
          fixed(f.at("r457") - (0.925 * standard.Z + 1.16)), fixed(f.at("dE*"))}},
    };
    testsupport::TempDir dir;  // the missing-file tolerances
    for (const auto& s : spaces) {
        SCOPED_TRACE(s.space);
        const CliRun run =
            cli({"show", QString::fromStdString(project), "--space", s.space, "--header"},
                dir.path().string());
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(row(run.out, 0),
                  QStringList({"序号", "样品", "时间"}) + s.titles + QStringList{"判定"});
        const QStringList cells = row(run.out, k);
        EXPECT_EQ(cells.value(0), QString::number(k));
        EXPECT_EQ(cells.mid(3, static_cast<int>(s.values.size())), s.values);
        EXPECT_EQ(cells.size(), 3 + s.titles.size() + 1);
    }
    const CliRun plain = cli({"show", QString::fromStdString(project)}, dir.path().string());
    const CliRun cie =
        cli({"show", QString::fromStdString(project), "--space", "cie"}, dir.path().string());
    EXPECT_EQ(plain.out, cie.out) << "CIE1976 is what show always listed";
    const CliRun wrong =
        cli({"show", QString::fromStdString(project), "--space", "lab"}, dir.path().string());
    EXPECT_EQ(wrong.status, 2);
    EXPECT_NE(wrong.err.find("cie, hunter, xy or white"), std::string::npos);
}

// export --space: every quantity with its standard's value and difference, the words, and
// whether the CIE whiteness formula applies; a whiteness tolerance from vexa-cm.ini judges.
TEST(CliSpace, ExportCarriesEveryQuantityWithItsStandard) {
    testsupport::TempDir dir;
    testsupport::writeBytes(dir.file("vexa-cm.ini"), "whiteness-pass=1.5\nwhiteness-cast=3\n");
    const std::string project = testsupport::dataFile("near_whites.col");
    const std::string csv = dir.file("white.csv");
    const CliRun run = cli({"export", QString::fromStdString(project), "--csv",
                            QString::fromStdString(csv), "--space", "white", "--samples", "1,4,7"},
                           dir.path().string());
    ASSERT_EQ(run.status, 0) << run.err;
    const QStringList lines =
        QString::fromUtf8(testsupport::readBytes(csv)).remove(QChar(0xFEFF)).split("\r\n");
    EXPECT_EQ(lines.value(0).split(',').mid(3, 8),
              QStringList({"W10", "标准W10", "dW10", "dW10判定", "T10", "标准T10", "dT10", "YI"}));
    EXPECT_TRUE(lines.value(0).endsWith(",CIE白度适用范围,dE*,判定,555分档"));
    const auto f = storedFields(project, 4);
    const Standard standard = standardOf(f);
    const QStringList fourth = lines.value(2).split(',');
    EXPECT_EQ(fourth.mid(0, 7),
              QStringList({"4", "纸浆-04", "2026-12-13", fixed(f.at("wg")), fixed(standard.W),
                           fixed(f.at("wg") - standard.W), "白度低"}));
    EXPECT_EQ(fourth.value(fourth.size() - 2), "超差");
    EXPECT_EQ(fourth.value(fourth.size() - 4), "适用");
    const QStringList seventh = lines.value(3).split(',');
    EXPECT_EQ(seventh.value(seventh.size() - 4), "超出适用范围");
    // Without --space the export is the 35 stored values as it always was.
    const std::string plain = dir.file("plain.csv");
    ASSERT_EQ(
        cli({"export", QString::fromStdString(project), "--csv", QString::fromStdString(plain)},
            dir.path().string())
            .status,
        0);
    EXPECT_TRUE(QString::fromUtf8(testsupport::readBytes(plain)).contains(",r457,wg,tw,wh,"));
}

// The cast limits of dL*, da*, db* judge: beyond its own a component is 超差 after its direction
// word, in show and in the CSV alike; between its pass and cast limits the direction alone.
TEST(CliSpace, ComponentsBeyondTheirCastLimitsAreOutOfTolerance) {
    testsupport::TempDir dir;
    // dE* 0.15/0.30, dL* 0.10/0.20, da* 0.10/0.60, db* 0.10/0.30.
    testsupport::writeBytes(dir.file("vexa60.ini"),
                            "0 0.150000 0.300000 0.100000 0.200000 0.100000 0.600000 0.100000 "
                            "0.300000 0 0 0 0 0 0 0 0\r\n");
    const QString project = QString::fromStdString(testsupport::dataFile("near_whites.col"));
    const CliRun show = cli({"show", project}, dir.path().string());
    ASSERT_EQ(show.status, 0) << show.err;
    // Sample 1: dL* 0.19, da* -0.54, db* 0.38; sample 4: dL* -0.40, da* -0.49, db* 2.08.
    EXPECT_EQ(row(show.out, 0).mid(10, 4), QStringList({"偏亮", "偏绿", "偏黄 超差", "超差"}));
    EXPECT_EQ(row(show.out, 3).mid(10, 4), QStringList({"偏暗 超差", "偏绿", "偏黄 超差", "超差"}));
    const std::string csv = dir.file("cie.csv");
    ASSERT_EQ(cli({"export", project, "--csv", QString::fromStdString(csv), "--space", "cie",
                   "--samples", "4"},
                  dir.path().string())
                  .status,
              0);
    const QStringList lines =
        QString::fromUtf8(testsupport::readBytes(csv)).remove(QChar(0xFEFF)).split("\r\n");
    const QStringList header = lines.value(0).split(','), cells = lines.value(1).split(',');
    EXPECT_EQ(cells.value(header.indexOf("dL*判定")), "偏暗 超差");
    EXPECT_EQ(cells.value(header.indexOf("da*判定")), "偏绿");
    EXPECT_EQ(cells.value(header.indexOf("db*判定")), "偏黄 超差");
}

}  // namespace

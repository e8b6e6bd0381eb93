// The bandwidth arithmetic: the figure and unit of stream pairs and of a total at the unit
// boundary, its two ways in alike, and inputs that cannot be counted.
#include "BandwidthUnitCalc.h"

#include "ProgramFolder.h"

#include <QtTest>

#include <limits>

using Pairs = QVector<BandwidthUnitCalc::RateCount>;

namespace {

// As the bandwidth calculator shows a figure.
QString shown(double value, const QString &unit)
{
    // Two fixed decimals with the unit appended, so a value of 5.8 with unit "Mbps" reads
    // "5.80Mbps", the form every expected string in these tables takes.
    return QString::number(value, 'f', 2) + unit;
}

} // namespace

class TestBandwidthUnitCalc : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls init before and cleanup after every test function, so each test runs with its
    // own ProgramFolder.
    void init() { m_folder.reset(new ProgramFolder); }
    void cleanup() { m_folder.reset(); }

    void bandwidthOfStreamPairs_data();
    void bandwidthOfStreamPairs();
    void bandwidthOfATotalAtTheUnitBoundary_data();
    void bandwidthOfATotalAtTheUnitBoundary();
    void indexVariantsGiveTheSameFigures();
    void negativeOrInfiniteInputIsAFailure();

private:
    QScopedPointer<ProgramFolder> m_folder;
};

void TestBandwidthUnitCalc::bandwidthOfStreamPairs_data()
{
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no pairs give 0 Mbps") << Pairs() << QStringLiteral("0.00Mbps");
    // The expected figures fit this sum: the total divided by 0.7 and rounded up to whole Kbps,
    // then divided by 1024 and rounded up to a tenth. For example, 4096 / 0.7 = 5851.4, lifted to
    // 5852, and 5852 / 1024 = 5.71, shown as 5.8.
    QTest::newRow("one stream of 4096 Kbps gives 5.8 Mbps (5852 Kbps lifted)")
        << Pairs{{4096, 1}} << QStringLiteral("5.80Mbps");
    QTest::newRow("one stream of 2048 Kbps gives 2.9 Mbps")
        << Pairs{{2048, 1}} << QStringLiteral("2.90Mbps");
    QTest::newRow("500 Kbps in all stay in Mbps as 0.7")
        << Pairs{{250, 2}} << QStringLiteral("0.70Mbps");
    QTest::newRow("several pairs add up: 3 x 4096 + 2048 Kbps give 20 Mbps")
        << Pairs{{4096, 3}, {2048, 1}} << QStringLiteral("20.00Mbps");
    // 4096 x 250 = 1024000 Kbps, lifted to 1462858; 1462858 / 1048576 = 1.395, shown as 1.4 Gbps.
    QTest::newRow("1024000 Kbps in one list go past the boundary to 1.4 Gbps")
        << Pairs{{4096, 250}} << QStringLiteral("1.40Gbps");
    QTest::newRow("a figure above 2000 Gbps keeps its true value")
        << Pairs{{16384, 93750}} << QStringLiteral("2092.70Gbps");
    // 16384 x 200000 = 3276800000 exceeds the 2147483647 an int holds, and 4464.3 Gbps is that
    // product taken whole.
    QTest::newRow("a rate times count beyond int does not wrap")
        << Pairs{{16384, 200000}} << QStringLiteral("4464.30Gbps");
}

void TestBandwidthUnitCalc::bandwidthOfStreamPairs()
{
    QFETCH(Pairs, pairs);
    QFETCH(QString, expected);

    BandwidthUnitCalc calc;
    QString unit;
    bool ok = false;
    const double value = calc.totalBandwidthText(pairs, &unit, &ok);
    QVERIFY(ok);
    QCOMPARE(shown(value, unit), expected);
}

void TestBandwidthUnitCalc::bandwidthOfATotalAtTheUnitBoundary_data()
{
    QTest::addColumn<double>("total");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing is 0 Mbps") << 0.0 << QStringLiteral("0.00Mbps");
    // 734003 / 0.7 lifts to exactly 1048576 Kbps, the largest total still shown in Mbps. Half a
    // Kbps more lifts to 1048577, which crosses into Gbps, where 1.000001 is raised to 1.1.
    QTest::newRow("a total lifted to exactly 1048576 Kbps stays in Mbps")
        << 734003.0 << QStringLiteral("1024.00Mbps");
    QTest::newRow("a total lifted to 1048577 Kbps is shown in Gbps")
        << 734003.5 << QStringLiteral("1.10Gbps");
    // 16777217 / 2^20 x 10 is just above 160; in single precision it is 160.
    QTest::newRow("16777217 Kbps after headroom lift to 16.1 Gbps, not down to 16.0")
        << 11744051.5 << QStringLiteral("16.10Gbps");
}

void TestBandwidthUnitCalc::bandwidthOfATotalAtTheUnitBoundary()
{
    QFETCH(double, total);
    QFETCH(QString, expected);

    BandwidthUnitCalc calc;
    QString unit;
    bool ok = false;
    const double value = calc.scaleBandwidthText(total, &unit, &ok);
    QVERIFY(ok);
    QCOMPARE(shown(value, unit), expected);
}

void TestBandwidthUnitCalc::indexVariantsGiveTheSameFigures()
{
    BandwidthUnitCalc calc;
    int index = -1;
    // The index forms return the bare figure and report the unit as an enum index; they must agree
    // with the text forms' 5.8 Mbps and 1.4 Gbps.
    QCOMPARE(calc.totalBandwidth(Pairs{{4096, 1}}, &index), 5.8);
    QCOMPARE(index, int(BandwidthUnitCalc::Mbps));
    QCOMPARE(calc.scaleBandwidth(1024000, &index), 1.4);
    QCOMPARE(index, int(BandwidthUnitCalc::Gbps));
}

void TestBandwidthUnitCalc::negativeOrInfiniteInputIsAFailure()
{
    BandwidthUnitCalc calc;
    QString unit;
    bool ok = true;
    // These pairs sum to zero, yet the negative rate alone makes the call fail, and the unit is
    // still expected to read Gbps.
    QCOMPARE(calc.totalBandwidthText(Pairs{{4096, 1}, {-4096, 1}}, &unit, &ok), 0.0);
    QVERIFY(!ok);
    QCOMPARE(unit, QStringLiteral("Gbps"));

    // Each case resets ok to true, so only the call can turn it false.
    ok = true;
    QCOMPARE(calc.totalBandwidthText(Pairs{{4096, -1}}, &unit, &ok), 0.0);
    QVERIFY(!ok);

    ok = true;
    QCOMPARE(calc.scaleBandwidthText(-1.0, &unit, &ok), 0.0);
    QVERIFY(!ok);
    ok = true;
    calc.scaleBandwidthText(std::numeric_limits<double>::quiet_NaN(), &unit, &ok);
    QVERIFY(!ok);
    ok = true;
    calc.scaleBandwidthText(std::numeric_limits<double>::infinity(), &unit, &ok);
    QVERIFY(!ok);
    ok = true;
    // The largest double is finite, yet it must fail like NaN and infinity.
    calc.scaleBandwidthText(std::numeric_limits<double>::max(), &unit, &ok);
    QVERIFY(!ok);
}

QTEST_GUILESS_MAIN(TestBandwidthUnitCalc)
#include "tst_bandwidthunitcalc.moc"

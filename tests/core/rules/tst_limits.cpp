/*
 * Checks the bounds in kiv::limits and the parser decimalInt that typed fields pass their text
 * through before a bound is applied. typedValues parses each text and, only when it parses, asks
 * the predicate that the local accepts switch picks for the field. taskTotal checks
 * exceedsTaskTotal over a task's total, an entry's new count and that entry's old count.
 * descriptionCut checks how cutDescription trims a description to 64 characters and where it
 * leaves the cursor, measured in UTF-16 units.
 */
#include "Limits.h"
#include "TextChecks.h"

#include <QtTest>

using namespace kiv;

// The ranges of every value a task, its device entries, streams and
// accessories hold, read from a typed text as the fields take it.
class TestLimits : public QObject
{
    Q_OBJECT

private slots:
    void typedValues_data();
    void typedValues();
    void taskTotal_data();
    void taskTotal();
    void fieldWidthsFollowTheLargestValue();
    void descriptionCut_data();
    void descriptionCut();
};

namespace {

// Names the predicate a data row tests; rows store it as an int and typedValues casts it back.
enum Field { DeviceCount, SceneDeviceCount, BitRate, StreamCount, AccessoryCount };

// Maps a Field to its limits predicate; the final false covers an int that matches no enumerator.
bool accepts(Field field, int value)
{
    switch (field) {
    case DeviceCount:
        return limits::isDeviceCount(value);
    case SceneDeviceCount:
        return limits::isSceneDeviceCount(value);
    case BitRate:
        return limits::isBitRate(value);
    case StreamCount:
        return limits::isStreamCount(value);
    case AccessoryCount:
        return limits::isAccessoryCount(value);
    }
    return false;
}

} // namespace

void TestLimits::typedValues_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    // Each predicate is probed just inside and just outside its bounds: devices 1 to 1024, a
    // scene's count of one type 0 to 1024, bit rate 0 or 32 to 16384, streams 0 to 99999,
    // accessories 1 to 1000.
    QTest::newRow("0 devices is refused") << int(DeviceCount) << QStringLiteral("0") << false;
    QTest::newRow("1 device is accepted") << int(DeviceCount) << QStringLiteral("1") << true;
    QTest::newRow("1024 devices is accepted") << int(DeviceCount) << QStringLiteral("1024") << true;
    QTest::newRow("1025 devices is refused") << int(DeviceCount) << QStringLiteral("1025") << false;
    QTest::newRow("a scene may leave a type out with 0")
        << int(SceneDeviceCount) << QStringLiteral("0") << true;
    QTest::newRow("a scene of 1024 of a type is accepted")
        << int(SceneDeviceCount) << QStringLiteral("1024") << true;
    QTest::newRow("a scene of 1025 of a type is refused")
        << int(SceneDeviceCount) << QStringLiteral("1025") << false;
    // Bit rate 0 marks an absent stream, so it is accepted although 1 to 31 are refused.
    QTest::newRow("bit rate 0, no such stream, is accepted")
        << int(BitRate) << QStringLiteral("0") << true;
    QTest::newRow("bit rate 1 is refused") << int(BitRate) << QStringLiteral("1") << false;
    QTest::newRow("bit rate 31 is refused") << int(BitRate) << QStringLiteral("31") << false;
    QTest::newRow("bit rate 32 is accepted") << int(BitRate) << QStringLiteral("32") << true;
    QTest::newRow("bit rate 16384 is accepted") << int(BitRate) << QStringLiteral("16384") << true;
    QTest::newRow("bit rate 16385 is refused") << int(BitRate) << QStringLiteral("16385") << false;
    QTest::newRow("0 streams is accepted") << int(StreamCount) << QStringLiteral("0") << true;
    QTest::newRow("99999 streams is accepted")
        << int(StreamCount) << QStringLiteral("99999") << true;
    QTest::newRow("100000 streams is refused")
        << int(StreamCount) << QStringLiteral("100000") << false;
    QTest::newRow("0 accessories is refused")
        << int(AccessoryCount) << QStringLiteral("0") << false;
    QTest::newRow("1 accessory is accepted") << int(AccessoryCount) << QStringLiteral("1") << true;
    QTest::newRow("1000 accessories is accepted")
        << int(AccessoryCount) << QStringLiteral("1000") << true;
    QTest::newRow("1001 accessories is refused")
        << int(AccessoryCount) << QStringLiteral("1001") << false;
    // The rows from here test decimalInt itself: it takes ASCII digits only, with no sign, blank
    // or full-width digit, and it never wraps an overflow into some other value.
    QTest::newRow("leading zeros are still the number")
        << int(DeviceCount) << QStringLiteral("0024") << true;
    QTest::newRow("an empty text is no count") << int(SceneDeviceCount) << QString() << false;
    QTest::newRow("a sign is no digit") << int(DeviceCount) << QStringLiteral("+5") << false;
    QTest::newRow("a blank is no digit") << int(DeviceCount) << QStringLiteral("5 ") << false;
    QTest::newRow("full-width digits are no decimal digits")
        << int(DeviceCount) << QStringLiteral("\uFF15") << false;
    QTest::newRow("a number too long for an int is refused, not taken as 0")
        << int(BitRate) << QStringLiteral("99999999999999999999") << false;
}

void TestLimits::typedValues()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    // -7 is a sentinel: a failed parse must leave value untouched, which the second compare
    // checks.
    int value = -7;
    const bool number = decimalInt(text, value);
    // The && stops at a failed parse, so accepts never sees a value that was not parsed.
    QCOMPARE(number && accepts(Field(field), value), accepted);
    if (!number)
        QCOMPARE(value, -7);
}

void TestLimits::taskTotal_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("added");
    QTest::addColumn<qint64>("removed");
    QTest::addColumn<bool>("exceeds");
    // All rows fit a check of total - removed + added > 1024; for example 1020 - 20 + 25 = 1025
    // exceeds, while 1020 - 20 + 24 = 1024 does not.
    QTest::newRow("an empty task takes 1024") << qint64(0) << qint64(1024) << qint64(0) << false;
    QTest::newRow("an empty task refuses 1025") << qint64(0) << qint64(1025) << qint64(0) << true;
    QTest::newRow("a task of 1000 devices takes 24 more")
        << qint64(1000) << qint64(24) << qint64(0) << false;
    QTest::newRow("a task of 1000 devices refuses 25 more")
        << qint64(1000) << qint64(25) << qint64(0) << true;
    // 1000 + 20: the entry of 20 becomes 24, the task 1024.
    QTest::newRow("an entry of 20 in a task of 1020 may become 24")
        << qint64(1020) << qint64(24) << qint64(20) << false;
    QTest::newRow("an entry of 20 in a task of 1020 may not become 25")
        << qint64(1020) << qint64(25) << qint64(20) << true;
    // 2000 - 1000 + 1 = 1001, so a change that shrinks a task already over the limit is not
    // refused.
    QTest::newRow("a task over the limit may shrink")
        << qint64(2000) << qint64(1) << qint64(1000) << false;
}

void TestLimits::taskTotal()
{
    QFETCH(qint64, total);
    QFETCH(qint64, added);
    QFETCH(qint64, removed);
    QFETCH(bool, exceeds);
    QCOMPARE(limits::exceedsTaskTotal(total, added, removed), exceeds);
}

void TestLimits::fieldWidthsFollowTheLargestValue()
{
    // The count and bit-rate cells take as many characters as the largest
    // value has digits.
    QCOMPARE(limits::digitsOf(limits::kMaxDeviceCount), 4);
    QCOMPARE(limits::digitsOf(limits::kMaxBitRate), 5);
    QCOMPARE(limits::digitsOf(limits::kMaxStreamCount), 5);
    // Zero still counts as one digit, so no cell is sized to zero characters.
    QCOMPARE(limits::digitsOf(0), 1);
    QCOMPARE(limits::digitsOf(9), 1);
    QCOMPARE(limits::digitsOf(10), 2);
}

void TestLimits::descriptionCut_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("cursorAfter");

    // a63 and a64 give texts one character short of the 64-character limit and exactly at it.
    const QString a63(63, QLatin1Char('a'));
    const QString a64(64, QLatin1Char('a'));
    // One character, two UTF-16 units.
    const QString camera = QString::fromUtf8("\xF0\x9F\x93\xB7");
    // e with a combining acute accent: one character, two units.
    const QString accented = QStringLiteral("e\u0301");

    QTest::newRow("64 letters are kept") << a64 << 64 << a64 << 64;
    QTest::newRow("a 65th letter typed at the end is dropped")
        << a64 + QStringLiteral("Z") << 65 << a64 << 64;
    // Z sits at index 3 with the cursor after it at 4; the surplus character before the cursor is
    // removed, so the cursor moves back to 3.
    QTest::newRow("a letter typed inside a full text is dropped where it was typed")
        << QStringLiteral("aaaZ") + QString(61, QLatin1Char('a')) << 4 << a64 << 3;
    // 63 letters plus one emoji make 64 characters but 65 units; the limit counts characters, not
    // units.
    QTest::newRow("an emoji as the 64th character is kept whole")
        << a63 + camera << 65 << a63 + camera << 65;
    QTest::newRow("an emoji typed as the 65th character is dropped whole")
        << a64 + camera << 66 << a64 << 64;
    // The emoji fills units 3 and 4 with the cursor at 5; both units go, so the cursor moves back
    // to 3.
    QTest::newRow("an emoji typed inside a full text is dropped whole")
        << QStringLiteral("aaa") + camera + QString(61, QLatin1Char('a')) << 5 << a64 << 3;
    // 62 letters plus xyz make 65 characters with the cursor at the end, so only the last one, z,
    // is dropped.
    QTest::newRow("a paste keeps what fits of it")
        << QString(62, QLatin1Char('a')) + QStringLiteral("xyz") << 65
        << QString(62, QLatin1Char('a')) + QStringLiteral("xy") << 64;
    QTest::newRow("64 emoji of 128 units are kept")
        << camera.repeated(64) << 128 << camera.repeated(64) << 128;
    // With the cursor at 140, the six surplus emoji are cut from the end, and the cursor ends at
    // 128, the end of the kept text.
    QTest::newRow("a stored text of 70 emoji keeps its first 64")
        << camera.repeated(70) << 140 << camera.repeated(64) << 128;
    QTest::newRow("a letter and its combining mark count as one character")
        << a63 + accented << 65 << a63 + accented << 65;
    // The accent joins the 65th letter, so both of its units are cut together.
    QTest::newRow("a mark is never cut from its letter") << a64 + accented << 66 << a64 << 64;
    // With 70 letters and the cursor at 2, fewer than the 6 surplus characters lie before the
    // cursor, so the end is cut instead and the cursor moves to the new end, 64.
    QTest::newRow("a cursor nearer the start than the surplus gives up the end")
        << QString(70, QLatin1Char('a')) << 2 << a64 << 64;
    // The cursor of 65 equals the character count, so each character here is one unit, and cutting
    // one character leaves 64 units.
    QTest::newRow("a Chinese text counts its characters")
        << QString(65, QChar(0x6C34)) << 65 << QString(64, QChar(0x6C34)) << 64;
}

void TestLimits::descriptionCut()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, kept);
    QFETCH(int, cursorAfter);
    // DescriptionCut carries the kept text together with the cursor adjusted for whatever was
    // removed.
    const limits::DescriptionCut cut = limits::cutDescription(text, cursor);
    QCOMPARE(cut.text, kept);
    QCOMPARE(cut.cursor, cursorAfter);
}

QTEST_MAIN(TestLimits)
#include "tst_limits.moc"

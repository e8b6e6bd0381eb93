/*
 * Checks the shipped manuals through the text pdftotext extracts from them, and runs the build's
 * manual printer, MAKEMANUAL_TOOL, as a child process on HTML written to temporary folders.
 * runPrinter runs it on the offscreen platform and returns its exit code, or -1 if it did not exit
 * normally. repeatedLines lists lines that occur more than once in the extracted text; the tests
 * use it to catch text printed on both sides of a page break. Where extraction yields nothing, a
 * test skips or drops its text checks.
 */
#include "ChildProcess.h"
#include "LensTestSupport.h"

#include <QTemporaryDir>
#include <QtTest>

// The user manuals printed at build time, and their printer.
class TestLensManuals : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void manualsExplainTheCalculator_data();
    void manualsExplainTheCalculator();
    void printerWritesAPdf();
    void printerPutsEachLineOnOnePage();
    void printerRefusesAManualWithAMissingPicture();

private:
    lenstest::PerTestProgramFolder m_programFolder;
    static QStringList repeatedLines(const QString &text);
    static int runPrinter(const QString &html, const QString &pdf, int expectedExit = 0);
};

void TestLensManuals::init()
{
    m_programFolder.start();
}

void TestLensManuals::cleanup()
{
    m_programFolder.stop();
}

// The lines of a PDF's text that occur more than once, leaving out those
// that hold a number only (page numbers, and numbers in tables).
QStringList TestLensManuals::repeatedLines(const QString &text)
{
    // Every non-empty line goes into seen, and a line is listed again each further time it occurs,
    // so a line found three times appears twice in the result.
    QStringList seen;
    QStringList repeated;
    // Lines made only of digits are exempt; for example, a page number "2" may recur.
    static const QRegularExpression number(QStringLiteral("^\\d+$"));
    // Splits on newlines and on form feeds, which pdftotext puts at each page end.
    for (QString line : text.split(QRegularExpression(QStringLiteral("[\\n\\f]")))) {
        line = line.trimmed();
        if (line.isEmpty() || number.match(line).hasMatch())
            continue;
        if (seen.contains(line))
            repeated << line;
        seen << line;
    }
    return repeated;
}

int TestLensManuals::runPrinter(const QString &html, const QString &pdf, int expectedExit)
{
    ChildSetup setup;
    // The offscreen platform lets the printer run without a display.
    setup.environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    setup.expectedExit = expectedExit;
    const ChildRun run = runChild(QStringLiteral(MAKEMANUAL_TOOL), {html, pdf}, setup);
    // A crash or kill gives -1, which no test expects, so the exit-code comparison fails.
    return run.exited() ? run.exitCode : -1;
}

void TestLensManuals::manualsExplainTheCalculator_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("phrases");
    QTest::newRow("the English manual") << QStringLiteral("Pendrik User Manual.pdf")
                                        << QStringList{QStringLiteral("Pendrik User Manual"),
                                                       QStringLiteral("focal length"),
                                                       QStringLiteral("7.2 mm"),
                                                       QStringLiteral("Recommended lenses"),
                                                       QStringLiteral("side view"),
                                                       QStringLiteral("Can not find Manual.")};
    QTest::newRow("the Chinese manual")
        << QStringLiteral("Pendrik用户使用手册.pdf")
        << QStringList{QStringLiteral("用户使用手册"), QStringLiteral("焦距"),
                       QStringLiteral("7.2 毫米"),     QStringLiteral("推荐镜头"),
                       QStringLiteral("侧视图"),       QStringLiteral("找不到用户手册")};
}

void TestLensManuals::manualsExplainTheCalculator()
{
    QFETCH(QString, file);
    QFETCH(QStringList, phrases);
    // The manuals are read from the built program folder, VARNEL_PROGRAM_DIR.
    const QString pdf = QStringLiteral(VARNEL_PROGRAM_DIR "/") + file;
    QVERIFY2(QFileInfo(pdf).isFile(), qPrintable(pdf));
    QFile bytes(pdf);
    QVERIFY(bytes.open(QIODevice::ReadOnly));
    // The first five bytes must be the PDF header before any text is extracted.
    QVERIFY(bytes.read(5) == "%PDF-");

    const QString text = pdfText(pdf);
    if (text.isEmpty())
        QSKIP("pdftotext is not installed");
    // Text flows across lines in the PDF and the font joins "fi" into one
    // glyph; compare without line breaks and ligatures.
    const QString flat = text.normalized(QString::NormalizationForm_KC).simplified();
    for (const QString &phrase : phrases)
        QVERIFY2(flat.contains(phrase), qPrintable(file + QStringLiteral(" lacks ") + phrase));
    // Each page ends in a form feed, so three or more form feeds mean at least three pages.
    QVERIFY2(text.count(QLatin1Char('\f')) >= 3, "the manual has several pages");
    // Text cut by a page break is on one page only, so a search finds it once.
    const QStringList repeated = repeatedLines(text);
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QLatin1Char('\n'))));
}

void TestLensManuals::printerWritesAPdf()
{
    QTemporaryDir dir;
    // Mixed Chinese and Latin text checks that the printer keeps both scripts; the output goes
    // into an out/ subfolder that does not exist yet.
    QVERIFY(ProgramFolder::write(dir.filePath(QStringLiteral("m.html")),
                                 "<html><head><title>T</title></head><body><h1>Manual</h1>"
                                 "<p>镜头 lens</p></body></html>"));
    const QString pdf = dir.filePath(QStringLiteral("out/m.pdf"));
    QCOMPARE(runPrinter(dir.filePath(QStringLiteral("m.html")), pdf), 0);
    QVERIFY(QFileInfo(pdf).size() > 0);
    // No .part file may remain next to the finished PDF.
    QVERIFY(!QFileInfo::exists(pdf + QStringLiteral(".part")));
    const QString text = pdfText(pdf);
    // The text check runs only when extraction works.
    if (!text.isEmpty())
        QVERIFY(text.contains(QStringLiteral("镜头 lens")));
}

void TestLensManuals::printerPutsEachLineOnOnePage()
{
    // A paragraph, a list item and a table cell, each longer than a page, so
    // that page breaks fall inside all three; every word is numbered.
    int words = 0;
    // Each call yields 900 words numbered on from where the previous call stopped (w0000, w0001
    // and so on), so the four blocks hold 3600 words.
    const auto block = [&words] {
        QByteArray text;
        for (int i = 0; i < 900; ++i)
            text += QStringLiteral("w%1 ").arg(words++, 4, 10, QLatin1Char('0')).toLatin1();
        return text;
    };
    // At 16 pt, a 900-word block is longer than one page.
    QByteArray html = "<html><body style=\"font-size: 16pt\"><h1>Breaks</h1><p>" + block() + "</p>";
    html += "<ul><li>" + block() + "</li><li>" + block() + "</li></ul>";
    html += "<table border=\"1\" width=\"100%\"><tr><td>cell</td><td>" + block() +
            "</td></tr></table></body></html>";

    QTemporaryDir dir;
    QVERIFY(ProgramFolder::write(dir.filePath(QStringLiteral("m.html")), html));
    const QString pdf = dir.filePath(QStringLiteral("m.pdf"));
    QCOMPARE(runPrinter(dir.filePath(QStringLiteral("m.html")), pdf), 0);
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        QSKIP("pdftotext is not installed");
    // Four blocks, each running over two pages, give at least eight page ends.
    QVERIFY2(text.count(QLatin1Char('\f')) >= 8, "every block runs over two pages");

    // Each word is in the text of one page only, and none is lost.
    QList<int> counts(words);
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("\\bw(\\d{4})\\b")).globalMatch(text);
    while (it.hasNext()) {
        const int index = it.next().captured(1).toInt();
        // An index beyond words would step past the counts list, so it fails here first.
        QVERIFY(index < words);
        ++counts[index];
    }
    // A count of 0 means the word was lost at a break, and 2 means it was printed on both pages.
    for (int i = 0; i < words; ++i)
        QVERIFY2(counts.at(i) == 1, qPrintable(QStringLiteral("w%1 is in the text %2 times")
                                                   .arg(i, 4, 10, QLatin1Char('0'))
                                                   .arg(counts.at(i))));
    // Beyond single words, no whole line may appear twice.
    QCOMPARE(repeatedLines(text), QStringList());
}

void TestLensManuals::printerRefusesAManualWithAMissingPicture()
{
    QTemporaryDir dir;
    QVERIFY(
        ProgramFolder::write(dir.filePath(QStringLiteral("m.html")),
                             "<html><body><p>See:</p><img src=\"images/none.svg\"></body></html>"));
    const QString pdf = dir.filePath(QStringLiteral("m.pdf"));
    // The missing image must make the printer exit with 1.
    QCOMPARE(runPrinter(dir.filePath(QStringLiteral("m.html")), pdf, 1), 1);
    // Neither the PDF nor a partial .part file may be left behind.
    QVERIFY(!QFileInfo::exists(pdf));
    QVERIFY(!QFileInfo::exists(pdf + QStringLiteral(".part")));
}

QTEST_GUILESS_MAIN(TestLensManuals)
#include "tst_lens_manuals.moc"

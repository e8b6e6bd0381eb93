// The XML settings tree: what it reads of a settings file, that it takes
// nothing from a missing or broken one, and a value changed, saved and read
// back.
#include <GenericDS.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace KavrinGUIToolkit;

namespace {

// Returns true only when the file opened and every byte went in, so a set-up that wrote part of a
// file fails at its QVERIFY instead of handing a cut-short document to the code under test.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace

class TestGenericDS : public QObject
{
    Q_OBJECT

private slots:
    void genericTreeReadsSettings();
    void genericTreeRefusesBrokenFile();
    void genericTreeSetValueAndSave();
};

void TestGenericDS::genericTreeReadsSettings()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Setup.xml"));
    QVERIFY(writeFile(path, "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Configs>\n"
                            "<Translator><Value>1</Value></Translator>\n<!-- c -->\n"
                            "<Skin><Value>BlackRedSkin</Value></Skin>\n<Empty/>\n</Configs>\n"));
    CGenericDS root;
    QVERIFY(root.LoadXML(path));
    QCOMPARE(root.GetName(), QStringLiteral("Configs"));
    // The comment between Translator and Skin is not counted: only the three elements are
    // children, so Skin sits at index 1 and <Empty/> at index 2.
    QCOMPARE(root.GetChildrenCount(), 3);
    QCOMPARE(root.GetChild(1).GetName(), QStringLiteral("Skin"));
    QCOMPARE(root.GetChild(1).GetChildByName(QStringLiteral("Value")).GetValue(),
             QStringLiteral("BlackRedSkin"));
    // <Empty/> has no Value child; the missing child still answers GetValue, with a null string.
    QCOMPARE(root.GetChild(2).GetChildByName(QStringLiteral("Value")).GetValue(), QString());
    // Index 3 is one past the last of three children; it and -1 both give a null node.
    QVERIFY(root.GetChild(3).IsNull());
    QVERIFY(root.GetChild(-1).IsNull());
    QVERIFY(root.GetChildByName(QStringLiteral("Nope")).IsNull());
}

void TestGenericDS::genericTreeRefusesBrokenFile()
{
    QTemporaryDir dir;
    CGenericDS root;
    QVERIFY(!root.LoadXML(dir.filePath(QStringLiteral("missing.xml"))));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("bad.xml")), "<Configs><Skin>"));
    QVERIFY(!root.LoadXML(dir.filePath(QStringLiteral("bad.xml"))));
    // The failed load of the cut-short file left nothing behind, not even the Configs element it
    // had begun to read.
    QVERIFY(root.IsNull());
}

void TestGenericDS::genericTreeSetValueAndSave()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Setup.xml"));
    QVERIFY(writeFile(path, "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
                            "<Configs><Skin><Value>Old</Value></Skin></Configs>\n"));
    CGenericDS root;
    QVERIFY(root.LoadXML(path));
    CGenericDS value = root.GetChild(0).GetChildByName(QStringLiteral("Value"));
    // The change made through value shows up in root's save below, so the node GetChildByName
    // returned refers into root's tree; the text goes to a file declared GB2312.
    QVERIFY(value.SetValue(QStringLiteral("新皮肤")));
    QVERIFY(root.SaveXML(path));
    CGenericDS back;
    QVERIFY(back.LoadXML(path));
    QCOMPARE(back.GetChild(0).GetChildByName(QStringLiteral("Value")).GetValue(),
             QStringLiteral("新皮肤"));
    // A default-constructed node is null and refuses a value.
    QVERIFY(!CGenericDS().SetValue(QStringLiteral("x")));
}

QTEST_GUILESS_MAIN(TestGenericDS)
#include "tst_genericds.moc"

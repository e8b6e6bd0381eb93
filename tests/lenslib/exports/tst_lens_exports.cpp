/*
 * Checks libPendrik.so from two sides. Read as a 64-bit ELF file, its defined dynamic symbols must
 * be exactly the six KIV_SMC_ functions in kExports. Loaded through dlopen, each of those names
 * must resolve, and calls made while no calculator window exists must change nothing. initTestCase
 * loads the library once into m_library for every test, and the handle is never closed. init and
 * cleanup start and stop a per-test program folder around each test.
 */
#include "LensTestSupport.h"

#include <ProgramFolder.h>

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QSet>
#include <QWidget>
#include <QtTest>

#include <dlfcn.h>
#include <elf.h>

#include <cstring>

// The export table of libPendrik.so and the exports' behaviour before the
// calculator window exists.
class TestLensExports : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void initTestCase();
    void cleanupTestCase();
    void exportTableHoldsExactlyTheSixFunctions();
    void exportsResolveByTheirPlainNames_data();
    void exportsResolveByTheirPlainNames();
    void callsBeforeAWindowExistsAreHarmless();

private:
    lenstest::PerTestProgramFolder m_programFolder;
    void *m_library = nullptr;
};

void TestLensExports::init()
{
    m_programFolder.start();
}

void TestLensExports::cleanup()
{
    m_programFolder.stop();
}

namespace {

// The expected export names: the symbol-table test compares against this set, and the data-driven
// test makes one row per name.
const QSet<QString> kExports = {
    QStringLiteral("KIV_SMC_OpenDialog"), QStringLiteral("KIV_SMC_SetDialogFrom"),
    QStringLiteral("KIV_SMC_HideTab"),    QStringLiteral("KIV_SMC_SetIPCType"),
    QStringLiteral("KIV_SMC_GetLens"),    QStringLiteral("KIV_SMC_ChangeSize")};

struct DynamicSymbol
{
    QString name;
    int type;
};

// The symbols that a 64-bit ELF shared object defines in its dynamic symbol
// table (the names other modules can link to). Empty when the file is not
// such an object.
QList<DynamicSymbol> definedDynamicSymbols(const QByteArray &elf)
{
    QList<DynamicSymbol> symbols;
    // Rejects input shorter than an ELF header, without the ELF magic, or not of the 64-bit class,
    // before any cast reads header fields.
    if (elf.size() < int(sizeof(Elf64_Ehdr)) ||
        std::memcmp(elf.constData(), ELFMAG, SELFMAG) != 0 || elf.at(EI_CLASS) != ELFCLASS64)
        return symbols;
    const auto *header = reinterpret_cast<const Elf64_Ehdr *>(elf.constData());
    // End of the section header table, computed in 64-bit arithmetic. For example, 30 headers of
    // 64 bytes at offset 10000 end at 11920, and that end must not pass the file's size.
    const qint64 sectionsEnd =
        qint64(header->e_shoff) + qint64(header->e_shnum) * header->e_shentsize;
    // Any header size other than sizeof(Elf64_Shdr) would make indexing the sections array wrong,
    // so such a file yields no symbols.
    if (header->e_shentsize != sizeof(Elf64_Shdr) || sectionsEnd > elf.size())
        return symbols;
    const auto *sections = reinterpret_cast<const Elf64_Shdr *>(elf.constData() + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        const Elf64_Shdr &table = sections[i];
        // Only dynamic symbol tables count. Their sh_link names their string table, and a link
        // index past the header count is skipped rather than read.
        if (table.sh_type != SHT_DYNSYM || table.sh_link >= header->e_shnum)
            continue;
        const Elf64_Shdr &strings = sections[table.sh_link];
        // If either table reaches past the end of the file, the scan stops and returns what it has
        // gathered so far.
        if (qint64(table.sh_offset + table.sh_size) > elf.size() ||
            qint64(strings.sh_offset + strings.sh_size) > elf.size())
            return symbols;
        const auto *entries =
            reinterpret_cast<const Elf64_Sym *>(elf.constData() + table.sh_offset);
        // The entry count comes from the table size; integer division drops any trailing partial
        // entry.
        const size_t count = table.sh_size / sizeof(Elf64_Sym);
        for (size_t s = 0; s < count; ++s) {
            const Elf64_Sym &symbol = entries[s];
            const int binding = ELF64_ST_BIND(symbol.st_info);
            // Leaves out undefined (imported) symbols, nameless entries and local bindings, so
            // only names other modules can link to remain.
            if (symbol.st_shndx == SHN_UNDEF || symbol.st_name == 0 ||
                (binding != STB_GLOBAL && binding != STB_WEAK && binding != STB_GNU_UNIQUE))
                continue;
            // A name offset beyond the string table's size is skipped.
            if (symbol.st_name >= strings.sh_size)
                continue;
            symbols.append(
                {QString::fromLatin1(elf.constData() + strings.sh_offset + symbol.st_name),
                 ELF64_ST_TYPE(symbol.st_info)});
        }
    }
    return symbols;
}

} // namespace

void TestLensExports::initTestCase()
{
    // RTLD_NOW resolves all of the library's references at load time, so a missing dependency
    // fails here with dlerror's text as the message.
    m_library = dlopen(PENDRIK_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    QVERIFY2(m_library, dlerror());
}

void TestLensExports::cleanupTestCase()
{
    // The library stays loaded: Qt may still hold metadata of its objects.
}

void TestLensExports::exportTableHoldsExactlyTheSixFunctions()
{
    QFile file(QStringLiteral(PENDRIK_LIBRARY));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Reads the file on disk, not the loaded image, so the check sees the export table exactly as
    // the linker wrote it.
    const QList<DynamicSymbol> symbols = definedDynamicSymbols(file.readAll());
    QVERIFY2(!symbols.isEmpty(), "no dynamic symbol table");
    QSet<QString> names;
    for (const DynamicSymbol &symbol : symbols) {
        // Every defined dynamic symbol must be a function; the failure message names the offending
        // symbol.
        QVERIFY2(symbol.type == STT_FUNC, qPrintable(symbol.name));
        names << symbol.name;
    }
    QCOMPARE(names, kExports);
    // Comparing the count as well catches a name defined twice, which the set comparison alone
    // would hide.
    QCOMPARE(symbols.size(), kExports.size());
}

void TestLensExports::exportsResolveByTheirPlainNames_data()
{
    QTest::addColumn<QString>("name");
    // Rows are named like "KIV_SMC_GetLens resolves"; the set's iteration order decides the row
    // order.
    for (const QString &name : kExports)
        QTest::newRow(qPrintable(name + QStringLiteral(" resolves"))) << name;
}

void TestLensExports::exportsResolveByTheirPlainNames()
{
    QFETCH(QString, name);
    // Looks the name up exactly as written in the loaded library, so only an unmangled export is
    // found.
    QVERIFY(dlsym(m_library, name.toLatin1().constData()));
}

void TestLensExports::callsBeforeAWindowExistsAreHarmless()
{
    ProgramFolder folder;
    using SetIPCType = bool (*)(const QString &);
    using GetLens = void (*)(QString *, int *);
    using Flag = void (*)(bool);
    using Plain = void (*)();
    // These pointer types restate the exports' signatures, so the test reaches the functions only
    // through dlsym and not by linking.
    auto setIpcType = reinterpret_cast<SetIPCType>(dlsym(m_library, "KIV_SMC_SetIPCType"));
    auto getLens = reinterpret_cast<GetLens>(dlsym(m_library, "KIV_SMC_GetLens"));
    auto hideTab = reinterpret_cast<Flag>(dlsym(m_library, "KIV_SMC_HideTab"));
    auto changeSize = reinterpret_cast<Flag>(dlsym(m_library, "KIV_SMC_ChangeSize"));
    auto setDialogFrom = reinterpret_cast<Plain>(dlsym(m_library, "KIV_SMC_SetDialogFrom"));
    QVERIFY(setIpcType && getLens && hideTab && changeSize && setDialogFrom);

    // Counting top-level widgets before and after the calls shows that none of them created a
    // window.
    const int windowsBefore = QApplication::topLevelWidgets().size();
    // With no window, SetIPCType reports false and GetLens leaves its prepared outputs, "prepared"
    // and 7, untouched.
    QVERIFY(!setIpcType(QStringLiteral("KC-B21")));
    QString lens = QStringLiteral("prepared");
    int count = 7;
    getLens(&lens, &count);
    QCOMPARE(lens, QStringLiteral("prepared"));
    QCOMPARE(count, 7);
    hideTab(true);
    hideTab(false);
    changeSize(true);
    setDialogFrom();
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
}

QTEST_MAIN(TestLensExports)
#include "tst_lens_exports.moc"

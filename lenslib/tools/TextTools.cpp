/*
 * Small helpers that the lens library shares. They resolve paths against the program folder taken
 * from the toolkit, convert between Unicode and the system's 8-bit encoding, and turn byte counts
 * and event codes into readable text. Each function stands alone and keeps no state beyond the
 * lookup table and the compiled pattern, which are held as function statics. When no system codec
 * is available, the two encoding functions fall back to UTF-8 decoding or to Qt's local 8-bit
 * conversion.
 */
#include "TextTools.h"

#include <TargetPath.h>

#include <QDir>
#include <QEvent>
#include <QLocale>
#include <QMimeData>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QUrl>

namespace pendrik {

QString appDirWithSlash()
{
    // The toolkit's program folder is the application folder; going through
    // it lets a test point the whole library at a temporary folder.
    return KavrinGUIToolkit::GetTargetPath();
}

QString absolutePath(const QString &path)
{
    // A relative path is joined without adding a separator, so it relies on appDirWithSlash()
    // ending in one: "skin/a.png" becomes the program folder followed by "skin/a.png".
    if (QDir::isAbsolutePath(path))
        return path;
    return appDirWithSlash() + path;
}

QString translationsBase()
{
    return appDirWithSlash();
}

QString localToUnicode(const QByteArray &text, bool flag)
{
    Q_UNUSED(flag);
    // The flag plays no part; the system codec alone decides, and when no valid codec exists the
    // bytes are read as UTF-8 instead.
    QStringDecoder decoder(QStringDecoder::System);
    if (!decoder.isValid())
        return QString::fromUtf8(text);
    return decoder.decode(text);
}

std::string unicodeToLocalStd(const QString &text, bool flag)
{
    // Goes through the QByteArray so both encoding functions share one fallback; the size is
    // passed explicitly, so embedded zero bytes survive in the std::string.
    const QByteArray bytes = unicodeToLocal8Bit(text, flag);
    return std::string(bytes.constData(), size_t(bytes.size()));
}

QByteArray unicodeToLocal8Bit(const QString &text, bool flag)
{
    Q_UNUSED(flag);
    QStringEncoder encoder(QStringEncoder::System);
    if (!encoder.isValid())
        return text.toLocal8Bit();
    return encoder.encode(text);
}

QString quoteText(const QString &text)
{
    const QString quot = QStringLiteral("&quot;");
    // Wraps the text in the entity first, then replaces every occurrence, the outer two included,
    // so an entity already inside the text turns into a plain quote as well: a&quot;b becomes
    // "a"b".
    QString quoted = QStringLiteral("&quot;%1&quot;").arg(text);
    quoted.replace(quot, QStringLiteral("\""), Qt::CaseSensitive);
    return quoted;
}

QString copyText(const QString &text)
{
    return text;
}

QString sizeText(quint64 bytes)
{
    const QLocale locale;
    // Each tier needs at least one whole unit and shows fewer decimals as the unit shrinks:
    // 1610612736 bytes is exactly 1.5 GB and prints as "1.50 GB", with the locale's decimal
    // separator.
    const quint64 kb = 1024, mb = kb * 1024, gb = mb * 1024, tb = gb * 1024;
    if (bytes >= tb)
        return QStringLiteral("%1 TB").arg(locale.toString(double(bytes) / double(tb), 'f', 3));
    if (bytes >= gb)
        return QStringLiteral("%1 GB").arg(locale.toString(double(bytes) / double(gb), 'f', 2));
    if (bytes >= mb)
        return QStringLiteral("%1 MB").arg(locale.toString(double(bytes) / double(mb), 'f', 1));
    // Kilobytes use integer division, so 1536 bytes reads "1 KB", not 1.5.
    if (bytes >= kb)
        return QStringLiteral("%1 KB").arg(locale.toString(qulonglong(bytes / kb)));
    return locale.toString(qulonglong(bytes));
}

QString eventTypeName(int type)
{
    struct Name
    {
        QEvent::Type type;
        const char *name;
    };
    static const Name names[] = {
        {QEvent::None, "None"},
        {QEvent::MouseButtonPress, "MouseButtonPress"},
        {QEvent::MouseButtonRelease, "MouseButtonRelease"},
        {QEvent::MouseButtonDblClick, "MouseButtonDblClick"},
        {QEvent::MouseMove, "MouseMove"},
        {QEvent::KeyPress, "KeyPress"},
        {QEvent::KeyRelease, "KeyRelease"},
        {QEvent::FocusIn, "FocusIn"},
        {QEvent::FocusOut, "FocusOut"},
        {QEvent::Enter, "Enter"},
        {QEvent::Leave, "Leave"},
        {QEvent::Paint, "Paint"},
        {QEvent::Move, "Move"},
        {QEvent::Resize, "Resize"},
        {QEvent::Show, "Show"},
        {QEvent::Hide, "Hide"},
        {QEvent::WindowActivate, "WindowActivate"},
        {QEvent::WindowDeactivate, "WindowDeactivate"},
        {QEvent::Wheel, "Wheel"},
        {QEvent::HoverEnter, "HoverEnter"},
        {QEvent::HoverLeave, "HoverLeave"},
        {QEvent::HoverMove, "HoverMove"},
    };
    // Linear search of the table; any type not listed comes back as its number.
    for (const Name &n : names) {
        if (int(n.type) == type)
            return QString::fromLatin1(n.name);
    }
    return QString::number(type);
}

bool hasDoubleByteChars(const char *text)
{
    if (!text)
        return false;
    const auto *bytes = reinterpret_cast<const unsigned char *>(text);
    const size_t length = qstrlen(text);
    for (size_t i = 0; i < length; ++i) {
        // Only bytes 0x81 to 0xFE can lead a pair; every other byte, ASCII included, is skipped.
        if (bytes[i] < 0x81 || bytes[i] > 0xFE)
            continue;
        // The last byte of a longer string stands in for its own trail byte.
        unsigned char next;
        // A one-byte string has nothing to pair with. In a longer string, a lead byte in the last
        // position is tested against itself, and since 0x81 to 0xFE lies inside 0x40 to 0xFE, such
        // a string always gives true: "a\x81" is true, "\x81" alone is false.
        if (i + 1 < length)
            next = bytes[i + 1];
        else if (length >= 2)
            next = bytes[i];
        else
            continue;
        if (next >= 0x40 && next <= 0xFE)
            return true;
    }
    return false;
}

bool hasNoForbiddenChars(const QString &text)
{
    static const QRegularExpression forbidden(QStringLiteral("'|\\\\|/|:|\\*|\\?|\"|<|>|\\|"));
    return !text.contains(forbidden);
}

QStringList localFilesFromMime(const QMimeData *mime)
{
    QStringList files;
    if (!mime)
        return files;
    // A URL that is not a local file gives an empty path and is left out, so a dropped web link
    // adds nothing.
    const QList<QUrl> urls = mime->urls();
    for (const QUrl &url : urls) {
        const QString path = url.toLocalFile();
        if (!path.isEmpty())
            files << path;
    }
    return files;
}

} // namespace pendrik

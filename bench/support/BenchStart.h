// A benchmark's start: quiet diagnostics, its application object and a temporary program folder.
#pragma once

// What every benchmark starts with: the program's debug lines off, its
// application object, and a temporary program folder with the demo
// catalogue (or another) and the built program's configuration, its
// settings, language and catalogue made as the program's start-up makes
// them.

#include <QString>

#include <functional>
#include <memory>

class QCoreApplication;

namespace bench {

/// Turns off what the program and the test platform say on the terminal:
/// said inside a timed run, it would be timed with the terminal it goes to.
/// Called before the application object is made.
void quietDiagnostics();

/// Links the built program's plug-ins (skins, style) and translations into
/// the program folder @p folder, where the program looks for them.
bool linkProgramParts(const QString &folder);

/// The catalogue named by `--catalogue FILE` among the arguments; empty
/// without one.
QString catalogueOption(int argc, char **argv);

/// A benchmark's start, for its lifetime: its diagnostics quiet from its
/// first line on, its application object, a temporary program folder (on
/// the demo catalogue, or on @p catalogue), and the language and catalogue
/// made from that folder.
class Start
{
public:
    /// A start on Qt's own QCoreApplication, which needs nothing more.
    Start(int &argc, char **argv, const QString &catalogue = QString());
    ~Start();
    Start(const Start &) = delete;
    Start &operator=(const Start &) = delete;

    /// The temporary program folder.
    QString folder() const;

    /// False, once said on the output, when the program folder could not be
    /// made, the application did not come up or the catalogue does not
    /// open: the benchmark then has nothing to time.
    bool ready() const;

protected:
    using MakeApplication = std::function<std::unique_ptr<QCoreApplication>(int &, char **)>;
    /// Brings the application up once its program folder is there.
    using BringUp = std::function<bool(QCoreApplication &, const QString &folder)>;
    Start(int &argc, char **argv, const QString &catalogue, const MakeApplication &make,
          const BringUp &bringUp);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace bench

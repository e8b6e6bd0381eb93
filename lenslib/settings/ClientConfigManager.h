// The lens library's own reading of Setup.xml.
#pragma once

#include "LibrarySingleton.h"

#include <QList>
#include <QString>

class ClientConfig;

/// The library's own reading of the program's settings file (Setup.xml). It
/// is independent of the host program's settings: the host hands the library
/// only a widget and a layout.
class ClientConfigManager
{
public:
    /// Key indexes of the settings the library knows.
    enum Key { TranslatorKey = 0, LogLevelKey = 1, VersionTypeKey = 2, SkinKey = 3 };

    /// The process-wide manager, created on first use.
    static ClientConfigManager *instance();

    virtual ~ClientConfigManager();
    ClientConfigManager(const ClientConfigManager &) = delete;
    ClientConfigManager &operator=(const ClientConfigManager &) = delete;

    /// Appends an entry per element below the root of the settings file at
    /// @p path, at any depth; only the four known settings take their "Value"
    /// text. The list is not emptied and look-ups find a name's first entry, so
    /// the first load's values stay in force. False when the file is missing,
    /// cannot be opened or is damaged (not well-formed, or a root other than
    /// "Configs"): a damaged file adds nothing, so the defaults hold, as they do
    /// in the host program.
    bool load(const QString &path);
    /// True when the last load() found the file damaged.
    bool isDamaged() const { return m_damaged; }
    /// True when the last load() found the file there but could not open it
    /// for reading (no right to): its settings are not used, as for a damaged
    /// one. A folder or anything else that is no regular file in its place
    /// counts as damaged (isDamaged()), and the planner is told so.
    bool isUnreadable() const { return m_unreadable; }

    /// The first entry named after the key of @p key; null when there is
    /// none or the index is not a known key.
    ClientConfig *getConfig(int key) const;
    /// The tag of a key index; empty for an unknown index.
    static QString keyName(int key);

    /// Deletes every entry.
    void clear();

    /// Every entry in reading order.
    const QList<ClientConfig *> &entries() const { return m_configs; }

private:
    ClientConfigManager();
    friend ClientConfigManager *pendrik::libraryInstance<ClientConfigManager>();

    QList<ClientConfig *> m_configs;
    bool m_damaged = false;
    bool m_unreadable = false;
};

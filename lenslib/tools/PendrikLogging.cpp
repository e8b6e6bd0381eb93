/*
 * Defines the lens library's "pendrik" log category, which its header declares.
 */
#include "PendrikLogging.h"

Q_LOGGING_CATEGORY(lcPendrik, "pendrik")

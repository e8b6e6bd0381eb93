/*
 * Defines the core's log categories; catalogue debug messages stay off unless enabled.
 */
#include "CoreLogging.h"

Q_LOGGING_CATEGORY(lcCore, "varnel.core")
Q_LOGGING_CATEGORY(lcCatalogue, "varnel.catalogue", QtInfoMsg)

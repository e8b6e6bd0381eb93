// How a failed open or save of a data file is worded for the planner.
#pragma once

#include <WriteFailure.h>
#include <XmlFileProblem.h>

#include <QString>

namespace kiv {

/// The message a planner reads when an action failed: the action's own
/// @p text and, on a second line, @p reason, what the file object that failed
/// gave as its cause. Just @p text when there is no reason.
QString failureText(const QString &text, const QString &reason);

/// Why a write of the file at @p path failed with @p failure, as the planner
/// reads it: a full disk, a missing folder, a folder or file that cannot be
/// written, limits of the reader, or a file that could not be saved.
QString saveFailureText(KavrinGUIToolkit::SaveFailure failure, const QString &path);

/// Why the file at @p path could not be opened with @p problem, as the
/// planner reads it; @p createFailure says why a missing file could not be
/// created. Empty for XmlFileProblem::None.
QString openFailureText(KavrinGUIToolkit::XmlFileProblem problem,
                        KavrinGUIToolkit::SaveFailure createFailure, const QString &path);

} // namespace kiv

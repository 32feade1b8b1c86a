/*
 * Decides whether a reported problem is shown, composes its text and passes it to the dialogs as a
 * modal box. Composing is kept apart from showing, so the outcome for given flags can be had
 * without opening a dialog. The flags come from the shared application state, and a report they
 * suppress leaves no trace here.
 */
#include "error_reporter.h"

#include <QCoreApplication>

namespace zkr {

std::optional<MessageBoxRequest> errorReportBox(int flags, ProblemKind kind, std::int32_t number,
                                                const std::string &description,
                                                const std::string &source)
{
    const bool boxes = (flags & ShowReportBoxes) != 0;
    const std::string n = std::to_string(number);
    switch (kind) {
    case ProblemKind::Unexpected:
        // Unexpected failures need both bits: flags 4 suppress this box, flags 6 show it.
        if (!boxes || !(flags & ReportUnexpectedFailures))
            return std::nullopt;
        return MessageBoxRequest{
            QCoreApplication::translate("zkr::ErrorReporter", "The program has encountered an error.").toStdString()
                + "\r\n"
                + QCoreApplication::translate("zkr::ErrorReporter",
                                              "You should attempt to save your work and restart the program.")
                      .toStdString()
                + "\r\n\r\n[" + source + "] " + description + " (" + n + ")",
            QCoreApplication::translate("zkr::ErrorReporter", "Error Encountered").toStdString(), MessageIcon::Critical,
            MessageButtons::Ok};
    case ProblemKind::Foreseen:
        // One bit is enough here, so flags 4 still show a foreseen problem.
        if (!boxes)
            return std::nullopt;
        return MessageBoxRequest{description + "\r\n\r\n"
                                     + QCoreApplication::translate("zkr::ErrorReporter", "Error Number: ").toStdString()
                                     + n + " [" + source + "]",
                                 QCoreApplication::translate("zkr::ErrorReporter", "Problem Encountered").toStdString(),
                                 MessageIcon::Warning, MessageButtons::Ok};
    }
    // A kind without a case above ends here and shows nothing.
    return std::nullopt;
}

// Both arguments are kept as references and must outlive the reporter.
ErrorReporter::ErrorReporter(CommonDialogs &dialogs, const AppState &state)
    : dialogs_(dialogs), state_(state)
{
}

std::int16_t ErrorReporter::reportError(ProblemKind kind, std::int32_t number,
                                        const std::string &description, const std::string &source)
{
    if (const auto box = errorReportBox(state_.errorReportFlags, kind, number, description, source))
        dialogs_.messageBox(*box);
    // The result is 0 whether or not a box was shown; the box has just an OK button, so its answer
    // is not passed on.
    return 0;
}

}  // namespace zkr

/*
 * Gives the subcommands their shared steps: checking the argument count, reading and writing a
 * diagram, fitting its size to the labels, and starting Qt for text. Problems are printed here,
 * except in fitToLabels, which hands its message back to the caller. keepApplication must run
 * before the first FontAccess is made, since the constructor decides by that flag who owns the
 * application.
 */
#include "tool_files.h"

#include "font_configuration.h"

#include "core/render/fit_size.h"
#include "core/render/font_substitutes.h"

#include "core/format/diagram_file.h"
#include "core/format/empty_document.h"

#include <ostream>

namespace zkr::zkrtool {

bool expectArgs(const Invocation &call, const char *command, std::size_t count)
{
    if (call.args.size() == count)
        return true;
    for (const Subcommand &sub : subcommands()) {
        if (std::string(sub.name) == command)
            call.err << "usage: zkrtool " << sub.name << ' ' << sub.usage << '\n';
    }
    return false;
}

std::optional<DiagramDocument> readForTool(const std::string &path, std::ostream &stream)
{
    // Asked first, so that a missing file gets its own message and never reaches the reader.
    if (!diagramFileExists(path)) {
        stream << "File " << displayName(path) << " does not exist.\n";
        return std::nullopt;
    }
    ReadOutcome outcome =
        readDiagramFile(path, emptyDocument(kToolTwipsPerPixel), kToolTwipsPerPixel);
    if (outcome.problem == ReadProblem::Unreadable) {
        stream << "zkrtool: cannot read " << displayName(path) << ": " << outcome.failure.description
               << '\n';
        return std::nullopt;
    }
    if (!outcome.ok()) {
        stream << readProblemReport(outcome.problem).description << '\n';
        return std::nullopt;
    }
    return std::move(outcome.document);
}

bool writeForTool(const std::string &path, const DiagramDocument &doc, std::ostream &err)
{
    if (const auto failure = saveDiagramFile(path, doc, kToolTwipsPerPixel)) {
        err << "zkrtool: cannot write " << displayName(path) << ": " << failure->description << '\n';
        return false;
    }
    return true;
}

// The largest size the tool tries when fitting a diagram to its labels, in pixels.
constexpr PixelSize kMostFitSize{10000, 10000};

bool fitToLabels(DocumentWriter &writer, std::string &error)
{
    const FontAccess fonts;
    const std::optional<PixelSize> size = fitSizeToLabels(writer.document(), kToolTwipsPerPixel, kMostFitSize);
    if (!size) {
        error = "no size up to " + std::to_string(kMostFitSize.width) + " x " +
                std::to_string(kMostFitSize.height) + " pixels keeps every label free";
        return false;
    }
    // The size is found in pixels and stored in twips: 200 x 100 pixels become 3000 x 1500.
    writer.setSize(size->width * kToolTwipsPerPixel.x, size->height * kToolTwipsPerPixel.y);
    return true;
}

namespace {

bool keptApplication = false;

}  // namespace

void FontAccess::keepApplication()
{
    keptApplication = true;
}

FontAccess::FontAccess()
{
    // With an application already running, m_app stays empty and the destructor ends nothing.
    if (!QGuiApplication::instance()) {
        // Static, because QGuiApplication refers to argc and argv for as long as it lives.
        static char name[] = "zkrtool";
        static char platformOption[] = "-platform";
        static char platform[] = "offscreen";
        static char *argv[] = {name, platformOption, platform, nullptr};
        static int argc = 3;
        if (keptApplication) {
            // The tool's own process: nothing has used fontconfig yet.
            loadFontConfiguration();
            new QGuiApplication(argc, argv);  // never deleted: the process ends with it
        } else {
            m_app.emplace(argc, argv);
        }
    }
    registerFontSubstitutes();
}

}  // namespace zkr::zkrtool

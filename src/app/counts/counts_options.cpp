/*
 * Keeps the choice of counts in the settings store and passes it on. A command writes its
 * settings, then applyAndRedraw() sets the check marks, hands shown() to the drawing and asks for
 * a redraw; restore() does the same without the redraw. No copy is held here: each question reads
 * the store again. Counts out of N and typed counts exclude each other, so a command that turns
 * one on writes "0" for the other.
 */
#include "app/counts/counts_options.h"

#include "core/analysis/natural_frequencies.h"
#include "core/model/exact_value.h"

#include <QCoreApplication>

namespace zkr {

CountsOptions::CountsOptions(CountsOptionsServices services) : m_services(std::move(services)) {}

bool CountsOptions::isOn(const char *setting)
{
    return m_services.settings.readSetting(setting, "") == "1";
}

long long CountsOptions::n()
{
    // A stored text that does not read as an N gives the default instead of an error.
    return readCasesN(m_services.settings.readSetting(viewsetting::countsOutOf, "")).value_or(kDefaultCasesN);
}

CountsShown CountsOptions::shown()
{
    // Typing counts shows the tree's own counts in place of those out of N.
    if (isOn(viewsetting::typeCounts))
        return {0, true};
    // An outOf of 0 means no counts, so the N in the store outlives switching them off.
    return {isOn(viewsetting::counts) ? n() : 0, false};
}

void CountsOptions::apply()
{
    // What the store holds now: a setting that could not be written draws as it was.
    m_services.menu.menubarItemStateSet("mnuViewCounts", isOn(viewsetting::counts));
    m_services.menu.menubarItemStateSet("mnuTypeCounts", isOn(viewsetting::typeCounts));
    if (m_services.show)
        m_services.show(shown());
}

void CountsOptions::applyAndRedraw()
{
    apply();
    if (m_services.redraw)
        m_services.redraw();
}

void CountsOptions::message(const std::string &text)
{
    // Fetched for each message, because the dialogs in use can change; with none, the message is
    // dropped.
    CommonDialogs *dialogs = m_services.dialogs ? m_services.dialogs() : nullptr;
    if (!dialogs)
        return;
    MessageBoxRequest request;
    request.text = text;
    request.title = QCoreApplication::translate("zkr::Counts", "Smallest Whole N").toStdString();
    request.icon = MessageIcon::Information;
    dialogs->messageBox(request);
}

void CountsOptions::viewCounts()
{
    const bool on = !isOn(viewsetting::counts);
    m_services.settings.writeSetting(viewsetting::counts, on ? "1" : "0");
    // shown() puts typed counts first, so a "1" left there would hide the counts just switched on.
    // Switching off leaves the typing setting alone.
    if (on)
        m_services.settings.writeSetting(viewsetting::typeCounts, "0");
    applyAndRedraw();
}

void CountsOptions::setN()
{
    if (!m_services.askN)
        return;
    const std::optional<long long> chosen = m_services.askN(n());
    if (!chosen)
        return;
    // Choosing an N also switches the counts on. Cancel has returned before this, with all three
    // settings untouched.
    m_services.settings.writeSetting(viewsetting::countsOutOf, std::to_string(*chosen));
    m_services.settings.writeSetting(viewsetting::counts, "1");
    m_services.settings.writeSetting(viewsetting::typeCounts, "0");
    applyAndRedraw();
}

void CountsOptions::smallestWholeN()
{
    const std::optional<mpz_class> least =
        zkr::smallestWholeN(m_services.document, exactPathProbabilities(m_services.document));
    if (!least) {
        message(QCoreApplication::translate("zkr::Counts", "A probability of this tree cannot be read exactly, "
                                                           "so no N can be found that makes every count whole.")
                    .toStdString());
        return;
    }
    // The least N is an integer of unlimited size, so it is checked before it is stored; a refused
    // one changes no setting.
    if (!isOfferedN(*least)) {
        message(QCoreApplication::translate("zkr::Counts", "Every count is whole only from N = %1, which is more "
                                                           "than 1,000,000,000.")
                    .arg(QString::fromStdString(least->get_str()))
                    .toStdString());
        return;
    }
    m_services.settings.writeSetting(viewsetting::countsOutOf, least->get_str());
    m_services.settings.writeSetting(viewsetting::counts, "1");
    m_services.settings.writeSetting(viewsetting::typeCounts, "0");
    applyAndRedraw();
    if (m_services.status)
        m_services.status(QCoreApplication::translate("zkr::Counts", "Counts out of %1: every count is whole.")
                              .arg(QString::fromStdString(least->get_str()))
                              .toStdString());
}

void CountsOptions::typeCounts()
{
    const bool on = !isOn(viewsetting::typeCounts);
    m_services.settings.writeSetting(viewsetting::typeCounts, on ? "1" : "0");
    if (on)
        m_services.settings.writeSetting(viewsetting::counts, "0");
    applyAndRedraw();
}

void CountsOptions::restore()
{
    apply();
}

CommandMap CountsOptions::commandHandlers()
{
    return {
        {"mnuViewCounts", [this] { viewCounts(); }},
        {"mnuCountsN", [this] { setN(); }},
        {"mnuSmallestWholeN", [this] { smallestWholeN(); }},
        {"mnuTypeCounts", [this] { typeCounts(); }},
    };
}

}  // namespace zkr

/*
 * Asks in a modal dialog for the whole number of cases N, starting from the current one, and
 * returns the number only when OK is pressed.
 */
#include "app/counts/cases_n_dialog.h"

#include "core/analysis/natural_frequencies.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

namespace zkr {

CasesNDialog::CasesNDialog(long long current, QWidget *parent) : QDialog(parent), m_spin(new QSpinBox(this))
{
    setWindowTitle(tr("Counts out of N"));
    m_spin->setRange(int(kLeastCasesN), int(kMostCasesN));
    m_spin->setGroupSeparatorShown(true);
    // The clamp runs on the long long before the cast to int, so a stored N of 5,000,000,000
    // becomes the upper limit and not a wrapped number.
    m_spin->setValue(int(std::clamp(current, kLeastCasesN, kMostCasesN)));
    m_spin->selectAll();
    auto *layout = new QFormLayout(this);
    layout->addRow(tr("&N (number of cases):"), m_spin);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addRow(buttons);
}

long long CasesNDialog::value() const
{
    return m_spin->value();
}

std::optional<long long> askCasesN(QWidget *parent, long long current)
{
    CasesNDialog dialog(current, parent);
    // Cancel, Escape and closing the window all end here, so the caller can keep its present N.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.value();
}

}  // namespace zkr
